// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary files that killed saves of the settings file left beside it: only an old one of
// exactly the name a save gives them is removed.
#include "core/leftover_saves.h"
#include "support/named_rows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using named_rows::PrintTo; // rows print as their names

enum class Kind { File, Link, Folder };
enum class Then { Removed, Kept };

// The settings file itself is not a row: the test creates it each time and checks that it stays.
struct LeftoverRow {
    const char* name;
    const char* entry; // beside voltaris.ini
    Kind kind;
    int ageSeconds;
    Then then;
};

// AT_SYMLINK_NOFOLLOW sets the time of a link itself; without it the link would stay fresh and its
// target would be changed.
void makeOlder(const QByteArray& path, int seconds) {
    const timespec then = {time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW);
}

void putFile(const QString& path) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("[Options]\n");
}

class LeftoverSaves : public testing::TestWithParam<LeftoverRow> {};

TEST_P(LeftoverSaves, OnlyOldOnesOfTheSavesOwnNameGo) {
    const LeftoverRow& r = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settings = dir.filePath("voltaris.ini");
    const QString entry = dir.filePath(r.entry), target = dir.filePath("target");
    putFile(settings);
    switch (r.kind) {
    case Kind::File:
        putFile(entry);
        break;
    case Kind::Link:
        putFile(target);
        // The target is made old as well, so age is no reason to keep the entry, whether it is
        // read from the link or through it.
        makeOlder(QFile::encodeName(target), r.ageSeconds);
        ASSERT_TRUE(QFile::link(target, entry));
        break;
    case Kind::Folder:
        ASSERT_TRUE(QDir().mkdir(entry));
        break;
    }
    // Comes after the entry is made, because creating it sets a new time.
    makeOlder(QFile::encodeName(entry), r.ageSeconds);

    // The limit lies between the two ages in the rows: 120 seconds is over it and 0 is under it.
    core::removeLeftoverSaves(settings, std::chrono::minutes(1));
    struct stat info {};
    // lstat looks at the entry itself, so a link counts as present even if its target were gone.
    const bool there = lstat(QFile::encodeName(entry).constData(), &info) == 0;
    EXPECT_EQ(there, r.then == Then::Kept);
    EXPECT_TRUE(QFile::exists(settings));
    if (r.kind == Kind::Link) {
        EXPECT_TRUE(QFile::exists(target)) << "the link's target stays";
    }
}

constexpr int old = 2 * 60, fresh = 0;

// The removed name is "voltaris.ini." followed by six letters of mixed case. One letter fewer or
// more, or a digit among them, keeps the file. "backup" has six letters too and is kept, so the
// length alone is not enough. The last two rows have the right name and age and are kept for not
// being regular files.
INSTANTIATE_TEST_SUITE_P(
    Entries, LeftoverSaves,
    testing::Values(LeftoverRow{"OldOne", "voltaris.ini.qWeRtY", Kind::File, old, Then::Removed},
                    LeftoverRow{"FreshOne", "voltaris.ini.qWeRtY", Kind::File, fresh, Then::Kept},
                    LeftoverRow{"Digit", "voltaris.ini.qWeRt1", Kind::File, old, Then::Kept},
                    LeftoverRow{"FiveLetters", "voltaris.ini.qWeRt", Kind::File, old, Then::Kept},
                    LeftoverRow{"SevenLetters", "voltaris.ini.qWeRtYu", Kind::File, old,
                                Then::Kept},
                    LeftoverRow{"UsersBackup", "voltaris.ini.backup", Kind::File, old, Then::Kept},
                    LeftoverRow{"TheLock", "voltaris.ini.lock", Kind::File, old, Then::Kept},
                    LeftoverRow{"OtherFile", "win.ini.qWeRtY", Kind::File, old, Then::Kept},
                    LeftoverRow{"Link", "voltaris.ini.qWeRtY", Kind::Link, old, Then::Kept},
                    LeftoverRow{"Folder", "voltaris.ini.qWeRtY", Kind::Folder, old, Then::Kept}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
