// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/recovery.h"

#include "app/commands/document.h"
#include "app/commands/lesson_file.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "core/abandoned_lock.h"
#include "core/config_home.h"
#include "core/recovery_file.h"
#include "core/safe_save.h"
#include "core/scene_limits.h"
#include "core/small_file.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

struct Recovery {
    Q_DECLARE_TR_FUNCTIONS(Recovery)
};

using Clock = std::chrono::steady_clock;

// A lock file killed while being made is broken a second later, as the settings file's.
constexpr std::chrono::milliseconds abandonedLockAge{1000};

QString recoveryFolder() {
    const QString state = core::currentStateHome();
    return state.isEmpty() ? QString() : QDir(state).filePath(QStringLiteral("voltaris"));
}

RecoveredScene shownScene(const Program& program) {
    return {currentScene(program), program.modus == Modus::grain ? core::ProbeDisplay::grains
                                                                 : core::ProbeDisplay::arrows};
}

// The lock of a file, taken when no running program holds it.
std::unique_ptr<QLockFile> lockOf(const QString& file) {
    const QString lockPath = core::recoveryLockPath(file);
    if (core::clearAbandonedLock(lockPath, abandonedLockAge) == core::LockPlace::NotAFile)
        return nullptr;
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Held as long as its program runs, however long: only a program that ended leaves it.
    lock->setStaleLockTime(0);
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

// The newest file of a program that no longer runs, under its lock now ours.
struct Orphan {
    QString file;
    std::unique_ptr<QLockFile> lock;
};

std::optional<Orphan> newestOrphan(const QString& folder) {
    const QFileInfoList files =
        QDir(folder).entryInfoList({core::recoveryFilePattern()}, QDir::Files, QDir::Time);
    for (const QFileInfo& each : files) {
        if (std::unique_ptr<QLockFile> lock = lockOf(each.filePath()))
            return Orphan{each.filePath(), std::move(lock)};
    }
    return std::nullopt;
}

// The locks of programs that ended before their first change left no file: taken and so removed.
void sweepLeftLocks(const QString& folder) {
    const QString pattern = core::recoveryLockPath(core::recoveryFilePattern());
    for (const QFileInfo& each : QDir(folder).entryInfoList({pattern}, QDir::Files)) {
        const QString file = each.filePath().chopped(core::recoveryLockPath({}).size());
        if (QFileInfo::exists(file)) continue;
        if (const std::unique_ptr<QLockFile> lock = lockOf(file)) lock->unlock();
    }
}

// Closed without an answer, the file waits for the next start.
enum class Answer { restore, discard, later };

QString question(const QString& from) {
    if (from.isEmpty())
        return Recovery::tr("Voltaris closed unexpectedly. Restore the unsaved scene?");
    return Recovery::tr("Voltaris closed unexpectedly. Restore the scene from “%1”?")
        .arg(QFileInfo(from).fileName());
}

Answer ask(Program& program, const QString& from) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    question(from), QMessageBox::Discard, program.window());
    QPushButton* restore = box.addButton(Recovery::tr("&Restore"), QMessageBox::AcceptRole);
    box.setDefaultButton(restore);
    box.exec();
    if (box.clickedButton() == restore) return Answer::restore;
    return box.clickedButton() == box.button(QMessageBox::Discard) ? Answer::discard
                                                                   : Answer::later;
}

bool save(RecoveryState& state, const RecoveredScene& scene, const QString& from) {
    const core::Lesson lesson{scene.scene, scene.display};
    if (!core::saveFileAtomically(state.file, core::recoveryJson(lesson, from))) return false;
    state.written = scene;
    return true;
}

void removeFile(RecoveryState& state) {
    QFile::remove(state.file);
    state.written.reset();
}

// Restore shows the orphan's scene and keeps it in this program's file at once; Restore and
// Discard remove the orphan. A file that is not a lesson is removed unasked.
void offer(Program& program, Orphan orphan) {
    const core::RecoveryRead read =
        core::parseRecovery(core::readSmallFile(orphan.file, core::maxLessonBytes));
    const Answer answer = read.read.lesson ? ask(program, read.from) : Answer::discard;
    if (answer == Answer::restore) {
        showLesson(*read.read.lesson, program);
        // The lesson it came from, with the changes not in its file: Save Lesson writes there.
        program.document.path = read.from;
        showDocument(program);
        save(program.recovery, shownScene(program), program.document.path);
    }
    if (answer != Answer::later) QFile::remove(orphan.file);
    orphan.lock->unlock();
}

// An event for the main loop's wait at that time, unless one is on its way; the pass that follows
// looks at the time. The window ends the timer if it goes first.
void wakeAt(Program& program, Clock::time_point when, Clock::time_point now) {
    RecoveryState& state = program.recovery;
    if (state.wake || !program.window()) return;
    state.wake = true;
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(when - now), Qt::PreciseTimer,
                       program.window(), [&state] { state.wake = false; });
}

} // namespace

void startRecovery(Program& program) {
    RecoveryState& state = program.recovery;
    const QString folder = recoveryFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) return;
    state.start = shownScene(program);
    const QString own = QDir(folder).filePath(core::recoveryFileName(
        QCoreApplication::applicationPid(), QDateTime::currentMSecsSinceEpoch()));
    state.lock = lockOf(own);
    if (!state.lock) return;
    state.file = own;
    sweepLeftLocks(folder);
    if (std::optional<Orphan> orphan = newestOrphan(folder)) offer(program, std::move(*orphan));
}

void recoveryPass(Program& program, Recomputed recomputed) {
    RecoveryState& state = program.recovery;
    if (state.file.isEmpty()) return;
    const Clock::time_point now = Clock::now();
    if (recomputed == Recomputed::yes) {
        state.due = now + recoveryDelay;
        return wakeAt(program, *state.due, now);
    }
    if (!state.due || program.busy) return;
    if (now < *state.due) return wakeAt(program, *state.due, now);
    state.due.reset();
    const RecoveredScene shown = shownScene(program);
    if (shown == state.start)
        removeFile(state);
    else if (shown != state.written)
        save(state, shown, program.document.path); // a failed save is tried again later
}

void endRecovery(Program& program) {
    RecoveryState& state = program.recovery;
    if (state.file.isEmpty()) return;
    removeFile(state);
    state.lock.reset(); // removes the lock file
    state.file.clear();
}
