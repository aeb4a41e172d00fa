// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file whole: a read that stops short, fails or finds more than the file's size is
// never taken for the file.
#include "core/small_file.h"
#include "support/named_rows.h"
#include "support/print_faults.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using named_rows::PrintTo; // rows print as their names

// Gives at most half of what is asked, then an early end of file.
ssize_t stopsShort(int fd, void* buffer, size_t count) {
    static int calls = 0;
    if (++calls % 2 == 0) return 0;
    return ::read(fd, buffer, count / 2);
}

ssize_t failsWithIo(int, void*, size_t) {
    errno = EIO;
    return -1;
}

// One byte more than the file held when it was looked at: it grew meanwhile.
ssize_t findsOneMore(int fd, void* buffer, size_t count) {
    const ssize_t got = ::read(fd, buffer, count);
    return got == 0 ? 0 : ssize_t(count);
}

struct ReadCase {
    const char* name;
    core::ReadCall call;
    core::FileFault fault;
};

const core::FileFault notWhole{.kind = core::FileFault::Kind::notWhole};

class FaultyRead : public testing::TestWithParam<ReadCase> {};

TEST_P(FaultyRead, FileIsUnreadableAndGivesNoBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("test.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'x'));
    file.close();
    const core::FileRead read = core::readSmallFile(path, 1 << 20, GetParam().call);
    EXPECT_EQ(read.state, core::FileState::Unreadable);
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_EQ(read.fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Calls, FaultyRead,
                         testing::Values(ReadCase{"ShortRead", stopsShort, notWhole},
                                         ReadCase{"ReadError",
                                                  failsWithIo,
                                                  {.kind = core::FileFault::Kind::system,
                                                   .systemText = std::strerror(EIO)}},
                                         ReadCase{"FileGrew", findsOneMore, notWhole}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
