// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/canvas_access.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Builds the accessibility interfaces Qt asks for on a canvas widget and sends the events that
// keep screen readers current. canvasAccess makes one ViewAccess for a view, which makes and
// registers a ChildAccess for an item when that child is first needed. Neither keeps a copy of
// names or places: they read the AccessibleCanvas at each query, so the view must store its new
// state before it calls a tell function. The tell functions find the ViewAccess through Qt and
// raise events on it, its children or the widget. Before Qt 6.8 a notice follows the items as last
// child and carries announcements.
constexpr bool ownNotice = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// A child of the view's interface: an item by its place in the list, or the notice.
class ChildAccess : public QAccessibleInterface {
public:
    enum class Kind { Item, Notice };
    // The index has no meaning for the notice, which is made with 0.
    ChildAccess(QWidget* view, const AccessibleCanvas* canvas, Kind kind, std::size_t index)
        : _view(view), _canvas(canvas), _kind(kind), _index(index) {}

    // Checked against the list as it is now: an interface for item 4 turns invalid as soon as the
    // list holds four items or fewer.
    bool isValid() const override {
        return _view && (_kind == Kind::Notice || _index < _canvas->items().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return _view ? _view->window()->windowHandle() : nullptr; }
    // Looked up through Qt at each call, so no pointer to the view's interface is kept that could
    // outlive it.
    QAccessibleInterface* parent() const override {
        return _view ? QAccessible::queryAccessibleInterface(_view.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return _kind == Kind::Notice ? _canvas->announcement() : _canvas->items()[_index].name;
    }
    QAccessible::Role role() const override {
        return _kind == Kind::Notice ? QAccessible::Notification : QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        if (_kind == Kind::Notice) {
            s.readOnly = true;
            return s;
        }
        s.focusable = s.selectable = true;
        // With no focused item the optional is empty and equals no index, so the comparison is
        // false for every item.
        const bool focused = _canvas->focusedItem() == _index;
        s.selected = focused;
        // Selection stays while the keyboard is elsewhere; focus needs the view to have it too.
        s.focused = focused && _view->hasFocus();
        return s;
    }
    // The item's square on the screen; the notice covers nothing.
    QRect rect() const override {
        if (!isValid() || _kind == Kind::Notice) return {};
        return _canvas->itemArea(_index);
    }
    std::size_t index() const { return _index; }

private:
    // Becomes null when the widget is destroyed. _canvas is a plain pointer to the same object, so
    // _view is tested before _canvas is followed.
    QPointer<QWidget> _view;
    const AccessibleCanvas* _canvas;
    Kind _kind;
    std::size_t _index;
};

// The view: a canvas whose children are its items and the notice.
class ViewAccess : public QAccessibleWidget {
public:
    ViewAccess(QWidget* view, const AccessibleCanvas* canvas)
        : QAccessibleWidget(view, QAccessible::Canvas), _canvas(canvas) {}
    // The children are registered with Qt, which holds them by id, so they are deleted through
    // those ids. An id of 0 means that the notice was never made.
    ~ViewAccess() override {
        for (QAccessible::Id id : _items)
            QAccessible::deleteAccessibleInterface(id);
        if (_notice) QAccessible::deleteAccessibleInterface(_notice);
    }

    const AccessibleCanvas* view() const { return _canvas; }
    int childCount() const override { return int(view()->items().size()) + (ownNotice ? 1 : 0); }
    // Items come first, then the notice. With three items, 0 to 2 are items and 3 is the notice,
    // or null where ownNotice is false.
    QAccessibleInterface* child(int index) const override {
        const std::size_t n = view()->items().size();
        if (index < 0) return nullptr;
        if (std::size_t(index) < n) return item(std::size_t(index));
        return ownNotice && std::size_t(index) == n ? notice() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* c = dynamic_cast<const ChildAccess*>(child);
        // A child of another view can have an index that fits here too, so the parent must match
        // before the index is used.
        if (!c || c->parent() != this) return -1;
        if (c == _noticeAccess) return ownNotice ? int(view()->items().size()) : -1;
        return c->index() < view()->items().size() ? int(c->index()) : -1;
    }
    QAccessibleInterface* focusChild() const override {
        const std::optional<std::size_t> f = view()->focusedItem();
        return f && widget()->hasFocus() ? item(*f) : nullptr;
    }
    // Where squares overlap, the item earlier in the list wins. The notice is not searched, having
    // no area.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < int(view()->items().size()); ++i)
            if (item(std::size_t(i))->rect().contains(x, y)) return item(std::size_t(i));
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return view()->valueText();
        return QAccessibleWidget::text(t);
    }

    // Fills the list up to the index without gaps, so that a place in _items is also the item's
    // index. With two interfaces known, item(4) makes those for 2, 3 and 4.
    QAccessibleInterface* item(std::size_t index) const {
        while (_items.size() <= index)
            _items.push_back(QAccessible::registerAccessibleInterface(
                new ChildAccess(widget(), _canvas, ChildAccess::Kind::Item, _items.size())));
        return QAccessible::accessibleInterface(_items[index]);
    }
    QAccessibleInterface* notice() const {
        if (!_notice) {
            _noticeAccess = new ChildAccess(widget(), _canvas, ChildAccess::Kind::Notice, 0);
            _notice = QAccessible::registerAccessibleInterface(_noticeAccess);
        }
        return _noticeAccess;
    }
    // The interfaces of items gone, after the clients heard of it.
    void forgetFrom(std::size_t count) {
        // Taken from the back, so the interfaces that stay keep their places. Pointers to the
        // removed ones are dead afterwards.
        while (_items.size() > count) {
            QAccessible::deleteAccessibleInterface(_items.back());
            _items.pop_back();
        }
    }

private:
    const AccessibleCanvas* _canvas;
    // Mutable because Qt's const queries make the children on demand.
    mutable std::vector<QAccessible::Id> _items;
    mutable QAccessible::Id _notice = 0;
    mutable ChildAccess* _noticeAccess = nullptr;
};

ViewAccess* accessOf(QWidget& view) {
    return dynamic_cast<ViewAccess*>(QAccessible::queryAccessibleInterface(&view));
}

void tell(QAccessibleInterface* iface, QAccessible::Event type) {
    if (!iface) return;
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// Asked for each class of the object's, the most derived first.
QAccessibleInterface* canvasAccess(const QString&, QObject* object) {
    // The widget and the AccessibleCanvas are two bases of one object, hence the two casts. Null
    // leaves the object to Qt's other interfaces.
    auto* view = qobject_cast<QWidget*>(object);
    const auto* canvas = dynamic_cast<const AccessibleCanvas*>(object);
    return view && canvas ? new ViewAccess(view, canvas) : nullptr;
}

// Called when the view already holds the new list. From 5 items to 3, items 3 and 4 are told as
// destroyed and then forgotten; from 2 to 4, items 2 and 3 are told as created.
void tellItemsChanged(QWidget& view, std::size_t before, std::size_t now) {
    ViewAccess* access = accessOf(view);
    if (!access) return;
    // The events need living interfaces, so forgetFrom runs only after this loop.
    for (std::size_t i = now; i < before; ++i)
        tell(access->item(i), QAccessible::ObjectDestroyed);
    access->forgetFrom(now);
    for (std::size_t i = before; i < now; ++i)
        tell(access->item(i), QAccessible::ObjectCreated);
}

void tellItemRenamed(QWidget& view, std::size_t index) {
    if (ViewAccess* access = accessOf(view)) tell(access->item(index), QAccessible::NameChanged);
}

// Silent while the view lacks the keyboard. With no focused item, the focus is told on the canvas
// itself.
void tellFocus(QWidget& view, std::optional<std::size_t> focused) {
    ViewAccess* access = accessOf(view);
    if (!access || !view.hasFocus()) return;
    if (focused)
        tell(access->item(*focused), QAccessible::Focus);
    else
        tell(access, QAccessible::Focus);
}

void tellValue(QWidget& view, const QString& text) {
    QAccessibleValueChangeEvent event(&view, text);
    QAccessible::updateAccessibility(&event);
}

void tellAnnouncement(QWidget& view, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&view, text);
    QAccessible::updateAccessibility(&event);
#else
    ViewAccess* access = accessOf(view);
    if (!access) return;
    // A screen reader speaks a notice as it shows.
    QAccessibleInterface* notice = access->notice();
    // The name is read from announcement(), so the new sentence must be stored by now. Hiding
    // before showing makes each announcement a fresh showing, even though the notice stays
    // registered between them.
    tell(notice, QAccessible::NameChanged);
    tell(notice, QAccessible::ObjectHide);
    tell(notice, QAccessible::ObjectShow);
    (void)text;
#endif
}

} // namespace platform
