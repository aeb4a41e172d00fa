// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/unsaved_changes.h"

#include "app/commands/commands.h"
#include "app/commands/document.h"
#include "app/commands/lesson_file.h"
#include "app/model/program.h"
#include "platform/kit/cppath.h"
#include "platform/kit/cpsave.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString question(const Program& program) {
    const QString name = documentName(program);
    // A scene without a document name gets a wording of its own instead of empty quotation marks.
    if (name.isEmpty())
        return QCoreApplication::translate("Document", "Save the changes to the scene?");
    return QCoreApplication::translate("Document", "Save the changes to the lesson “%1”?")
        .arg(name);
}

// Qt's standard buttons, in the interface's language through qtbase's translations.
QMessageBox::StandardButton ask(Program& program) {
    // The window may be null; the box then has no parent and an empty caption.
    CPWindow* window = program.window();
    QMessageBox box(QMessageBox::Warning, window ? window->caption() : QString(), question(program),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setDefaultButton(QMessageBox::Save);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

Leave settleUnsavedChanges(Program& program) {
    if (!hasUnsavedChanges(program)) return Leave::GoOn;
    // Closing the box with Escape counts as Cancel and so falls to the default, which stops.
    switch (ask(program)) {
    case QMessageBox::Save:
        // Only a completed save lets the caller go on; any other result keeps the scene and its
        // changes.
        return saveLesson(program) == CP::Saved::Yes ? Leave::GoOn : Leave::Stop;
    case QMessageBox::Discard:
        return Leave::GoOn;
    default:
        return Leave::Stop;
    }
}

void openLessonAsked(Program& program, const QString& path) {
    if (settleUnsavedChanges(program) == Leave::GoOn) openLessonFile(program, path);
}

void openExampleAsked(Program& program, const QString& path, const QString& title) {
    if (settleUnsavedChanges(program) == Leave::Stop) return;
    // The title is taken only once the lesson is shown, so a failed opening leaves the present
    // document's name alone. The empty path marks it as having no file.
    if (showLessonFile(program, path) == Opened::Yes) takeDocument(program, {}, title);
}

void doOpenLesson(Program& program) {
    // Asked before the file dialog. Cancelling that dialog afterwards opens nothing, so the scene
    // stays even if Discard was chosen.
    if (settleUnsavedChanges(program) == Leave::Stop) return;
    CPPath path;
    const QString title = QCoreApplication::translate("Lesson", "Open Lesson");
    if (path.openFileDialog(program.window(), title, lessonFileTypes()) == CPPath::cancelled)
        return;
    openLessonFile(program, path.str());
}

void doExit(Program& program) {
    // While work runs, the question has to wait: the wish is noted, and askAfterStoppedWork takes
    // it up when busy is false again.
    if (program.busy) {
        // The work reads the flag and stops; the question comes after it.
        program.document.exit = DocumentState::ExitWish::AfterWork;
        program.quit = true;
        return;
    }
    // Stop leaves the quit flag as it was, so the program runs on.
    if (settleUnsavedChanges(program) == Leave::GoOn) program.quit = true;
}

void askAfterStoppedWork(Program& program) {
    DocumentState& d = program.document;
    // Does nothing unless an Exit is waiting and the work has ended, so it may be called again and
    // again.
    if (d.exit != DocumentState::ExitWish::AfterWork || program.busy) return;
    // Taken back before the question, so one Exit asks only once, whatever the answer.
    d.exit = DocumentState::ExitWish::None;
    // The quit flag is still set from doExit, where it stopped the work; going on leaves it set,
    // and Stop clears it to keep the program running.
    if (settleUnsavedChanges(program) == Leave::Stop) program.quit = false;
}
