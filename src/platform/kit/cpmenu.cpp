// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpmenu.h"

#include "platform/kit/letter_menu.h"
#include "platform/kit/menu_item_access.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>

// Builds a menu bar from a JSON resource and routes each chosen item to the handler registered for
// it. The constructor turns every popup into a menu and files each item's action under its numeric
// id. Registering a handler, changing a state and asking for one all look the action up by that
// id, and an id without an action is quietly ignored. Handlers can therefore be registered only
// once the constructor has run, and they are called only while a window is set, because they
// receive it by reference.
void CPMenuBase::addAction(int id, QAction* action) {
    _actions[id] = action;
}

QAction* CPMenuBase::action(int id) const {
    auto it = _actions.find(id);
    // The stored pointer is guarded, so an action that Qt has already deleted reads as null, just
    // like an unknown id.
    return it == _actions.end() ? nullptr : it->second.data();
}

void CPMenuBase::registerMenuItem(int id, Callback callback, GrayFlag grayFlag) {
    QAction* a = action(id);
    if (!a) return;
    // The action is also the connection's context, so the connection ends with it. A second
    // registration for the same id adds a handler and does not replace the first.
    QObject::connect(a, &QAction::triggered, a,
                     [this, id, callback = std::move(callback), grayFlag](bool) {
                         run(id, callback, grayFlag);
                     });
}

bool CPMenuBase::isEnabled(int id) const {
    const QAction* a = action(id);
    return a && a->isEnabled();
}

void CPMenuBase::run(int id, const Callback& callback, GrayFlag grayFlag) {
    QPointer<QAction> a = action(id);
    if (a && !a->isEnabled()) return;
    // A check mark is the handler's business, not the click's.
    if (a && a->isCheckable()) a->setChecked(!a->isChecked());
    // Tested after the mark is put back, so a click without a window still leaves the check mark
    // as it was.
    if (!_window) return;
    const bool gray = grayFlag == grayWhileRunning && a;
    if (gray) a->setEnabled(false);
    callback(*_window);
    // The item is enabled whatever the handler did to it. A handler that wants to leave its own
    // item grayed has to be registered with keepState.
    if (gray) a->setEnabled(true);
}

void CPMenuBase::setMenuItemState(int id, ItemState state) {
    QAction* a = action(id);
    if (!a) return;
    switch (state) {
    case checked:
        a->setCheckable(true);
        a->setChecked(true);
        break;
    case unchecked:
        // The item also stops being checkable, so run() has no mark to put back at the next click.
        a->setChecked(false);
        a->setCheckable(false);
        break;
    case grayed:
        a->setEnabled(false);
        break;
    case enabled:
        a->setEnabled(true);
        break;
    }
}

namespace {

QJsonArray loadMenuResource(const QString& name) {
    const QString path = CP::findResource(QStringLiteral("menu"), name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        CP::fatalError(QStringLiteral("CPMenu()"),
                       QStringLiteral("Menu resource '%1' not found.").arg(name));
    // Text that is not valid JSON gives an empty array, and so a bar without menus.
    return QJsonDocument::fromJson(file.readAll()).array();
}

// A text of the menu resource in the interface's language; the shortcuts are not translated.
QString translated(const QJsonValue& text) {
    return QCoreApplication::translate("Menu", text.toString().toUtf8().constData());
}
QString translated(const QString& text) {
    return QCoreApplication::translate("Menu", text.toUtf8().constData());
}

} // namespace

CPMenu::CPMenu(const CPResourceId& name) : _bar(new QMenuBar) {
    // Screen readers hear the items' texts without their marks.
    platform::useMenuItemAccess();
    for (const QJsonValue popupValue : loadMenuResource(name.name)) {
        const QJsonObject popup = popupValue.toObject();
        auto* menu =
            new platform::LetterMenu(translated(popup.value(QStringLiteral("text"))), _bar);
        _bar->addMenu(menu);
        for (const QJsonValue itemValue : popup.value(QStringLiteral("items")).toArray()) {
            const QJsonObject item = itemValue.toObject();
            if (item.value(QStringLiteral("separator")).toBool()) {
                menu->addSeparator();
                continue;
            }
            // "Save\tCtrl+S" gives "Save", which is translated, and "Ctrl+S", which is not.
            // Without a tab there is one part and no shortcut.
            const QStringList parts = item.value(QStringLiteral("text")).toString().split('\t');
            QAction* a = menu->addAction(translated(parts.value(0)));
            if (parts.size() > 1) a->setShortcut(QKeySequence(parts.value(1)));
            if (item.value(QStringLiteral("state")).toString() == QLatin1String("grayed"))
                a->setEnabled(false);
            // A missing id counts as 0, and of several items with the same id the last one keeps
            // the entry.
            addAction(item.value(QStringLiteral("id")).toInt(), a);
        }
    }
}

CPMenu::~CPMenu() {
    // A window that took the bar over is its parent and deletes it, and the guarded pointer is
    // then null. Only a bar without a parent is deleted here.
    if (_bar && !_bar->parent()) delete _bar;
}
