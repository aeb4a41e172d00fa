// Private-profile files: each case puts bytes in a file, runs one operation and checks the
// bytes that come out (or the value read).
#include "core/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using core::PrivateIniSection;

bool runningAsRoot() {
    return geteuid() == 0;
}

std::optional<std::string> fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

void putFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

enum class Op { Query, Set, DeleteValue, DeleteSection };

struct IniCase {
    const char* name;
    std::optional<std::string> before; // none: no file
    Op op;
    const char* section;
    const char* key;
    const char* value;                // value to write, or value expected from a query
    std::optional<std::string> after; // file after a write; none: no file
    int bufLen = 64;
};
// Test names carry the row; ctest needs no dump of its bytes.
void PrintTo(const IniCase& c, std::ostream* os) { *os << c.name; }

const std::string crlfFile = "[Options]\r\nUseColors=true\r\nThickLine=false\r\n";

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
    {"BufLenTruncates", "[S]\r\nK=abcdef\r\n", Op::Query, "S", "K", "abc", {}, 4},
    {"BufLenOneReadsNothing", "[S]\r\nK=abcdef\r\n", Op::Query, "S", "K", "", {}, 1},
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

TEST_P(IniFile, OperationGivesFileAndValue) {
    const IniCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("test.ini");
    if (c.before) putFile(path, *c.before);
    PrivateIniSection section(QFile::encodeName(path).constData(), c.section);

    std::optional<std::string> expected = c.after;
    switch (c.op) {
    case Op::Query: {
        char buffer[64] = "garbage";
        EXPECT_EQ(section.queryValue(c.key, buffer, c.bufLen), int(std::strlen(c.value)));
        EXPECT_STREQ(buffer, c.value);
        expected = c.before;
        break;
    }
    case Op::Set:
        EXPECT_NE(section.setValue(c.key, c.value), 0);
        break;
    case Op::DeleteValue:
        EXPECT_NE(section.deleteValue(c.key), 0);
        break;
    case Op::DeleteSection:
        EXPECT_NE(section.deleteSection(), 0);
        break;
    }
    EXPECT_EQ(fileBytes(path), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniFile, testing::ValuesIn(iniCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileFailure, WriteIntoReadOnlyDirectoryFailsAndCreatesNothing) {
    if (runningAsRoot()) GTEST_SKIP() << "root ignores directory permissions";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("test.ini");
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    PrivateIniSection section(QFile::encodeName(path).constData(), "Options");
    EXPECT_EQ(section.setValue("UseColors", "true"), 0);
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(IniFileCreate, FirstWriteMakesTheMissingDirectory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("config/voltaris/voltaris.ini");
    PrivateIniSection section(QFile::encodeName(path).constData(), "Options");
    EXPECT_NE(section.setValue("UseColors", "true"), 0);
    EXPECT_EQ(fileBytes(path), "[Options]\r\nUseColors=true\r\n");
}

TEST(IniFileFailure, EmptyNamesFailWithoutTouchingAnything) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath("test.ini"));
    PrivateIniSection noSection(path.constData(), "");
    PrivateIniSection noFile(nullptr, "Options");
    char buffer[8] = "garbage";
    EXPECT_EQ(noSection.setValue("K", "v"), 0);
    EXPECT_EQ(noFile.setValue("K", "v"), 0);
    EXPECT_EQ(noFile.queryValue("K", buffer, 8), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(QFile::exists(dir.filePath("test.ini")));
}

TEST(WinIniSection, UsesWinIniInTheConfigLocation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()).constData(), 1);

    core::WinIniSection section("Windows");
    EXPECT_NE(section.setValue("Beep", "yes"), 0);
    char buffer[8] = {};
    EXPECT_EQ(section.queryValue("beep", buffer, 8), 3);
    EXPECT_EQ(fileBytes(dir.filePath("win.ini")), "[Windows]\r\nBeep=yes\r\n");

    if (saved)
        setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(Trim, CutsSpacesOnlyInPlace) {
    struct Row {
        const char* in;
        const char* out;
    };
    const Row rows[] = {{"  ab  ", "ab"}, {"a b", "a b"}, {"\t ab \t", "\t ab \t"},
                        {"   ", ""},      {"", ""},       {" x", "x"}};
    for (const Row& row : rows) {
        std::string text = row.in;
        char* result = core::trim(text.data());
        EXPECT_STREQ(result, row.out) << "in: '" << row.in << "'";
        EXPECT_GE(result, text.data());
        EXPECT_LE(result, text.data() + text.size());
    }
}

enum class ExeDir { Writable, ReadOnly };
enum class ExistingFile { No, Yes };
enum class Expect { BesideExe, InConfigDir };

struct PathCase {
    const char* name;
    ExeDir exeDir;
    ExistingFile file;
    Expect where;
};
// Test names carry the row; ctest needs no dump of its bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class SettingsFilePath : public testing::TestWithParam<PathCase> {};

TEST_P(SettingsFilePath, ChoosesDirectory) {
    const PathCase& c = GetParam();
    if (c.exeDir == ExeDir::ReadOnly && runningAsRoot())
        GTEST_SKIP() << "root ignores directory permissions";
    QTemporaryDir exe, config;
    ASSERT_TRUE(exe.isValid() && config.isValid());
    if (c.file == ExistingFile::Yes) putFile(exe.filePath("voltaris.ini"), "");
    const QByteArray exePath = QFile::encodeName(exe.path());
    if (c.exeDir == ExeDir::ReadOnly) {
        ASSERT_EQ(chmod(exePath.constData(), 0555), 0);
    }

    const QString path = core::settingsFilePath(exe.path(), config.path() + "/voltaris");
    chmod(exePath.constData(), 0755);
    const QString expected = c.where == Expect::BesideExe
                                 ? exe.filePath("voltaris.ini")
                                 : config.path() + "/voltaris/voltaris.ini";
    EXPECT_EQ(path.toStdString(), expected.toStdString());
    EXPECT_FALSE(QFile::exists(config.path() + "/voltaris")) << "no directory made here";
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFilePath,
                         testing::Values(PathCase{"WritableExeDir", ExeDir::Writable,
                                                  ExistingFile::No, Expect::BesideExe},
                                         PathCase{"ReadOnlyExeDir", ExeDir::ReadOnly,
                                                  ExistingFile::No, Expect::InConfigDir},
                                         PathCase{"ReadOnlyExeDirWithFile", ExeDir::ReadOnly,
                                                  ExistingFile::Yes, Expect::BesideExe}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
