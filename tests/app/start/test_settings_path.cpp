// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lies, told by a copy of a probe program run from the folder at hand:
// a build folder or an installed copy, by root or by a user, a folder whose name is not valid
// UTF-8, and the environment's configuration and home folders.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/named_rows.h"

// POSIX leaves this declaration to the program. It is the default environment of outputOf, read
// afresh at each call, so a setenv made just before reaches the child. Environment copies it and
// changes the copy instead.
extern char** environ;

namespace {

using named_rows::PrintTo; // rows print as their names

// Creates the file or empties an existing one, then writes a single newline. QFile closes in its
// destructor, so the content is written out when this returns.
void putFile(const QString& path) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("\n");
}

// Copies a file (paths of bytes) to one of this mode, for everyone else to read.
bool copyFile(const QByteArray& from, const QByteArray& to, mode_t mode) {
    QFile in(QFile::decodeName(from));
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    const int out = open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (out < 0) return false;
    const bool ok = write(out, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return close(out) == 0 && ok;
}

bool copyExecutable(const QByteArray& from, const QByteArray& to) {
    return copyFile(from, to, 0755);
}

// Self keeps the user of the test process. The other two make the child change its user, which
// takes root.
enum class RunAs { Self, Nobody, Unlisted };
constexpr uid_t nobody = 65534;
// A user id that the password database does not know (checked where it matters).
constexpr uid_t unlisted = 54321;

bool runningAsRoot() {
    return geteuid() == 0;
}

// A sanitizer's options (NAME_OPTIONS=...) name their suppressions file in the checkout, which
// a child run as another user may not enter (a clone in a home folder of mode 0700): the file is
// copied into the folder, which the child reaches, and named there. Other variables stay.
std::string withReachableSuppressions(std::string variable, const QByteArray& folder) {
    const std::string key = "suppressions=";
    const std::size_t equals = variable.find('='), at = variable.find(key);
    if (equals == std::string::npos || equals < 8 || at == std::string::npos ||
        variable.compare(equals - 8, 8, "_OPTIONS") != 0)
        return variable;
    const std::size_t start = at + key.size(), end = variable.find(':', start);
    const std::string file = variable.substr(start, end == std::string::npos ? end : end - start);
    const QByteArray copy =
        folder + '/' + QFile::encodeName(QFileInfo(QFile::decodeName(file.c_str())).fileName());
    if (copyFile(file.c_str(), copy, 0644))
        variable.replace(start, file.size(), copy.toStdString());
    return variable;
}

// Runs the program (a path of bytes) with this environment and gives what it printed.
std::string outputOf(const QByteArray& program, RunAs who = RunAs::Self, char** env = environ) {
    std::vector<std::string> texts;
    std::vector<char*> pointers;
    if (who != RunAs::Self) {
        const QByteArray folder = program.left(program.lastIndexOf('/'));
        for (char** v = env; *v; ++v)
            texts.push_back(withReachableSuppressions(*v, folder));
        for (std::string& t : texts)
            pointers.push_back(t.data());
        pointers.push_back(nullptr);
        env = pointers.data();
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "<no pipe>";
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        const uid_t user = who == RunAs::Nobody ? nobody : unlisted;
        if (who != RunAs::Self &&
            (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0))
            _exit(127);
        char* argv[] = {const_cast<char*>(program.constData()), nullptr};
        execve(program.constData(), argv, env);
        _exit(127);
    }
    close(pipeFds[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; pid > 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, size_t(n));
    close(pipeFds[0]);
    if (pid < 0) return "<not started>";
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : out + "<failed>";
}

enum class Expect { BesideTheProgram, InTheConfigFolder };

struct FolderRow {
    const char* name;
    const char* folder; // bytes of the folder's name
    Expect where;
};

class ProgramFolder : public testing::TestWithParam<FolderRow> {};

TEST_P(ProgramFolder, SettingsPathIsAbsoluteAndRight) {
    const FolderRow& r = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // From here on paths are bytes, not QString, so that the folder name from the row reaches the
    // system unchanged.
    const QByteArray root = QFile::encodeName(dir.path());
    const QByteArray folder = root + '/' + r.folder;
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    ASSERT_TRUE(copyExecutable(VOLTARIS_SETTINGS_PATH_PROBE, folder + "/voltaris"));
    const QByteArray config = root + "/config";
    // Points the configuration folder into the temporary folder, so the expected path does not
    // depend on the user who runs the test.
    setenv("XDG_CONFIG_HOME", config.constData(), 1);

    const std::string path = outputOf(folder + "/voltaris");
    // The variable belongs to the whole test process, so it goes as soon as the child has ended.
    unsetenv("XDG_CONFIG_HOME");
    // QTemporaryDir cannot name what is not UTF-8.
    unlink((folder + "/voltaris").constData());
    // rmdir takes an empty folder only, which is why the program is unlinked first.
    rmdir(folder.constData());
    const QByteArray expected = r.where == Expect::BesideTheProgram
                                    ? folder + "/voltaris.ini"
                                    : config + "/voltaris/voltaris.ini";
    EXPECT_EQ(path, expected.toStdString());
}

// The names are split before the last letter because a hex escape takes in as many hex digits as
// follow: an "e" directly behind it would be read as part of the number.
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

class InstalledProgram : public testing::TestWithParam<InstallRow> {};

// An installed program's folders are written by nobody, root included; a build folder keeps
// its file beside the program.
TEST_P(InstalledProgram, KeepsItsSettingsOutOfItsFolders) {
    const InstallRow& r = GetParam();
    // The rows need root both to run as root and to switch to another user, so without it the
    // whole suite is skipped.
    if (!runningAsRoot()) GTEST_SKIP() << "needs root: root's run and a user's run";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path());
    // QTemporaryDir opens its folder to the owner alone. Without this the run as Nobody could not
    // execute the program and would give "<failed>".
    ASSERT_EQ(chmod(root.constData(), 0755), 0); // the user reaches the program
    const QByteArray bin = root + "/prefix/bin";
    // The share folder exists in each row; the file "installed" written into it below is what sets
    // an installed layout apart from a build folder.
    ASSERT_EQ(system(("mkdir -p " + bin + " " + root + "/prefix/share/voltaris").constData()), 0);
    if (r.layout == Layout::Installed)
        putFile(QFile::decodeName(root + "/prefix/share/voltaris/installed"));
    // Puts a settings file where a build folder would have it, to show that an installed program
    // is not drawn to it.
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

// BuildFolder and InstalledRunAsRoot differ in the marker file alone. Root could write beside the
// program in both, so the marker decides and not the right to write.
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

// An installed program (its folders are never its settings' place) in a folder of its own.
class InstalledCopy {
public:
    InstalledCopy() {
        const QByteArray bin = root() + "/prefix/bin";
        // The steps stop at the first failure. The result is stored because ASSERT macros cannot
        // be used in a constructor; the test asserts ready() instead.
        _ready =
            _dir.isValid() && chmod(root().constData(), 0755) == 0 &&
            system(("mkdir -p " + bin + " " + root() + "/prefix/share/voltaris").constData()) ==
                0 &&
            copyExecutable(VOLTARIS_SETTINGS_PATH_PROBE, bin + "/voltaris");
        putFile(QFile::decodeName(root() + "/prefix/share/voltaris/installed"));
    }
    bool ready() const { return _ready; }
    QByteArray root() const { return QFile::encodeName(_dir.path()); }
    QByteArray program() const { return root() + "/prefix/bin/voltaris"; }

private:
    // Removes the folder when the object goes, so the InstalledCopy has to outlive the program's
    // run.
    QTemporaryDir _dir;
    bool _ready = false;
};

enum class Variable { Unset, Relative, Absolute };
// None means no settings file at all: the program succeeds and prints nothing.
enum class Folder { InXdgConfigHome, InHomesConfig, InPasswordHomesConfig, None };

struct EnvRow {
    const char* name;
    Variable xdgConfigHome, home;
    Folder expect;
    // Rows that leave this out run as the user of the test and need no root.
    RunAs who = RunAs::Self;
};

// This environment with XDG_CONFIG_HOME and HOME as the row has them.
class Environment {
public:
    Environment(const EnvRow& r, const QByteArray& root) {
        // The equals sign is part of the comparison, 16 and 5 characters with it, so a variable
        // whose name merely begins with HOME is kept.
        for (char** v = environ; *v; ++v)
            if (strncmp(*v, "XDG_CONFIG_HOME=", 16) != 0 && strncmp(*v, "HOME=", 5) != 0)
                _texts.emplace_back(*v);
        add("XDG_CONFIG_HOME=", r.xdgConfigHome, "relative/dir", root + "/config");
        add("HOME=", r.home, "relative/home", root + "/home");
        // Pointers are taken once the list of texts is complete. Adding a text can move the
        // strings, and a short string keeps its characters inside itself, so earlier pointers
        // would dangle.
        for (std::string& t : _texts)
            _pointers.push_back(t.data());
        // execve finds the end of the environment by this null pointer.
        _pointers.push_back(nullptr);
    }
    // The pointers lead into _texts, so they are valid while this object lives.
    char** get() { return _pointers.data(); }

private:
    // Unset adds nothing, which leaves the variable absent and not merely empty.
    void add(const char* name, Variable v, const char* relative, const QByteArray& absolute) {
        if (v == Variable::Relative) _texts.push_back(std::string(name) + relative);
        if (v == Variable::Absolute) _texts.push_back(name + absolute.toStdString());
    }
    std::vector<std::string> _texts;
    std::vector<char*> _pointers;
};

// An unknown user or an entry without a home gives an empty string. The result is a copy, because
// getpwuid may reuse its storage at the next call.
std::string passwordHome(uid_t user) {
    const passwd* entry = getpwuid(user);
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

class SettingsFolder : public testing::TestWithParam<EnvRow> {};

// A relative XDG_CONFIG_HOME is ignored, a missing or relative HOME gives way to the password
// database, and without any folder there is no settings file: never a path below the current
// folder or at the root.
TEST_P(SettingsFolder, FollowsTheXdgRules) {
    const EnvRow& r = GetParam();
    // Two things can rule this row out: without root the child cannot change its user, and on some
    // machine the id may have an entry after all.
    if (r.who == RunAs::Unlisted && (!runningAsRoot() || getpwuid(unlisted)))
        GTEST_SKIP() << "needs root and a user id that the password database does not know";
    InstalledCopy copy;
    ASSERT_TRUE(copy.ready());
    Environment env(r, copy.root());
    const std::string path = outputOf(copy.program(), r.who, env.get());
    const std::string inConfig = "/voltaris/voltaris.ini";
    const std::string root = copy.root().toStdString();
    switch (r.expect) {
    case Folder::InXdgConfigHome:
        EXPECT_EQ(path, root + "/config" + inConfig);
        break;
    case Folder::InHomesConfig:
        EXPECT_EQ(path, root + "/home/.config" + inConfig);
        break;
    case Folder::InPasswordHomesConfig:
        // With an empty home the expected path would begin at the root, so the test stops here
        // instead of comparing with it.
        ASSERT_FALSE(passwordHome(getuid()).empty());
        EXPECT_EQ(path, passwordHome(getuid()) + "/.config" + inConfig);
        break;
    case Folder::None:
        // A child that failed cannot pass for this case, since outputOf adds its mark to the
        // output.
        EXPECT_EQ(path, "");
        break;
    }
}

// HomeUnset and NoHomeAnywhere have the same variables and differ in the user: the first falls
// back on the password database, the second finds no entry there.
INSTANTIATE_TEST_SUITE_P(
    Environments, SettingsFolder,
    testing::Values(
        EnvRow{"XdgAbsolute", Variable::Absolute, Variable::Absolute, Folder::InXdgConfigHome},
        EnvRow{"XdgRelative", Variable::Relative, Variable::Absolute, Folder::InHomesConfig},
        EnvRow{"HomeUnset", Variable::Unset, Variable::Unset, Folder::InPasswordHomesConfig},
        EnvRow{"HomeRelative", Variable::Relative, Variable::Relative,
               Folder::InPasswordHomesConfig},
        EnvRow{"NoHomeAnywhere", Variable::Unset, Variable::Unset, Folder::None, RunAs::Unlisted}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
