// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpmenu.h"

#include "platform/kit/letter_menu.h"
#include "platform/kit/menu_item_access.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <utility>

void CPMenuBase::addAction(CPItemId id, QAction* action) {
    _actions[id.value] = action;
}

QAction* CPMenuBase::action(CPItemId id) const {
    auto it = _actions.find(id.value);
    return it == _actions.end() ? nullptr : it->second.data();
}

void CPMenuBase::registerMenuItem(CPItemId id, Callback callback, GrayFlag grayFlag) {
    QAction* a = action(id);
    if (!a) return;
    if (auto* sub = a->menu<QMenu*>()) {
        QObject::connect(sub, &QMenu::aboutToShow, a, [this, id, callback = std::move(callback)] {
            run(id.value, callback, keepState);
        });
        return;
    }
    QObject::connect(a, &QAction::triggered, a,
                     [this, id, callback = std::move(callback), grayFlag](bool) {
                         run(id.value, callback, grayFlag);
                     });
}

bool CPMenuBase::isEnabled(CPItemId id) const {
    const QAction* a = action(id);
    return a && a->isEnabled();
}

void CPMenuBase::run(int id, const Callback& callback, GrayFlag grayFlag) {
    QPointer<QAction> a = action(id);
    if (a && !a->isEnabled()) return;
    // A check mark is the handler's business, not the click's.
    restoreMarks();
    if (!_window) return;
    const bool gray = grayFlag == grayWhileRunning && a;
    if (gray) a->setEnabled(false);
    callback(*_window);
    if (gray) a->setEnabled(true);
}

void CPMenuBase::setMenuItemState(CPItemId id, ItemState state) {
    QAction* a = action(id);
    if (!a) return;
    switch (state) {
    case checked:
    case unchecked:
        setMark(id.value, *a, state);
        break;
    case grayed:
        a->setEnabled(false);
        break;
    case enabled:
        a->setEnabled(true);
        break;
    }
}

void CPMenuBase::makeRadioGroup(std::initializer_list<CPItemId> ids) {
    QActionGroup* group = nullptr;
    for (const CPItemId id : ids) {
        QAction* a = action(id);
        if (!a) continue;
        // Exclusive; it goes with the popup, after the items it holds.
        if (!group) group = new QActionGroup(a->parent() ? a->parent() : a);
        group->addAction(a);
        setMark(id.value, *a, a->isChecked() ? checked : unchecked);
    }
}

void CPMenuBase::setMark(int id, QAction& action, ItemState mark) {
    _marks.try_emplace(id, action.isChecked() ? checked : unchecked);
    action.setCheckable(true);
    action.setChecked(mark == checked);
    takeMarks();
}

// The marks as the items show them (a radio group moves its other items' marks); each change is
// told to screen readers.
void CPMenuBase::takeMarks() {
    for (auto& [id, mark] : _marks) {
        QAction* a = action(id);
        if (!a) continue;
        const ItemState shown = a->isChecked() ? checked : unchecked;
        if (shown == mark) continue;
        mark = shown;
        platform::tellCheckChange(*a);
    }
}

// Puts back the marks a click moved. The unchecked ones first, so that a radio group's checked
// item, set last, unchecks nothing the program set.
void CPMenuBase::restoreMarks() {
    for (const ItemState pass : {unchecked, checked})
        for (const auto& [id, mark] : _marks)
            if (QAction* a = action(id); a && mark == pass) a->setChecked(mark == checked);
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

// An item of the resource's form: its text translated, a shortcut after a tab.
QAction* newItem(QMenu& menu, QAction* before, const QString& text) {
    const QStringList parts = text.split('\t');
    auto* a = new QAction(translated(parts.value(0)), &menu);
    if (parts.size() > 1) a->setShortcut(QKeySequence(parts.value(1)));
    menu.insertAction(before, a);
    return a;
}

// A submenu item: its text translated, its letters chosen as in any popup.
QAction* newSubmenu(QMenu& menu, const QString& text) {
    auto* sub = new platform::LetterMenu(translated(text.split('\t').value(0)), &menu);
    return menu.addMenu(sub);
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
        QStringList open; // places that wait for the entry after them
        for (const QJsonValue itemValue : popup.value(QStringLiteral("items")).toArray()) {
            const QJsonObject item = itemValue.toObject();
            if (const QJsonValue place = item.value(QStringLiteral("place")); place.isString()) {
                open << place.toString();
                continue;
            }
            QAction* a = nullptr;
            if (item.value(QStringLiteral("separator")).toBool()) {
                a = menu->addSeparator();
            } else {
                const QString text = item.value(QStringLiteral("text")).toString();
                a = item.value(QStringLiteral("submenu")).toBool() ? newSubmenu(*menu, text)
                                                                   : newItem(*menu, nullptr, text);
                if (item.value(QStringLiteral("state")).toString() == QLatin1String("grayed"))
                    a->setEnabled(false);
                addAction(item.value(QStringLiteral("id")).toInt(), a);
            }
            for (const QString& place : std::exchange(open, {}))
                _places[place] = {menu, a};
        }
        for (const QString& place : open)
            _places[place] = {menu, nullptr};
    }
}

CPMenu::~CPMenu() {
    // A window that took the bar over is its parent and deletes it, and the guarded pointer is
    // then null. Only a bar without a parent is deleted here.
    if (_bar && !_bar->parent()) delete _bar;
}

void CPMenu::addMenuItem(const QString& place, CPItemId id, const char* text) {
    const auto it = _places.find(place);
    if (it == _places.end() || !it->second.menu)
        CP::fatalError(QStringLiteral("CPMenu::addMenuItem()"),
                       QStringLiteral("The menu has no place '%1'.").arg(place));
    addAction(id, newItem(*it->second.menu, it->second.before, QString::fromUtf8(text)));
}

QMenu* CPMenu::submenu(CPItemId id) const {
    const QAction* a = action(id);
    return a ? a->menu<QMenu*>() : nullptr;
}
