// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lies when the program's folder has a name that is not valid UTF-8: a
// copy of a probe program is run from such a folder and tells the path it would use.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

bool copyExecutable(const QByteArray& from, const QByteArray& to) {
    QFile in(QFile::decodeName(from));
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    const int out = open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
    if (out < 0) return false;
    const bool ok = write(out, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return close(out) == 0 && ok;
}

// Runs the program (a path of bytes) and gives what it printed.
std::string outputOf(const QByteArray& program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "<no pipe>";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* argv[] = {const_cast<char*>(program.constData()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, size_t(n));
    close(pipeFds[0]);
    if (spawned != 0) return "<not started>";
    waitpid(pid, nullptr, 0);
    return out;
}

enum class Folder { Utf8, NotUtf8 };
enum class Expect { BesideTheProgram, InTheConfigFolder };

struct FolderRow {
    const char* name;
    const char* folder; // bytes of the folder's name
    Expect where;
};
void PrintTo(const FolderRow& r, std::ostream* os) {
    *os << r.name;
}

class ProgramFolder : public testing::TestWithParam<FolderRow> {};

TEST_P(ProgramFolder, SettingsPathIsAbsoluteAndRight) {
    const FolderRow& r = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path());
    const QByteArray folder = root + '/' + r.folder;
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    ASSERT_TRUE(copyExecutable(VOLTARIS_SETTINGS_PATH_PROBE, folder + "/voltaris"));
    const QByteArray config = root + "/config";
    setenv("XDG_CONFIG_HOME", config.constData(), 1);

    const std::string path = outputOf(folder + "/voltaris");
    unsetenv("XDG_CONFIG_HOME");
    // QTemporaryDir cannot name what is not UTF-8.
    unlink((folder + "/voltaris").constData());
    rmdir(folder.constData());
    const QByteArray expected = r.where == Expect::BesideTheProgram
                                    ? folder + "/voltaris.ini"
                                    : config + "/voltaris/voltaris.ini";
    EXPECT_EQ(path, expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Names, ProgramFolder,
                         testing::Values(FolderRow{"Utf8",
                                                   "Gr\xC3\xBC\xC3\x9F"
                                                   "e",
                                                   Expect::BesideTheProgram},
                                         FolderRow{"Latin1",
                                                   "Gr\xFC\xDF"
                                                   "e",
                                                   Expect::InTheConfigFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
