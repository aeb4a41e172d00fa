// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all, also on a disk that is full.
#include "core/safe_save.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/small_tmpfs.h"

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(SafeSave, ReplacesAFileWholly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/out.txt");
    ASSERT_TRUE(core::saveFileAtomically(path, QByteArray(5000, 'a')));
    const core::SaveResult r = core::saveFileAtomically(path, QByteArray("short"));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(bytesOf(path), QByteArray("short"));
    EXPECT_EQ(QDir(dir.filePath("sub")).entryList(QDir::Files), QStringList{"out.txt"});
}

TEST(SafeSave, FolderThatCannotBeMadeFailsWithAReason) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const core::SaveResult r = core::saveFileAtomically(dir.filePath("file/out.txt"), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

// Every size of file must fail on a full disk and leave the old one.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!_disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    }
    QString path(const char* name) const { return _disk.path(name); }
    void fillUp() const { _disk.fillUp(); }

    SmallTmpfs _disk;
};

TEST_F(FullDisk, FailedWriteKeepsTheOldFileAndSaysWhy) {
    const QByteArray old(1000, 'o');
    ASSERT_TRUE(core::saveFileAtomically(path("kept"), old));
    fillUp();
    for (const qsizetype size :
         {qsizetype(100), qsizetype(4000), qsizetype(16000), qsizetype(40000)}) {
        const core::SaveResult r = core::saveFileAtomically(path("kept"), QByteArray(size, 'n'));
        EXPECT_FALSE(r.ok) << size;
        EXPECT_FALSE(r.error.isEmpty()) << size;
        EXPECT_EQ(bytesOf(path("kept")), old) << size;
    }
}

} // namespace
