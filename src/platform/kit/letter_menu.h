// SPDX-License-Identifier: GPL-3.0-or-later
// A popup of the menu bar in which every letter an item marks with '&' is that item's, not only
// its first. A letter that one item has runs it; a letter that several share moves the selection
// among them, and Return runs the selected one. A grayed item is never run by its letter.
#pragma once

#include <QList>
#include <QMenu>

namespace platform {

class LetterMenu : public QMenu {
    Q_OBJECT
public:
    explicit LetterMenu(const QString& title, QWidget* parent = nullptr);

    // The shown items that have this letter, grayed or not, in the menu's order.
    QList<QAction*> itemsWithLetter(QChar letter) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class LetterUse { none, used };
    LetterUse chooseByLetter(QChar letter);
    void runItem(QAction* item);
};

} // namespace platform
