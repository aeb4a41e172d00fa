// SPDX-License-Identifier: GPL-3.0-or-later
// Private-profile files: each case puts bytes in a file, runs one operation and checks the
// bytes that come out (or the value read).
#include "core/ini_file.h"

#include "support/lock_owner.h"
#include "support/named_rows.h"
#include "support/print_faults.h"
#include "support/small_tmpfs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

using core::IniFault;
using core::PrivateIniSection;
using named_rows::PrintTo; // rows print as their names

// The effective user id is what the kernel's permission checks go by. Some tests skip when this is
// true, because mode 0555 does not stop root from writing, and the planted-link test skips when it
// is false, because only root can give a link away.
bool runningAsRoot() {
    return geteuid() == 0;
}

// A file that cannot be opened gives none and an empty file gives an empty string, so a comparison
// with an expected state tells "not created" from "created empty". The file is opened without
// QIODevice::Text, so CR LF pairs arrive as they are on disk.
std::optional<std::string> fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

// WriteOnly creates the file or cuts an existing one to nothing. The destructor closes it, so the
// bytes are written out before the caller's next step. A failed ASSERT_TRUE returns from this
// helper only: the calling test is marked failed but runs on.
void putFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

enum class Op { Query, Set, DeleteValue, DeleteSection };

// Which fields count depends on `op`. A query compares `value` with what was read and ignores
// `after`. A set writes `value` and compares the file with `after`. DeleteValue leaves `value`
// null, and DeleteSection leaves `key` null as well, so neither may be used for those operations.
struct IniCase {
    const char* name;
    std::optional<std::string> before; // none: no file
    Op op;
    const char* section;
    const char* key;
    const char* value;                // value to write, or value expected from a query
    std::optional<std::string> after; // file after a write; none: no file
};

// Must stay above `iniCases`, which copies it: objects with dynamic initialisation in one source
// file are set up in the order of their definitions.
const std::string crlfFile = "[Options]\r\nUseColors=true\r\nThickLine=false\r\n";

// A UTF-16 LE file with its byte-order mark, as Notepad saves "Unicode".
std::string utf16(std::u16string_view text) {
    // The mark U+FEFF with its low byte first, the same order the loop below uses for each unit.
    std::string bytes = "\xFF\xFE";
    // Code units are written one by one without checking pairs, so the lone surrogate 0xD800 in
    // one of the rows goes through unchanged. For example, U+00FC becomes the bytes FC 00.
    for (const char16_t u : text) {
        bytes += char(u & 0xFF);
        bytes += char(u >> 8);
    }
    return bytes;
}

// Each row becomes one test, named by its first field. Line endings are spelled out because the
// tests compare whole files byte by byte. Bytes such as \xFC\xDF in an otherwise plain file are
// not valid UTF-8, so that row would fail if untouched lines were decoded and encoded again. The
// literal split before "e" ends the hex escape: written together, the e would be taken as another
// digit of \x9F.
const IniCase iniCases[] = {
    {"NamesIgnoreCaseAndBlanks",
     "[ options ]\r\n  USECOLORS\t=  true  \r\n",
     Op::Query,
     "Options",
     " UseColors ",
     "true",
     {}},
    {"FirstSectionAndKeyWin",
     "[Options]\nA=1\nA=2\n[OPTIONS]\nA=3\n",
     Op::Query,
     "Options",
     "a",
     "1",
     {}},
    {"WriteChangesFirstMatchOnly", "[Options]\nA=1\nA=2\n[OPTIONS]\nA=3\n", Op::Set, "options", "a",
     "9", "[Options]\nA=9\nA=2\n[OPTIONS]\nA=3\n"},
    {"DoubleQuotesRemoved", "[S]\r\nK = \"a b\" \r\n", Op::Query, "S", "K", "a b", {}},
    {"SingleQuotesRemoved", "[S]\r\nK='x'\r\n", Op::Query, "S", "K", "x", {}},
    {"UnmatchedQuotesKept", "[S]\r\nK=\"x'\r\n", Op::Query, "S", "K", "\"x'", {}},
    {"CommentLineIsNoKey", "[S]\r\n;K=1\r\n", Op::Query, "S", "K", "", {}},
    {"KeyOfOtherSectionNotSeen", "[Other]\r\nK=1\r\n[S]\r\n", Op::Query, "S", "K", "", {}},
    {"EmptyValueReadsEmpty", "[S]\r\nK=  \r\n", Op::Query, "S", "K", "", {}},
    {"MissingFileReadsEmpty", {}, Op::Query, "S", "K", "", {}},
    {"OnlyTheKeyLineChanges",
     "; made by hand\r\n[Other]\r\nB = keep  me \r\nno equals sign\r\n[Options]\r\n; note\r\n"
     "  usecolors = true\r\nThickLine=false",
     Op::Set, "Options", "UseColors", "false",
     "; made by hand\r\n[Other]\r\nB = keep  me \r\nno equals sign\r\n[Options]\r\n; note\r\n"
     "usecolors=false\r\nThickLine=false"},
    {"BytesOfOtherLinesKept", "[S]\nName=Gr\xFC\xDF \t\nK=\xC3\xA4\n", Op::Set, "S", "K",
     "\xC3\xB6", "[S]\nName=Gr\xFC\xDF \t\nK=\xC3\xB6\n"},
    {"NewKeyAfterLastEntry", "[Options]\r\nA=1\r\n\r\n; about Other\r\n[Other]\r\nB=2\r\n", Op::Set,
     "Options", "C", "3", "[Options]\r\nA=1\r\nC=3\r\n\r\n; about Other\r\n[Other]\r\nB=2\r\n"},
    {"NewKeyInEmptySection", "[Options]\r\n[Other]\r\n", Op::Set, "Options", "C", "3",
     "[Options]\r\nC=3\r\n[Other]\r\n"},
    {"NewKeyAfterLastLineWithoutEnding", "[Options]\r\nA=1", Op::Set, "Options", "C", "3",
     "[Options]\r\nA=1\r\nC=3\r\n"},
    {"NewSectionAtEnd", "[Other]\r\nB=2\r\n", Op::Set, "Options", "A", "1",
     "[Other]\r\nB=2\r\n\r\n[Options]\r\nA=1\r\n"},
    {"LfFileKeepsLf", "[Other]\nB=2", Op::Set, "Options", "A", "1",
     "[Other]\nB=2\n\n[Options]\nA=1\n"},
    {"LfFileNewKeyKeepsLf", "[Options]\nA=1\n", Op::Set, "Options", "B", "2",
     "[Options]\nA=1\nB=2\n"},
    {"NewFileIsCreatedWithCrLf",
     {},
     Op::Set,
     "Options",
     "UseColors",
     "true",
     "[Options]\r\nUseColors=true\r\n"},
    // Every line keeps its own ending; a new line takes the ending of the line before it.
    {"LoneCrBeforeBlankLfLineKeepsTheBlankLine", "[S]\rk=1\n\n[T]\n", Op::Set, "S", "x", "2",
     "[S]\rk=1\nx=2\n\n[T]\n"},
    {"NewLineTakesTheEndingBeforeIt", "[S]\r\nk=1\n[T]\r\n", Op::Set, "S", "x", "2",
     "[S]\r\nk=1\nx=2\n[T]\r\n"},
    {"LoneCrFile", "[S]\rk=1\r", Op::Set, "S", "x", "2", "[S]\rk=1\rx=2\r"},
    {"LastLineWithoutEndingTakesTheOneBeforeIt", "[S]\nk=1\r\nj=2", Op::Set, "S", "x", "3",
     "[S]\nk=1\r\nj=2\r\nx=3\r\n"},
    {"NewSectionAfterLoneCrLines", "[S]\rk=1\r", Op::Set, "T", "a", "1", "[S]\rk=1\r\r[T]\ra=1\r"},
    {"ReplacedLineKeepsItsEnding", "[S]\rk=1\n\n", Op::Set, "S", "k", "2", "[S]\rk=2\n\n"},
    {"DeleteBetweenLoneCrAndBlankLfLine", "[S]\rk=1\n\n[T]\n", Op::DeleteValue, "S", "k", nullptr,
     "[S]\n\n[T]\n"},
    // UTF-16 LE files are read and written in UTF-16; values come and go as UTF-8.
    {"Utf16Query",
     utf16(u"[Options]\r\nUseColors = true\r\n"),
     Op::Query,
     "options",
     "usecolors",
     "true",
     {}},
    {"Utf16ValueReadsAsUtf8",
     utf16(u"[S]\r\nName=Gr\u00FC\u00DFe\r\n"),
     Op::Query,
     "S",
     "Name",
     "Gr\xC3\xBC\xC3\x9F"
     "e",
     {}},
    // A value that starts with U+FFFE is no byte-order mark: the rest is not read byte-swapped.
    {"Utf16ValueStartingWithASwappedMark",
     utf16(u"[S]\r\nName=\uFFFE\u0A00\u6100\r\n"),
     Op::Query,
     "S",
     "Name",
     "\xEF\xBF\xBE\xE0\xA8\x80\xE6\x84\x80",
     {}},
    {"Utf16WriteStaysUtf16", utf16(u"[Options]\r\nUseColors=true\r\n"), Op::Set, "Options",
     "UseColors", "false", utf16(u"[Options]\r\nUseColors=false\r\n")},
    {"Utf16NewKeyAndOtherLinesKept", utf16(u"[Options]\nA=\xD800\u00E9\n[T]\n"), Op::Set, "Options",
     "B", "\xC3\xA9", utf16(u"[Options]\nA=\xD800\u00E9\nB=\u00E9\n[T]\n")},
    {"Utf16NewSection", utf16(u"[T]\r\nA=1"), Op::Set, "Options", "B", "2",
     utf16(u"[T]\r\nA=1\r\n\r\n[Options]\r\nB=2\r\n")},
    {"DeleteValue", crlfFile, Op::DeleteValue, "options", "USECOLORS", nullptr,
     "[Options]\r\nThickLine=false\r\n"},
    {"DeleteMissingValueKeepsFile", crlfFile, Op::DeleteValue, "Options", "Nope", nullptr,
     crlfFile},
    {"DeleteSectionUpToNextHeader", "[A]\r\nX=1\r\n[Options]\r\nY=2\r\n; c\r\n\r\n[B]\r\nZ=3\r\n",
     Op::DeleteSection, "Options", nullptr, nullptr, "[A]\r\nX=1\r\n[B]\r\nZ=3\r\n"},
    {"DeleteLastSection", "[A]\nX=1\n[Options]\nY=2", Op::DeleteSection, "Options", nullptr,
     nullptr, "[A]\nX=1\n"},
    {"DeleteMissingSectionKeepsFile", crlfFile, Op::DeleteSection, "Other", nullptr, nullptr,
     crlfFile},
    {"DeleteFromMissingFileCreatesNothing", {}, Op::DeleteValue, "Options", "A", nullptr, {}},
    {"DeleteSectionOfMissingFileCreatesNothing",
     {},
     Op::DeleteSection,
     "Options",
     nullptr,
     nullptr,
     {}},
};

class IniFile : public testing::TestWithParam<IniCase> {};

// Every case gets its own directory, so no lock or file is carried from one to the next. Writes
// and deletions go through the section object, queries through the free function privateIniValue;
// both are given the same path.
TEST_P(IniFile, OperationGivesFileAndValue) {
    const IniCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("test.ini");
    // Without `before` the path stays free, which is how the missing-file rows start.
    if (c.before) putFile(path, *c.before);
    PrivateIniSection section(QFile::encodeName(path).constData(), c.section);

    std::optional<std::string> expected = c.after;
    switch (c.op) {
    case Op::Query:
        // value_or("") makes a missing key, a missing file and an empty value look alike here, so
        // rows for all three expect "". Tests that need the difference compare with std::nullopt
        // instead.
        EXPECT_EQ(core::privateIniValue(path, c.section, c.key).value_or(""), c.value);
        // Reading must leave the file as it was, and must not create one where there was none.
        expected = c.before;
        break;
    case Op::Set:
        EXPECT_NE(section.setValue(c.key, c.value), 0);
        break;
    case Op::DeleteValue:
        // Deleting something that is not there also has to report success: the rows for a missing
        // value and for a missing file pass through this same check.
        EXPECT_NE(section.deleteValue(c.key), 0);
        break;
    case Op::DeleteSection:
        EXPECT_NE(section.deleteSection(), 0);
        break;
    }
    // Two optionals without a value are equal, so a row whose `after` is none passes only if no
    // file can be opened at the path.
    EXPECT_EQ(fileBytes(path), expected);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each to be
// unique, which binds the first field of every row.
INSTANTIATE_TEST_SUITE_P(Cases, IniFile, testing::ValuesIn(iniCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileFailure, WriteIntoReadOnlyDirectoryFailsAndCreatesNothing) {
    if (runningAsRoot()) GTEST_SKIP() << "root ignores directory permissions";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("test.ini");
    // Without the write bit on the directory no entry can be made in it, neither the settings file
    // nor any helper file beside it.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    PrivateIniSection section(QFile::encodeName(path).constData(), "Options");
    EXPECT_EQ(section.setValue("UseColors", "true"), 0);
    // Writing is allowed again before the checks, so that QTemporaryDir can remove whatever might
    // have been left inside, even if a check fails.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_FALSE(QFile::exists(path));
    // Listing hidden entries too catches a lock or temporary file left behind under another name.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(IniFileFailure, FileOverOneMegabyteIsNeitherReadNorRewritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("test.ini");
    // The two text lines take 10 + 16 = 26 bytes, so the file has 1048576 + 26 = 1048602 bytes,
    // just over the limit. The key stands at the very start: a reader that merely stopped at the
    // limit would still find it and fail the test.
    const std::string big = "[Options]\nUseColors=false\n" + std::string(1024 * 1024, '\n');
    putFile(path, big);
    PrivateIniSection section(QFile::encodeName(path).constData(), "Options");
    EXPECT_EQ(core::privateIniValue(path, "Options", "UseColors"), std::nullopt);
    EXPECT_EQ(section.setValue("UseColors", "true"), 0);
    // The parentheses around the braces are needed: the preprocessor does not treat braces as
    // grouping, so the commas between the initialisers would split the macro's arguments.
    EXPECT_EQ(section.lastError(), (IniFault{.kind = IniFault::Kind::unreadable,
                                             .read = {.kind = core::FileFault::Kind::tooLarge,
                                                      .maxBytes = 1024 * 1024}}));
    EXPECT_EQ(fileBytes(path), big);
}

// Runs an operation on another thread; a FIFO that blocks it is opened for writing, which
// releases it, as often as it blocks again, and counts as a failure.
template <class Op> bool finishesWithoutBlocking(const QString& fifo, Op op) {
    // Set by the worker only after `op` has returned, and polled by this thread, hence atomic.
    std::atomic<bool> done = false;
    std::thread worker([&] {
        op();
        done = true;
    });
    // At most 200 sleeps of 10 ms, about two seconds, before the operation counts as blocked.
    for (int waited = 0; !done && waited < 2000; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The verdict is taken before the loop below, because releasing a blocked operation makes
    // `done` true as well.
    const bool finished = done;
    while (!done) {
        // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody has it open for
        // reading, so this thread cannot get stuck itself. When it succeeds, a reader waiting in
        // open() goes on, and the close that follows gives it end of file.
        const int writer = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A std::thread must be joined before it is destroyed. The join also makes what `op` wrote
    // into the caller's variables ready to be read after the return.
    worker.join();
    return finished;
}

TEST(IniFileFailure, FifoInPlaceOfTheFileNeitherBlocksNorIsReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("test.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    PrivateIniSection section(QFile::encodeName(path).constData(), "Options");
    // "unread" here and -1 below are values that neither expected result has, so an operation that
    // never stored its result cannot pass.
    std::optional<std::string> read = "unread";
    int written = -1;
    EXPECT_TRUE(
        finishesWithoutBlocking(path, [&] { read = core::privateIniValue(path, "Options", "A"); }));
    EXPECT_TRUE(finishesWithoutBlocking(path, [&] { written = section.setValue("A", "1"); }));
    EXPECT_EQ(read, std::nullopt);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(section.lastError(),
              (IniFault{.kind = IniFault::Kind::unreadable,
                        .read = {.kind = core::FileFault::Kind::notRegularFile}}));
    struct stat info {};
    // A save that renamed a new file over the path would leave a regular file here.
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "still the FIFO";
}

// A settings file in a folder that others can write, made a link to a root-owned file by another
// user: a changed option is refused and the file behind stays as it was.
TEST(IniFileFailure, LinkPlantedByAnotherUserRedirectsNothing) {
    if (!runningAsRoot()) GTEST_SKIP() << "only root can hand a link to another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // World-writable with the sticky bit, as /tmp usually is: anyone may add entries, but only the
    // owner of an entry, the owner of the directory or root may remove or rename it.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    const QString system = dir.filePath("passwd"), path = dir.filePath("voltaris.ini");
    putFile(system, "root:x:0:0:root:/root:/bin/sh\n");
    const QByteArray link = QFile::encodeName(path);
    // The target is relative, so it is looked up in the link's own directory and leads to the file
    // just written there.
    ASSERT_EQ(symlink("passwd", link.constData()), 0);
    // lchown changes the link itself, where chown would follow it. The file behind stays owned by
    // root, and only the link has a different owner from the process that saves.
    ASSERT_EQ(lchown(link.constData(), 65534, 65534), 0);
    PrivateIniSection section(link.constData(), "Options");
    EXPECT_EQ(section.setValue("UseColors", "0"), 0);
    EXPECT_EQ(section.lastError(),
              (IniFault{.kind = IniFault::Kind::notSaved,
                        .save = {.kind = core::SaveFault::Kind::linkNotOwned, .link = path}}));
    // This catches a write that went through the link; the next check catches one that replaced
    // the link with a file.
    EXPECT_EQ(fileBytes(system), "root:x:0:0:root:/root:/bin/sh\n");
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

// The system's words for a failed lock or save: a full disk fails either.
QString systemReason(const IniFault& f) {
    if (f.kind == IniFault::Kind::lockFailed) return f.systemText;
    if (f.kind == IniFault::Kind::notSaved && f.save.kind == core::SaveFault::Kind::failed)
        return f.save.reason;
    return {};
}

TEST(IniFileFailure, FullDiskKeepsTheFileAndTellsWhy) {
    SmallTmpfs disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    const QString path = disk.path("voltaris.ini");
    // Written before the disk is filled, since afterwards there may be no room for it.
    putFile(path, crlfFile);
    disk.fillUp();
    PrivateIniSection section(QFile::encodeName(path).constData(), "Options");
    EXPECT_EQ(section.setValue("UseColors", "false"), 0);
    // The value alone has 20000 bytes against the 44 of the whole file, so a little room left over
    // cannot hold the result. The reason checked next belongs to this second attempt.
    EXPECT_EQ(section.setValue("NewKey", std::string(20000, 'v').c_str()), 0);
    EXPECT_FALSE(systemReason(section.lastError()).isEmpty())
        << testing::PrintToString(section.lastError());
    EXPECT_EQ(fileBytes(path), crlfFile);
}

// Two programs saving at the same moment: every change of both must be in the file. A write
// waits only a moment for the other's lock; one that gives up is tried again, as the program
// keeps a change that could not be saved for its next save.
TEST(IniFileLock, TwoWritersAtOnceLoseNoChange) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath("test.ini"));
    constexpr int keysEach = 25;
    constexpr int triesEach = 100;
    std::atomic<int> failures = 0;
    auto writer = [&](char name) {
        // Each thread has a section object of its own, so the two meet only in the files on disk,
        // like separate programs. The one variable both change is the atomic `failures`.
        PrivateIniSection section(path.constData(), "Options");
        for (int i = 0; i < keysEach; ++i) {
            int tries = 0;
            // `tries` counts failed attempts, and a success leaves the loop before it is raised.
            // Any failure but `locked` counts against the test even if a later attempt succeeds.
            // After the hundredth failure the loop ends with `tries` equal to `triesEach`, which
            // the check below it reports.
            while (section.setValue((name + std::to_string(i)).c_str(), "1") == 0 &&
                   ++tries < triesEach)
                if (section.lastError().kind != IniFault::Kind::locked) ++failures;
            if (tries == triesEach) ++failures;
        }
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    // The keys run from a0 to a24 and from b0 to b24. Each comparison adds 1 only if the key is
    // there with its value, so 50 are expected; a writer that saved from an outdated copy of the
    // file would have dropped some of the other's keys.
    int found = 0;
    for (const char name : {'a', 'b'})
        for (int i = 0; i < keysEach; ++i)
            found += core::privateIniValue(QFile::decodeName(path), "Options",
                                           name + std::to_string(i)) == "1";
    EXPECT_EQ(found, 2 * keysEach);
    EXPECT_FALSE(QFile::exists(dir.filePath("test.ini.lock")));
}

// Sets a file's modification time this many seconds back (ahead where negative).
// Exactly `seconds` before now (after it, for a negative count): a time cut to whole seconds
// would put a lock two seconds ahead as little as one second ahead, too young to be broken.
void makeOlder(const QString& path, int seconds) {
    timespec now{};
    ASSERT_EQ(clock_gettime(CLOCK_REALTIME, &now), 0);
    // Only the whole seconds move and the nanoseconds stay. A count of -2 adds two seconds, which
    // puts the file's time in the future.
    now.tv_sec -= seconds;
    const timespec times[2] = {now, now};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// What a writer left in the lock file's place.
enum class LockLeft { Empty, Garbage, EndedOwner, LiveOwner };
// FailsLockKept asks for more than a failed save: the settings file and the bytes of the lock must
// both be unchanged.
enum class SaveThen { Succeeds, FailsLockKept };

// An age of 0 leaves the lock with the time it got when it was written, and a negative age puts
// its time ahead of the clock.
struct LockRow {
    const char* name;
    LockLeft lock;
    int ageSeconds;
    SaveThen then;
};

class IniFileLockLeft : public testing::TestWithParam<LockRow> {};

// A lock left empty by a killed writer is broken once a second old, or its time a second ahead
// (a clock set back since); a younger one may be being filled by its writer and is waited for
// like a held one. A lock that names its owner is broken only when that owner is not running,
// whatever its age. Either way the save is over well before the two seconds that a save used to
// wait.
TEST_P(IniFileLockLeft, SaveBreaksOnlyALockWithoutALiveOwner) {
    const LockRow& r = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("voltaris.ini"), lockPath = path + ".lock";
    putFile(path, crlfFile);
    // Declared outside the switch so that the owner lasts until the end of the test, past the
    // save. Only the LiveOwner row fills it.
    std::optional<LockOwner> owner;
    switch (r.lock) {
    case LockLeft::Empty:
        writeLock(lockPath, "");
        break;
    case LockLeft::Garbage:
        writeLock(lockPath, "\x01\x02 not a pid\n");
        break;
    case LockLeft::EndedOwner:
        writeLock(lockPath, lockTextFor(endedProcess()));
        break;
    case LockLeft::LiveOwner:
        owner.emplace(lockPath);
        ASSERT_TRUE(owner->started());
        break;
    }
    // This has to follow the writing of the lock, since writing sets the modification time to the
    // present.
    if (r.ageSeconds != 0) makeOlder(lockPath, r.ageSeconds);
    // Requiring the lock to exist here keeps the rows that expect success from passing merely
    // because there was nothing to break.
    const std::optional<std::string> lockBefore = fileBytes(lockPath);
    ASSERT_TRUE(lockBefore);

    PrivateIniSection section(QFile::encodeName(path).constData(), "Options");
    QElapsedTimer clock;
    clock.start();
    const int result = section.setValue("UseColors", "false");
    EXPECT_LT(clock.elapsed(), 1000) << "not the old wait of two seconds";
    if (r.then == SaveThen::Succeeds) {
        EXPECT_NE(result, 0) << testing::PrintToString(section.lastError());
        EXPECT_EQ(fileBytes(path), "[Options]\r\nUseColors=false\r\nThickLine=false\r\n");
        // After a successful save neither the broken lock nor the writer's own may remain.
        EXPECT_FALSE(QFile::exists(lockPath));
    } else {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(section.lastError(), IniFault{.kind = IniFault::Kind::locked});
        EXPECT_EQ(fileBytes(path), crlfFile);
        EXPECT_EQ(fileBytes(lockPath), lockBefore) << "the lock is not broken";
    }
}

// The rows come in contrasting pairs. An empty lock is broken at two seconds old but kept when
// just made, so age decides there. A named owner is the other way round: an ended one is broken at
// age 0, and a running one is respected even at two seconds.
INSTANTIATE_TEST_SUITE_P(
    Locks, IniFileLockLeft,
    testing::Values(LockRow{"EmptyTwoSecondsOld", LockLeft::Empty, 2, SaveThen::Succeeds},
                    LockRow{"GarbageTwoSecondsOld", LockLeft::Garbage, 2, SaveThen::Succeeds},
                    LockRow{"EmptyJustMade", LockLeft::Empty, 0, SaveThen::FailsLockKept},
                    LockRow{"EmptyTwoSecondsAhead", LockLeft::Empty, -2, SaveThen::Succeeds},
                    LockRow{"OwnerEnded", LockLeft::EndedOwner, 0, SaveThen::Succeeds},
                    LockRow{"OwnerRunning", LockLeft::LiveOwner, 0, SaveThen::FailsLockKept},
                    LockRow{"OwnerRunningTwoSecondsOld", LockLeft::LiveOwner, 2,
                            SaveThen::FailsLockKept}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the test with a FIFO as the settings file. Here the settings file does not
// exist, so the save has to stop at the lock, report the lock's path and create nothing.
TEST(IniFileLock, FifoInPlaceOfTheLockNeitherBlocksNorIsReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("test.ini"), lockPath = path + ".lock";
    ASSERT_EQ(mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
    PrivateIniSection section(QFile::encodeName(path).constData(), "Options");
    int written = -1;
    EXPECT_TRUE(finishesWithoutBlocking(lockPath, [&] { written = section.setValue("A", "1"); }));
    EXPECT_EQ(written, 0);
    EXPECT_EQ(section.lastError(),
              (IniFault{.kind = IniFault::Kind::lockNotAFile, .path = lockPath}));
    EXPECT_FALSE(QFile::exists(path));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(lockPath).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "still the FIFO";
}

TEST(IniFileCreate, FirstWriteMakesTheMissingDirectory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both `config` and `voltaris` are missing, so making just the last directory would not be
    // enough.
    const QString path = dir.filePath("config/voltaris/voltaris.ini");
    PrivateIniSection section(QFile::encodeName(path).constData(), "Options");
    EXPECT_NE(section.setValue("UseColors", "true"), 0);
    EXPECT_EQ(fileBytes(path), "[Options]\r\nUseColors=true\r\n");
}

// The section without a name has a usable path and the other has a name but a null path, so each
// missing part is tested alone. Reading from a null path gives none, not an empty value.
TEST(IniFileFailure, EmptyNamesFailWithoutTouchingAnything) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath("test.ini"));
    PrivateIniSection noSection(path.constData(), "");
    PrivateIniSection noFile(nullptr, "Options");
    EXPECT_EQ(noSection.setValue("K", "v"), 0);
    EXPECT_EQ(noFile.setValue("K", "v"), 0);
    EXPECT_EQ(core::privateIniValue(QString(), "Options", "K"), std::nullopt);
    EXPECT_FALSE(QFile::exists(dir.filePath("test.ini")));
}

// Unknown is passed on as a null string and Relative as a path without a leading slash. Neither
// may lead to a file below whatever the current directory happens to be.
enum class ExeDir { Writable, ReadOnly, Unknown, Relative };
enum class ExistingFile { No, Yes };
enum class ConfigDir { Known, None, Relative };
enum class Expect { BesideExe, InConfigDir, Nowhere };

// The last two fields have defaults, so a row that stops at `where` means a portable program with
// a known configuration folder.
struct PathCase {
    const char* name;
    ExeDir exeDir;
    ExistingFile file;
    Expect where;
    core::Installation installation = core::Installation::Portable;
    ConfigDir configDir = ConfigDir::Known;
};

class SettingsFilePath : public testing::TestWithParam<PathCase> {};

TEST_P(SettingsFilePath, ChoosesDirectory) {
    const PathCase& c = GetParam();
    if (c.exeDir == ExeDir::ReadOnly && runningAsRoot())
        GTEST_SKIP() << "root ignores directory permissions";
    QTemporaryDir exe, config;
    ASSERT_TRUE(exe.isValid() && config.isValid());
    // The file has to be made before the directory loses its write bit.
    if (c.file == ExistingFile::Yes) putFile(exe.filePath("voltaris.ini"), "");
    const QByteArray exePath = QFile::encodeName(exe.path());
    if (c.exeDir == ExeDir::ReadOnly) {
        ASSERT_EQ(chmod(exePath.constData(), 0555), 0);
    }

    const QString exeDir = c.exeDir == ExeDir::Unknown    ? QString()
                           : c.exeDir == ExeDir::Relative ? QStringLiteral("bin")
                                                          : exe.path();
    // The `voltaris` folder is only named and not created, which lets the last check see whether
    // choosing a path made it.
    const QString configDir = c.configDir == ConfigDir::None       ? QString()
                              : c.configDir == ConfigDir::Relative ? QStringLiteral("cfg/voltaris")
                                                                   : config.path() + "/voltaris";
    const QString path = core::settingsFilePath(exeDir, configDir, c.installation);
    // Restored before the checks, because QTemporaryDir could not delete the file inside a
    // read-only directory. For the other rows this does no harm.
    chmod(exePath.constData(), 0755);
    const QString expected = c.where == Expect::BesideExe ? exe.filePath("voltaris.ini")
                             : c.where == Expect::InConfigDir
                                 ? config.path() + "/voltaris/voltaris.ini"
                                 : QString();
    // As std::string both sides are printed as plain text on failure, and the null string for
    // Nowhere compares as empty.
    EXPECT_EQ(path.toStdString(), expected.toStdString());
    // Choosing the path must leave no trace: the missing directories are made by the first write,
    // as the IniFileCreate test shows.
    EXPECT_FALSE(QFile::exists(config.path() + "/voltaris")) << "no directory made here";
}

// The rows show what takes precedence. A portable program uses its own directory if it can write
// there or if the file already exists there, even in a read-only directory. Otherwise the
// configuration folder is used, and if that is unknown or relative too, the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFilePath,
    testing::Values(
        PathCase{"WritableExeDir", ExeDir::Writable, ExistingFile::No, Expect::BesideExe},
        PathCase{"ReadOnlyExeDir", ExeDir::ReadOnly, ExistingFile::No, Expect::InConfigDir},
        PathCase{"ReadOnlyExeDirWithFile", ExeDir::ReadOnly, ExistingFile::Yes, Expect::BesideExe},
        PathCase{"UnknownExeDir", ExeDir::Unknown, ExistingFile::No, Expect::InConfigDir},
        PathCase{"RelativeExeDir", ExeDir::Relative, ExistingFile::No, Expect::InConfigDir},
        // An installed program never keeps its file beside itself, even where it could.
        PathCase{"InstalledWritableExeDir", ExeDir::Writable, ExistingFile::No, Expect::InConfigDir,
                 core::Installation::Installed},
        PathCase{"InstalledWithFileBeside", ExeDir::Writable, ExistingFile::Yes,
                 Expect::InConfigDir, core::Installation::Installed},
        // Without a configuration folder there is no file, never one below the current folder.
        PathCase{"InstalledWithoutConfigDir", ExeDir::Writable, ExistingFile::No, Expect::Nowhere,
                 core::Installation::Installed, ConfigDir::None},
        PathCase{"UnknownExeDirRelativeConfigDir", ExeDir::Unknown, ExistingFile::No,
                 Expect::Nowhere, core::Installation::Portable, ConfigDir::Relative},
        PathCase{"WritableExeDirWithoutConfigDir", ExeDir::Writable, ExistingFile::No,
                 Expect::BesideExe, core::Installation::Portable, ConfigDir::None}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
