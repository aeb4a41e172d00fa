// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/touch_gestures.h"

#include <QLineF>
#include <QPointingDevice>
#include <QTouchEvent>

namespace platform {

// Turns a view's touch events into the steps of one finger. A touch is active from a one-finger
// begin until end(), which tells its last step once, whether an event or the hold timer brought
// it. Later events of that touch are still taken, but tell nothing.
TouchGestures::TouchGestures() {
    _hold.setSingleShot(true);
    _hold.setInterval(holdTime);
    connect(&_hold, &QTimer::timeout, this, &TouchGestures::held);
}

void TouchGestures::tell(Touch touch, QPointF at) {
    if (_sink) _sink(touch, at);
}

void TouchGestures::end(Touch last, QPointF at) {
    _hold.stop();
    if (!_active) return;
    // Cleared before the sink is called, so a call back into this object finds the touch over.
    _active = false;
    tell(last, at);
}

void TouchGestures::held() {
    if (_active && !_moved) end(Touch::Held, _start);
}

bool TouchGestures::take(QTouchEvent* event) {
    // A touchpad's fingers steer the pointer instead.
    if (event->device() && event->device()->type() == QInputDevice::DeviceType::TouchPad)
        return false;
    const QList<QEventPoint>& points = event->points();
    const QPointF at = points.isEmpty() ? _start : points.front().position();
    switch (event->type()) {
    case QEvent::TouchBegin:
        _active = points.size() == 1;
        _moved = false;
        _start = at;
        if (_active) {
            _hold.start();
            tell(Touch::Down, at);
        }
        return true;
    case QEvent::TouchUpdate:
        // One finger left after this does not resume the touch: only a new TouchBegin sets
        // _active.
        if (points.size() != 1) {
            end(Touch::Cancel, at);
        } else if (_active) {
            // At exactly 8 pixels it is still a tap. Once beyond, _moved stays set, so moves back
            // near the start are told too.
            if (!_moved && QLineF(_start, at).length() > slop) {
                _moved = true;
                _hold.stop();
            }
            if (_moved) tell(Touch::Move, at);
        }
        return true;
    case QEvent::TouchEnd:
        end(points.size() == 1 ? Touch::Up : Touch::Cancel, at);
        return true;
    case QEvent::TouchCancel:
        end(Touch::Cancel, _start);
        return true;
    default:
        return false;
    }
}

} // namespace platform
