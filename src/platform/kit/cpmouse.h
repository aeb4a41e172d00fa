// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse events of a window's canvas, with the pointer in world coordinates.
//
// While a button is held the canvas keeps the mouse, so moves and the release outside the window
// are reported too (positions outside the world rectangle). Handlers run with event processing
// suspended, so they are never re-entered.
//
// A note source gives the text of the note beside the pointer (CanvasView::setNote) for the
// pointer's world position: asked after every mouse event over the canvas, as a handler is.
//
// A finger on the canvas comes to the touch handler, its gesture at a world point
// (touch_gestures.h), as the mouse's events do: never re-entered.
#pragma once

#include "platform/kit/touch_gestures.h"

#include <QString>
#include <functional>

class CPWindow;

class CPMouse {
public:
    enum Event : unsigned {
        rPress = 0x0001,
        rRelease = 0x0002,
        lPress = 0x0100,
        lRelease = 0x0200,
        move = 0x8000,
    };
    using Callback = std::function<void(CPMouse&)>;
    // The note's text at a world point; empty for none.
    using NoteSource = std::function<QString(double x, double y)>;

    explicit CPMouse(CPWindow& window);
    ~CPMouse();
    CPMouse(const CPMouse&) = delete;
    CPMouse& operator=(const CPMouse&) = delete;

    void registerEvents(unsigned mask, Callback callback);
    using TouchCallback = std::function<void(platform::Touch, double x, double y)>;
    void registerTouch(TouchCallback callback) { _touch = std::move(callback); }

    Event event() const { return _event; }
    double userX() const { return _x; }
    double userY() const { return _y; }
    CPWindow& window() const { return _window; }

    enum class Cursor { Arrow, Invisible, PointingHand };
    void setCursor(Cursor cursor);
    Cursor cursor() const { return _cursor; }

    // Delivers one event at a canvas pixel, as the canvas does.
    void deliver(Event event, int column, int row);

    // None (the default) shows no note.
    void setNoteSource(NoteSource source) { _noteSource = std::move(source); }
    // Asks the source again where the pointer is: the scene or the source changed under a pointer
    // at rest.
    void refreshNote();

private:
    void showNote(int column, int row);

    CPWindow& _window;
    unsigned _mask = 0;
    Callback _callback;
    TouchCallback _touch;
    NoteSource _noteSource;
    Event _event = move;
    double _x = 0, _y = 0;
    Cursor _cursor = Cursor::Arrow;
};
