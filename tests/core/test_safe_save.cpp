// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all, also on a disk that is full; never over what is not a plain
// file, and through a link to the file it leads to only when every link on the way is the user's.
#include "core/safe_save.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/named_rows.h"
#include "support/print_faults.h"
#include "support/small_tmpfs.h"

namespace {

using named_rows::PrintTo; // rows print as their names

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(SafeSave, ReplacesAFileWholly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/out.txt");
    ASSERT_TRUE(core::saveFileAtomically(path, QByteArray(5000, 'a')));
    const core::SaveResult r = core::saveFileAtomically(path, QByteArray("short"));
    EXPECT_EQ(r.fault, core::SaveFault{});
    EXPECT_EQ(bytesOf(path), QByteArray("short"));
    EXPECT_EQ(QDir(dir.filePath("sub")).entryList(QDir::Files), QStringList{"out.txt"});
}

TEST(SafeSave, FolderThatCannotBeMadeIsNamed) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const core::SaveResult r = core::saveFileAtomically(dir.filePath("file/out.txt"), "x");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.fault, (core::SaveFault{.kind = core::SaveFault::Kind::folderNotMade,
                                        .folder = dir.filePath("file")}));
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The new file takes the old one's permissions, also when they are closer than a new file's.
TEST(SafeSave, KeepsTheOldFilesPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    ASSERT_TRUE(core::saveFileAtomically(path, "old"));
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0604)}) {
        ASSERT_EQ(::chmod(QFile::encodeName(path), mode), 0);
        EXPECT_TRUE(core::saveFileAtomically(path, "new"));
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
    }
}

// A file its user may not write is not replaced, though its folder would allow the rename.
TEST(SafeSave, RefusesAFileThatMayNotBeWritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write every file";
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    ASSERT_TRUE(core::saveFileAtomically(path, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(path), 0444), 0);
    const core::SaveResult r = core::saveFileAtomically(path, "new");
    EXPECT_EQ(r.fault.kind, core::SaveFault::Kind::failed);
    EXPECT_EQ(bytesOf(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
}

// What stands at the save target "links/target" before the save. The folder "real" holds the file
// "file.txt", which a link may lead to. A save that is refused names its fault, and the link of
// another user that it met (in "links").
struct TargetRow {
    const char* name;
    bool (*make)(const QByteArray& target); // false when it cannot be made here
    core::SaveFault::Kind fault;            // none: written through
    const char* refusedLink = nullptr;
};

bool bindSocket(const QByteArray& target) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(target.size()) >= sizeof address.sun_path) return false;
    std::copy(target.begin(), target.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return bound;
}

// The path of `name` taken from the folder that holds `target`.
QByteArray beside(const QByteArray& target, const char* name) {
    return QFile::encodeName(QDir::cleanPath(QFile::decodeName(target) + "/../" + name));
}

// Hands a link to the user nobody, as another user's planted link; only root may.
bool givenToNobody(const QByteArray& link) {
    if (::geteuid() != 0) {
        errno = EPERM;
        return false;
    }
    const passwd* nobody = ::getpwnam("nobody");
    return ::lchown(link, nobody ? nobody->pw_uid : 65534, nobody ? nobody->pw_gid : 65534) == 0;
}

using Kind = core::SaveFault::Kind;

const TargetRow targetRows[] = {
    {"fifo", [](const QByteArray& t) { return ::mkfifo(t, 0644) == 0; }, Kind::notRegularFile},
    // the system's null device, made only where making devices is allowed (root)
    {"device", [](const QByteArray& t) { return ::mknod(t, S_IFCHR | 0666, makedev(1, 3)) == 0; },
     Kind::notRegularFile},
    {"socket", bindSocket, Kind::notRegularFile},
    {"dangling_link", [](const QByteArray& t) { return ::symlink("missing.txt", t) == 0; },
     Kind::notRegularFile},
    {"link_loop",
     [](const QByteArray& t) {
         return ::symlink("other", t) == 0 && ::symlink("target", beside(t, "other")) == 0;
     },
     Kind::notRegularFile},
    {"link_to_a_file",
     [](const QByteArray& t) { return ::symlink(beside(t, "../real/file.txt"), t) == 0; },
     Kind::none},
    {"relative_link_to_another_folder",
     [](const QByteArray& t) { return ::symlink("../real/file.txt", t) == 0; }, Kind::none},
    {"own_link_to_own_link",
     [](const QByteArray& t) {
         return ::symlink("other", t) == 0 &&
                ::symlink("../real/file.txt", beside(t, "other")) == 0;
     },
     Kind::none},
    // the file behind is root's, the link planted by nobody
    {"link_of_another_user",
     [](const QByteArray& t) { return ::symlink("../real/file.txt", t) == 0 && givenToNobody(t); },
     Kind::linkNotOwned, "target"},
    {"own_link_to_a_link_of_another_user",
     [](const QByteArray& t) {
         const QByteArray other = beside(t, "other");
         return ::symlink("other", t) == 0 && ::symlink("../real/file.txt", other) == 0 &&
                givenToNobody(other);
     },
     Kind::linkNotOwned, "other"},
};

class SaveTarget : public testing::TestWithParam<TargetRow> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(_dir.path()).mkpath("links") && QDir(_dir.path()).mkpath("real"));
        ASSERT_TRUE(core::saveFileAtomically(realFile(), "old"));
        if (!GetParam().make(QFile::encodeName(target())))
            GTEST_SKIP() << "cannot be made here (devices and links of another user only as root): "
                         << std::strerror(errno);
    }
    QString target() const { return _dir.filePath("links/target"); }
    QString realFile() const { return _dir.filePath("real/file.txt"); }
    // Every name in both folders, links and special files too.
    std::string entries() const {
        const auto all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        return (QDir(_dir.filePath("links")).entryList(all) + QStringList{"|"} +
                QDir(_dir.filePath("real")).entryList(all))
            .join(' ')
            .toStdString();
    }

    QTemporaryDir _dir;
};

struct stat statOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path), &info), 0) << path.toStdString();
    return info;
}

TEST_P(SaveTarget, NeverReplacesWhatStandsThere) {
    const struct stat before = statOf(target());
    const std::string entriesBefore = entries();

    const core::SaveResult r = core::saveFileAtomically(target(), "new");

    const struct stat after = statOf(target());
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(entries(), entriesBefore); // nothing made beside it, nothing left behind
    const TargetRow& row = GetParam();
    if (row.fault != Kind::none) {
        const QString link =
            row.refusedLink ? _dir.filePath(QString("links/") + row.refusedLink) : QString();
        EXPECT_FALSE(r);
        EXPECT_EQ(r.fault, (core::SaveFault{.kind = row.fault, .link = link}));
        EXPECT_EQ(bytesOf(realFile()), QByteArray("old"));
    } else {
        EXPECT_EQ(r.fault, core::SaveFault{});
        EXPECT_EQ(bytesOf(realFile()), QByteArray("new"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SaveTarget, testing::ValuesIn(targetRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every size of file must fail on a full disk and leave the old one.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!_disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    }
    QString path(const char* name) const { return _disk.path(name); }
    void fillUp() const { _disk.fillUp(); }
    // Fills the disk, then frees the last `bytes` of the filler again.
    void leaveFree(qint64 bytes) const {
        fillUp();
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - bytes)));
    }

    SmallTmpfs _disk;
};

// The disk's refusal, as the system words it.
void expectFailedWithAReason(const core::SaveResult& r) {
    EXPECT_FALSE(r);
    EXPECT_EQ(r.fault.kind, core::SaveFault::Kind::failed);
    EXPECT_FALSE(r.fault.reason.isEmpty());
}

TEST_F(FullDisk, FailedWriteKeepsTheOldFileAndSaysWhy) {
    const QByteArray old(1000, 'o');
    ASSERT_TRUE(core::saveFileAtomically(path("kept"), old));
    fillUp();
    for (const qsizetype size :
         {qsizetype(100), qsizetype(4000), qsizetype(16000), qsizetype(40000)}) {
        const core::SaveResult r = core::saveFileAtomically(path("kept"), QByteArray(size, 'n'));
        SCOPED_TRACE(size);
        expectFailedWithAReason(r);
        EXPECT_EQ(bytesOf(path("kept")), old);
    }
}

// A disk with room for some of the bytes: the first writes succeed, a later one fails. A flush
// cannot fail here instead: the file is unbuffered, so its flush has nothing left to write.
TEST_F(FullDisk, WritesThatStopMidwayKeepTheOldFile) {
    const QByteArray old(1000, 'o');
    ASSERT_TRUE(core::saveFileAtomically(path("kept"), old));
    leaveFree(3 * 4096);
    const core::SaveResult r = core::saveFileAtomically(path("kept"), QByteArray(40000, 'n'));
    expectFailedWithAReason(r);
    EXPECT_EQ(bytesOf(path("kept")), old);
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"filler", "kept"}));
}

} // namespace
