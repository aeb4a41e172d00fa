// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lies, told by a copy of a probe program run from the folder at hand:
// a build folder or an installed copy, by root or by a user, and a folder whose name is not
// valid UTF-8.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to execve in outputOf, so that the child sees the XDG_CONFIG_HOME which the tests set
// just before the call.
extern char** environ;

namespace {

void putFile(const QString& path) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("\n");
}

// The copy is written with open() and write() because the target path may hold bytes that are not
// valid UTF-8, which a QString path need not carry unchanged. A short write counts as failure.
bool copyExecutable(const QByteArray& from, const QByteArray& to) {
    QFile in(QFile::decodeName(from));
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    // The mode gives the copy its execute permission, without which execve would refuse it.
    const int out = open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
    if (out < 0) return false;
    const bool ok = write(out, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // close() stands first so that it runs even after a failed write. It must be done before the
    // copy is started, since Linux refuses to execute a file that is still open for writing.
    return close(out) == 0 && ok;
}

enum class RunAs { Self, Nobody };
constexpr uid_t nobody = 65534;

bool runningAsRoot() {
    return geteuid() == 0;
}

// Runs the program (a path of bytes) and gives what it printed.
std::string outputOf(const QByteArray& program, RunAs who = RunAs::Self) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "<no pipe>";
    const pid_t pid = fork();
    if (pid == 0) {
        // From here on what the program prints goes into the pipe.
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. If a step fails the child ends without output, so the comparison of paths fails
        // instead of passing as the wrong user.
        if (who == RunAs::Nobody &&
            (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(127);
        char* argv[] = {const_cast<char*>(program.constData()), nullptr};
        execve(program.constData(), argv, environ);
        // Reached only when execve failed. _exit skips the exit handlers and the stdio buffers
        // that the child inherited from the test program.
        _exit(127);
    }
    // The parent must drop its own writing end, or read() would never report the end of the
    // output.
    close(pipeFds[1]);
    std::string out;
    char buffer[512];
    // Reads until the child's end is closed, and is skipped when fork failed. The length is passed
    // because read() adds no terminating zero.
    for (ssize_t n; pid > 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, size_t(n));
    close(pipeFds[0]);
    if (pid < 0) return "<not started>";
    // Waits only after the pipe is drained: a child with more output than the pipe holds would
    // otherwise block while the parent waited for it. The exit status is not looked at.
    waitpid(pid, nullptr, 0);
    return out;
}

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
    // Set before outputOf forks, as the child inherits the environment of that moment, and removed
    // right after the run.
    setenv("XDG_CONFIG_HOME", config.constData(), 1);

    const std::string path = outputOf(folder + "/voltaris");
    unsetenv("XDG_CONFIG_HOME");
    // QTemporaryDir cannot name what is not UTF-8.
    unlink((folder + "/voltaris").constData());
    rmdir(folder.constData());
    // Both forms are absolute: the .ini in the program's own folder, or
    // config/voltaris/voltaris.ini under the folder named by XDG_CONFIG_HOME.
    const QByteArray expected = r.where == Expect::BesideTheProgram
                                    ? folder + "/voltaris.ini"
                                    : config + "/voltaris/voltaris.ini";
    EXPECT_EQ(path, expected.toStdString());
}

// The two names spell the same word in two encodings, and only the first is valid UTF-8. The
// literals are split before the "e" because it is a hex digit and would be taken into the escape
// in front of it.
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

enum class Layout { BuildFolder, Installed };
enum class FileBeside { No, Yes };

struct InstallRow {
    const char* name;
    Layout layout;
    RunAs who; // Self is root where the row says so
    FileBeside file;
    Expect where;
};
void PrintTo(const InstallRow& r, std::ostream* os) {
    *os << r.name;
}

class InstalledProgram : public testing::TestWithParam<InstallRow> {};

// An installed program's folders are written by nobody, root included; a build folder keeps
// its file beside the program.
TEST_P(InstalledProgram, KeepsItsSettingsOutOfItsFolders) {
    const InstallRow& r = GetParam();
    // Only root may change to another user, which the Nobody row needs, and the rows with Self are
    // meant to be root's run.
    if (!runningAsRoot()) GTEST_SKIP() << "needs root: root's run and a user's run";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path());
    // QTemporaryDir creates its folder for the owner alone, so without this the unprivileged child
    // could not reach the copy.
    ASSERT_EQ(chmod(root.constData(), 0755), 0); // the user reaches the program
    const QByteArray bin = root + "/prefix/bin";
    // The share folder exists in both layouts; what marks an installed copy is the file
    // "installed" put into it below. The paths go to the shell unquoted, so the temporary path
    // must hold no spaces.
    ASSERT_EQ(system(("mkdir -p " + bin + " " + root + "/prefix/share/voltaris").constData()), 0);
    if (r.layout == Layout::Installed)
        putFile(QFile::decodeName(root + "/prefix/share/voltaris/installed"));
    if (r.file == FileBeside::Yes) putFile(QFile::decodeName(bin + "/voltaris.ini"));
    ASSERT_TRUE(copyExecutable(VOLTARIS_SETTINGS_PATH_PROBE, bin + "/voltaris"));
    const QByteArray config = root + "/config";
    setenv("XDG_CONFIG_HOME", config.constData(), 1);
    const std::string path = outputOf(bin + "/voltaris", r.who);
    unsetenv("XDG_CONFIG_HOME");
    const QByteArray expected = r.where == Expect::BesideTheProgram
                                    ? bin + "/voltaris.ini"
                                    : config + "/voltaris/voltaris.ini";
    EXPECT_EQ(path, expected.toStdString());
}

// The last row puts a voltaris.ini beside an installed program and still expects the config
// folder: the mark of an installation outweighs a file that is already there.
INSTANTIATE_TEST_SUITE_P(
    Layouts, InstalledProgram,
    testing::Values(InstallRow{"BuildFolder", Layout::BuildFolder, RunAs::Self, FileBeside::No,
                               Expect::BesideTheProgram},
                    InstallRow{"InstalledRunAsRoot", Layout::Installed, RunAs::Self, FileBeside::No,
                               Expect::InTheConfigFolder},
                    InstallRow{"InstalledRunAsUser", Layout::Installed, RunAs::Nobody,
                               FileBeside::No, Expect::InTheConfigFolder},
                    InstallRow{"InstalledWithFileBeside", Layout::Installed, RunAs::Self,
                               FileBeside::Yes, Expect::InTheConfigFolder}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
