// SPDX-License-Identifier: GPL-3.0-or-later
// One finger on a view, told as what it does: down, moved (only once it has left its first
// place by more than a few pixels), up, held (still for holdTime: the touch ends there), or
// cancelled (a second finger came, or the system took the touch). Two or more fingers do nothing
// else. Points in the view's logical pixels.
#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>

class QTouchEvent;

namespace platform {

enum class Touch { Down, Move, Up, Held, Cancel };

class TouchGestures : public QObject {
    Q_OBJECT
public:
    using Sink = std::function<void(Touch, QPointF logical)>;
    static constexpr int holdTime = 500; // ms
    static constexpr double slop = 8;    // logical pixels a finger may wander and still tap

    TouchGestures();
    void setSink(Sink sink) { _sink = std::move(sink); }
    // A touch event of the view; true when it was taken.
    bool take(QTouchEvent* event);

private:
    void tell(Touch touch, QPointF at);
    void held();
    void end(Touch last, QPointF at);

    Sink _sink;
    QTimer _hold;
    bool _active = false, _moved = false;
    QPointF _start;
};

} // namespace platform
