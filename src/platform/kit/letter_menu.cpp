// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/letter_menu.h"

#include "platform/kit/menu_letters.h"

#include <QKeyEvent>

namespace platform {

namespace {

// The modifiers a letter may come with in an open menu, as Qt takes them.
bool isLetterKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    return event.text().size() == 1 &&
           (m == Qt::NoModifier || m == Qt::ShiftModifier || m == Qt::AltModifier);
}

// The item after the selected one among these, wrapping; the first when none of them is selected.
QAction* nextAfter(const QList<QAction*>& items, QAction* selected) {
    return items.at((items.indexOf(selected) + 1) % items.size());
}

} // namespace

LetterMenu::LetterMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

QList<QAction*> LetterMenu::itemsWithLetter(QChar letter) const {
    const QChar folded = letter.toCaseFolded();
    QList<QAction*> items;
    for (QAction* a : actions())
        if (a->isVisible() && markedLetters(a->text()).contains(folded)) items.append(a);
    return items;
}

void LetterMenu::keyPressEvent(QKeyEvent* event) {
    if (isLetterKey(*event) && chooseByLetter(event->text().at(0)) == LetterUse::used) {
        event->accept();
        return;
    }
    QMenu::keyPressEvent(event);
}

LetterMenu::LetterUse LetterMenu::chooseByLetter(QChar letter) {
    const QList<QAction*> items = itemsWithLetter(letter);
    if (items.isEmpty()) return LetterUse::none;
    QList<QAction*> choosable;
    for (QAction* a : items)
        if (a->isEnabled()) choosable.append(a);
    if (choosable.isEmpty()) return LetterUse::used;
    if (items.size() == 1)
        runItem(items.front());
    else
        setActiveAction(nextAfter(choosable, activeAction()));
    return LetterUse::used;
}

// Runs the item as Return on it does: the menus close, then it is triggered.
void LetterMenu::runItem(QAction* item) {
    setActiveAction(item);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QMenu::keyPressEvent(&enter);
}

} // namespace platform
