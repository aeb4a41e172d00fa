// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/document.h"

#include "app/commands/commands.h"
#include "app/commands/history.h"
#include "app/commands/lesson_file.h"
#include "app/model/program.h"
#include "platform/kit/cpsave.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString question(const Program& program) {
    const QString name = documentName(program);
    if (name.isEmpty())
        return QCoreApplication::translate("Document", "Save the changes to the scene?");
    return QCoreApplication::translate("Document", "Save the changes to the lesson “%1”?")
        .arg(name);
}

// Qt's standard buttons, in the interface's language through qtbase's translations.
QMessageBox::StandardButton ask(Program& program) {
    CPWindow* window = program.window();
    QMessageBox box(QMessageBox::Warning, window ? window->caption() : QString(), question(program),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setDefaultButton(QMessageBox::Save);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

QString documentName(const Program& program) {
    const DocumentState& d = program.document;
    return d.path.isEmpty() ? d.title : QFileInfo(d.path).fileName();
}

bool hasUnsavedChanges(const Program& program) {
    const DocumentState& d = program.document;
    const bool isLesson = !d.path.isEmpty() || !d.title.isEmpty();
    return !isSceneSaved(program) && (isLesson || !program.charges.isEmpty());
}

void showDocument(Program& program) {
    CPWindow* window = program.window();
    if (!window) return;
    window->showDocument(documentName(program), hasUnsavedChanges(program)
                                                    ? CPWindow::Changes::Unsaved
                                                    : CPWindow::Changes::Saved);
}

void takeDocument(Program& program, const QString& path, const QString& title) {
    program.document.path = path;
    program.document.title = path.isEmpty() ? title : QString();
    markSceneSaved(program);
    showDocument(program);
}

Leave settleUnsavedChanges(Program& program) {
    if (!hasUnsavedChanges(program)) return Leave::GoOn;
    switch (ask(program)) {
    case QMessageBox::Save:
        return saveLesson(program) == CP::Saved::Yes ? Leave::GoOn : Leave::Stop;
    case QMessageBox::Discard:
        return Leave::GoOn;
    default:
        return Leave::Stop;
    }
}

void doExit(Program& program) {
    if (program.busy) {
        // The work reads the flag and stops; the question comes after it.
        program.document.exit = DocumentState::ExitWish::AfterWork;
        program.quit = true;
        return;
    }
    if (settleUnsavedChanges(program) == Leave::GoOn) program.quit = true;
}

void askAfterStoppedWork(Program& program) {
    DocumentState& d = program.document;
    if (d.exit != DocumentState::ExitWish::AfterWork || program.busy) return;
    d.exit = DocumentState::ExitWish::None;
    if (settleUnsavedChanges(program) == Leave::Stop) program.quit = false;
}
