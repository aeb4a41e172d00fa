// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu, built from a menu resource, with command callbacks and item states.
//
// A menu resource is a JSON array of popups: {"text": "&File", "items": [{"id": 113, "text":
// "Export...", "state": "grayed"}, {"separator": true}, ...]}. A tab in an item's text separates
// the shortcut, which also becomes the action's key sequence. The texts are translated in the
// context "Menu"; the shortcuts are not. Every letter an item's text marks
// with '&' chooses it in its open menu (platform/kit/letter_menu.h). A {"place": "name"} entry
// is where the program adds items of its own (CPMenu::addMenuItem). An item {"id": 140, "text":
// "Open &Recent", "submenu": true} opens a submenu that the program fills (CPMenu::submenu); its
// callback runs each time the submenu is about to show.
#pragma once

#include "platform/kit/cp.h"

#include <QPointer>
#include <functional>
#include <initializer_list>
#include <map>
#include <type_traits>

class QAction;
class QMenu;
#include <QMenuBar>
class CPWindow;

// An item's id, the number the menu resource gives it: an int, or a value of the program's own
// enumeration of its items.
struct CPItemId {
    int value;
    constexpr CPItemId(int id) : value(id) {}
    template <class Id>
    requires std::is_enum_v<Id>
    constexpr CPItemId(Id id) : value(int(id)) {}
};

class CPMenuBase {
public:
    enum ItemState { checked, unchecked, grayed, enabled };
    // Whether the kit grays an item while its handler runs (1), or leaves its state to the
    // handler (0).
    enum GrayFlag { keepState = 0, grayWhileRunning = 1 };

    // A command handler: one that takes nothing, or one that takes the main window.
    class Callback {
    public:
        template <class F>
        requires std::is_invocable_v<F&, CPWindow&> Callback(F f) : _run(std::move(f)) {}
        template <class F>
        requires(std::is_invocable_v<F&> && !std::is_invocable_v<F&, CPWindow&>) Callback(F f)
            : _run([f = std::move(f)](CPWindow&) mutable { f(); }) {}
        void operator()(CPWindow& w) const { _run(w); }

    private:
        std::function<void(CPWindow&)> _run;
    };

    virtual ~CPMenuBase() = default;

    // grayWhileRunning grays the item while its handler runs and enables it afterwards. A grayed
    // item does nothing when chosen. A submenu's handler runs when the submenu is about to show.
    void registerMenuItem(CPItemId id, Callback callback, GrayFlag grayFlag);
    // checked and unchecked set the item's mark and make it checkable for good, so that it reads
    // as an option even when off; grayed and enabled leave the mark as it is. A click never moves
    // a mark: the handler sets it.
    void setMenuItemState(CPItemId id, ItemState state);
    // Makes these items checkable, at most one of them checked: checking one unchecks the others.
    void makeRadioGroup(std::initializer_list<CPItemId> ids);
    // Whether the item can be chosen (it exists and is not grayed).
    bool isEnabled(CPItemId id) const;

    QAction* action(CPItemId id) const;
    void setWindow(CPWindow* window) { _window = window; }

protected:
    void addAction(CPItemId id, QAction* action);

private:
    void run(int id, const Callback& callback, GrayFlag grayFlag);
    void setMark(int id, QAction& action, ItemState mark);
    void takeMarks();
    void restoreMarks();

    std::map<int, QPointer<QAction>> _actions;
    // The marks of the checkable items as the program set them.
    std::map<int, ItemState> _marks;
    CPWindow* _window = nullptr;
};

class CPMenu : public CPMenuBase {
public:
    explicit CPMenu(const CPResourceId& name);
    ~CPMenu() override;
    CPMenu(const CPMenu&) = delete;
    CPMenu& operator=(const CPMenu&) = delete;

    // The menu bar; a window that shows it takes it over.
    QMenuBar* menuBar() const { return _bar; }
    // Adds an item at a place the resource names, after the items added there before. Its text
    // is read as a resource item's: translated in the context "Menu", a shortcut after a tab.
    void addMenuItem(const QString& place, CPItemId id, const char* text);
    // The submenu of a {"submenu": true} item, which the program fills: its items are the
    // program's own actions. Null for an id without one.
    QMenu* submenu(CPItemId id) const;

private:
    // Where a place's items go: before the entry that follows it, or at its popup's end.
    struct Place {
        QPointer<QMenu> menu;
        QPointer<QAction> before;
    };

    QPointer<QMenuBar> _bar;
    std::map<QString, Place> _places;
};
