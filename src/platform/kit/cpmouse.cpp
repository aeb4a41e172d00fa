// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpmouse.h"

#include "platform/kit/canvas_view.h"
#include "platform/kit/cpwindow.h"

// Turns the canvas view's mouse and touch input into handler calls with world coordinates. The
// constructor gives the view two sinks that capture this object. A mouse event goes through
// deliver to the registered handler first and then to showNote, so the note source answers with
// whatever the handler has just changed. Each event reads the canvas's mapping anew.
CPMouse::CPMouse(CPWindow& window) : _window(window) {
    window.view()->setMouseSink(
        [this](CanvasView::MouseAction action, CanvasView::Button button, QPoint pixel) {
            using A = CanvasView::MouseAction;
            // Only a press or release looks at the button; any other action stays a move.
            const bool left = button == CanvasView::Button::Left;
            Event e = move;
            if (action == A::Press) e = left ? lPress : rPress;
            if (action == A::Release) e = left ? lRelease : rRelease;
            deliver(e, pixel.x(), pixel.y());
            showNote(pixel.x(), pixel.y());
        });
    window.view()->setTouchSink([this](platform::Touch touch, QPoint pixel) {
        const core::WorldMapping& map = _window.canvas().mapping();
        if (_touch) _touch(touch, map.worldX(pixel.x()), map.worldY(pixel.y()));
    });
}

CPMouse::~CPMouse() {
    // The sinks capture this object, so they must be emptied before it goes, unless the view is
    // already gone.
    if (!_window.view()) return;
    _window.view()->setMouseSink({});
    _window.view()->setTouchSink({});
}

void CPMouse::registerEvents(unsigned mask, Callback callback) {
    _mask = mask;
    _callback = std::move(callback);
}

void CPMouse::deliver(Event event, int column, int row) {
    // With a mask of lPress | lRelease (0x0300), a move (0x8000) shares no bit and is dropped, and
    // event(), userX() and userY() keep the last delivered event's values.
    if (!_callback || !(_mask & event)) return;
    const core::WorldMapping& map = _window.canvas().mapping();
    _event = event;
    _x = map.worldX(column);
    _y = map.worldY(row);
    _callback(*this);
}

void CPMouse::showNote(int column, int row) {
    CanvasView* view = _window.view();
    if (!view) return;
    if (!_noteSource || !view->pointer()) return view->setNote({});
    const core::WorldMapping& map = _window.canvas().mapping();
    view->setNote(_noteSource(map.worldX(column), map.worldY(row)));
}

void CPMouse::refreshNote() {
    const CanvasView* view = _window.view();
    if (!view) return;
    const std::optional<QPoint> pixel = view->pointerPixel();
    showNote(pixel ? pixel->x() : 0, pixel ? pixel->y() : 0);
}

void CPMouse::setCursor(Cursor cursor) {
    _cursor = cursor;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (cursor == Cursor::Invisible) shape = Qt::BlankCursor;
    if (cursor == Cursor::PointingHand) shape = Qt::PointingHandCursor;
    _window.view()->setCursor(shape);
}
