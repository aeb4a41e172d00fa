// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/menu_item_access.h"

#include "platform/kit/letter_menu.h"
#include "platform/kit/menu_letters.h"

#include <QAccessibleObject>
#include <QAction>
#include <QActionGroup>
#include <QPointer>

namespace platform {

namespace {

// Gives screen readers an accessible object for each plain item of a LetterMenu. Qt asks the
// installed factory, letterMenuItem, for an object's interface; it answers with a MenuItemAccess
// or with null, which leaves the object to Qt. The answers are read from the menu and the action
// at each query, with no copy kept, so a changed check mark has to be announced through
// tellCheckChange.
class MenuItemAccess : public QAccessibleObject, public QAccessibleActionInterface {
public:
    MenuItemAccess(LetterMenu* menu, QAction* item)
        : QAccessibleObject(item), _menu(menu), _item(item) {}

    // Qt may hold this object longer than the menu or the action lives. The QPointers then turn
    // null, and whatever reads the item tests this first.
    bool isValid() const override { return _menu && _item; }
    QWindow* window() const override { return _menu ? _menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(_menu.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // A checkable item is heard as a check box, or a radio button in an exclusive group: the
    // AT-SPI bridge does not pass a menu item's "checkable" on, so an unchecked option would
    // sound like a plain command.
    QAccessible::Role role() const override {
        if (!isValid() || !_item->isCheckable()) return QAccessible::MenuItem;
        const QActionGroup* group = _item->actionGroup();
        return group && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        // The geometry is in the menu's coordinates, while accessibility wants the screen's.
        const QRect r = _menu->actionGeometry(_item);
        return {_menu->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        // In a closed menu an item is invisible whatever its own flag says.
        s.invisible = !_menu->isVisible() || !_item->isVisible();
        s.focused = _menu->activeAction() == _item;
        s.disabled = !_item->isEnabled();
        s.checkable = _item->isCheckable();
        s.checked = _item->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return withoutMarks(_item->text());
        if (t == QAccessible::Accelerator) return accelerator();
        return {};
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: with two base classes the action part has another address than the
        // object, and a void pointer cannot adjust it later.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override {
        return isValid() && _item->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        // Tested anew, as the item may have been disabled or destroyed since its action names were
        // read.
        if (name == pressAction() && isValid() && _item->isEnabled()) _item->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString keys = accelerator();
        return name == pressAction() && !keys.isEmpty() ? QStringList{keys} : QStringList{};
    }

private:
    // The shortcut, or else the first letter that runs the item alone.
    QString accelerator() const {
        if (!isValid()) return {};
        if (!_item->shortcut().isEmpty()) return _item->shortcut().toString();
        // A shared letter only moves the selection, so it is passed over: with A and B marked, and
        // A also on another shown item, the answer is Alt+B.
        for (const QChar letter : markedLetters(_item->text()))
            if (_menu->itemsWithLetter(letter).size() == 1)
                return QKeySequence::mnemonic(QStringLiteral("&") + letter).toString();
        return {};
    }

    QPointer<LetterMenu> _menu;
    QPointer<QAction> _item;
};

// The items of a LetterMenu; separators and everything else stay Qt's.
QAccessibleInterface* letterMenuItem(const QString& className, QObject* object) {
    auto* item = qobject_cast<QAction*>(object);
    // Qt asks once for each class name up the object's inheritance, so a subclass of QAction is
    // answered when its base's turn comes.
    if (className != QLatin1String("QAction") || !item || item->isSeparator() || item->menu())
        return nullptr;
    // An action can sit in several widgets; the first LetterMenu counts. Qt takes ownership of the
    // new object.
    for (QObject* owner : item->associatedObjects())
        if (auto* menu = qobject_cast<LetterMenu*>(owner)) return new MenuItemAccess(menu, item);
    return nullptr;
}

} // namespace

void useMenuItemAccess() {
    // A local static is initialised once; the comma gives it a value, since installFactory returns
    // none.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(letterMenuItem), true);
}

void tellCheckChange(QAction& item) {
    QAccessible::State changed;
    // The bit says which state changed, not its new value, so it is true for unchecking too.
    // Listeners read the value from state(), so call this after the change.
    changed.checked = true;
    QAccessibleStateChangeEvent event(&item, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace platform
