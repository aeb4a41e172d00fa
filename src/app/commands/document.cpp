// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/document.h"

#include "app/model/program.h"
#include "platform/kit/cpwindow.h"

#include <QFileInfo>

namespace {

// The scene is the one last marked saved (at start: the empty scene), with no drag open.
bool isSceneSaved(const Program& program) {
    // Without a history stack the scene counts as saved. An open drag counts as unsaved even if
    // the stack still stands at its saved state.
    const HistoryState& h = program.history;
    return !h.stack || (h.stack->isSaved() && !h.drag);
}

} // namespace

QString documentName(const Program& program) {
    const DocumentState& d = program.document;
    // The path wins over the title: a path ending in "lessons/dipole.txt" gives "dipole.txt".
    return d.path.isEmpty() ? d.title : QFileInfo(d.path).fileName();
}

bool hasUnsavedChanges(const Program& program) {
    const DocumentState& d = program.document;
    // A lesson emptied of its charges still has a change to lose; a new scene without charges has
    // none.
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
    // At most one of the two is kept, so a lesson from a file carries no example's title. Both are
    // set before the mark below, which leads to showDocument reading them.
    program.document.title = path.isEmpty() ? title : QString();
    // Marking the history's state tells showDocument.
    if (program.history.stack)
        program.history.stack->markSaved();
    else
        showDocument(program);
}
