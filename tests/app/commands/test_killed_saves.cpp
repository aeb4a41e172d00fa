// SPDX-License-Identifier: GPL-3.0-or-later
// Save Lesson As and Print to PDF in the window, killed with SIGKILL in the middle of the save:
// while the bytes are written, while they are synced, and as the file is put in place. The old
// file stays byte for byte, and nothing is left beside it. The window runs in a child process
// (tests/support/window_save_child.cpp), stopped by ptrace at the exact system call.
#include "support/named_rows.h"
#include "support/traced_child.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <sys/syscall.h>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

enum class Save { LessonAs, PrintToPdf };
enum class KillAt { Nowhere, Writing, Syncing, PuttingInPlace };

struct KillRow {
    const char* name;
    Save save;
    KillAt at;
};

bool isWrite(unsigned long long call) {
    return call == SYS_write || call == SYS_pwrite64 || call == SYS_writev || call == SYS_pwritev;
}

bool isSync(unsigned long long call) {
    return call == SYS_fsync || call == SYS_fdatasync;
}

bool isLinkOrRename(unsigned long long call) {
#ifdef SYS_rename
    if (call == SYS_rename || call == SYS_link) return true;
#endif
    return call == SYS_linkat || call == SYS_renameat || call == SYS_renameat2;
}

// The file a thread's descriptor is open on lies in the folder (named or not yet).
bool openInFolder(const SyscallEntry& call, const QByteArray& folder) {
    const QByteArray fd =
        "/proc/" + QByteArray::number(call.thread) + "/fd/" + QByteArray::number(call.args[0]);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(fd.constData(), target, sizeof target - 1);
    return length > 0 && QByteArray(target, length).startsWith(folder + '/');
}

// Where the child dies: the first write or sync of a file in the output's folder, or the first
// link or rename after such a write.
class KillPoint {
public:
    KillPoint(KillAt at, QByteArray folder) : _at(at), _folder(std::move(folder)) {}
    bool operator()(const SyscallEntry& call) {
        if (_at == KillAt::Nowhere) return false;
        if (_at == KillAt::PuttingInPlace) {
            if (_written && isLinkOrRename(call.number)) return true;
            if (isWrite(call.number) && openInFolder(call, _folder)) _written = true;
            return false;
        }
        const bool kind = _at == KillAt::Writing ? isWrite(call.number) : isSync(call.number);
        return kind && openInFolder(call, _folder);
    }

private:
    KillAt _at;
    QByteArray _folder;
    bool _written = false;
};

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

std::vector<std::string> offscreenEnvironment(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    // LeakSanitizer cannot run under ptrace: a sanitizer build's child would fail at exit.
    const QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", (asan.isEmpty() ? asan : asan + ':') + "detect_leaks=0");
    std::vector<std::string> vars;
    for (const QString& var : env.toStringList())
        vars.push_back(QFile::encodeName(var).toStdString());
    return vars;
}

class KilledSave : public ::testing::TestWithParam<KillRow> {
protected:
    QTemporaryDir _home, _out;
};

constexpr char lesson[] = R"({"version": 1,
    "charges": [{"q": 1000, "x": 30.5, "y": 50.25}, {"q": -2500, "x": 70, "y": 40}],
    "probes": [{"x": 12.5, "y": 80}], "grid": {"shown": true, "size": 6}, "display": "arrows"})";

TEST_P(KilledSave, LeavesTheOldFileAndNothingBesideIt) {
    const KillRow& r = GetParam();
    const QString lessonFile = _home.filePath("shown.voltaris");
    ASSERT_TRUE(put(lessonFile, lesson));
    const QString output = _out.filePath(r.save == Save::LessonAs ? "old.voltaris" : "old.pdf");
    const QByteArray old = "the old file, which a killed save must leave as it is\n";
    ASSERT_TRUE(put(output, old));
    const auto all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    const QStringList before = QDir(_out.path()).entryList(all);

    const QByteArray folder = QFile::encodeName(QFileInfo(_out.path()).canonicalFilePath());
    const ChildRun run = runAndKillAt(
        {VOLTARIS_WINDOW_SAVE_CHILD, r.save == Save::LessonAs ? "lesson" : "pdf",
         QFile::encodeName(_home.filePath("voltaris.ini")).toStdString(),
         QFile::encodeName(lessonFile).toStdString(), QFile::encodeName(output).toStdString()},
        offscreenEnvironment(_home.path()), KillPoint(r.at, folder));

    EXPECT_EQ(QDir(_out.path()).entryList(all), before);
    if (r.at == KillAt::Nowhere) {
        ASSERT_EQ(run.end, ChildEnd::Exited);
        EXPECT_EQ(run.status, 0);
        const QByteArray saved = bytesOf(output);
        EXPECT_TRUE(saved.startsWith(r.save == Save::LessonAs ? "{" : "%PDF-"))
            << saved.left(40).toStdString();
        EXPECT_TRUE(saved.contains(r.save == Save::LessonAs ? "-2500" : "%%EOF"));
    } else {
        EXPECT_EQ(run.end, ChildEnd::KilledThere) << "ended as " << int(run.end);
        EXPECT_EQ(bytesOf(output), old);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, KilledSave,
    ::testing::Values(
        KillRow{"save_lesson_as_to_the_end", Save::LessonAs, KillAt::Nowhere},
        KillRow{"save_lesson_as_writing", Save::LessonAs, KillAt::Writing},
        KillRow{"save_lesson_as_syncing", Save::LessonAs, KillAt::Syncing},
        KillRow{"save_lesson_as_putting_in_place", Save::LessonAs, KillAt::PuttingInPlace},
        KillRow{"print_to_pdf_to_the_end", Save::PrintToPdf, KillAt::Nowhere},
        KillRow{"print_to_pdf_writing", Save::PrintToPdf, KillAt::Writing},
        KillRow{"print_to_pdf_syncing", Save::PrintToPdf, KillAt::Syncing},
        KillRow{"print_to_pdf_putting_in_place", Save::PrintToPdf, KillAt::PuttingInPlace}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
