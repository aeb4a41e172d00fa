// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpkeyboard.h"

#include <QKeyEvent>

unsigned CPKeyboard::virtualKey(int qtKey) {
    // The function keys are consecutive in both numberings: F5 gives 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    // Qt's codes for these are the ASCII codes of the capitals and digits, so they pass unchanged:
    // A is 0x41, with or without Shift.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return unsigned(qtKey);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here it is Tab again, and shiftHeld tells the two
    // apart.
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        // A key without a code is still delivered, as 0, and its text can still follow as a
        // character.
        return 0;
    }
}

int CPKeyboard::deliver(Event event, unsigned key, unsigned flag, CPWindow& window) {
    if (!_callback) return 0;
    return _callback(event, key, flag, window);
}

int CPKeyboard::deliver(QKeyEvent* event, bool press, CPWindow& window) {
    const bool alt = event->modifiers() & Qt::AltModifier;
    const Qt::KeyboardModifiers held = event->modifiers();
    const unsigned flag = (event->isAutoRepeat() ? repeated : 0u) |
                          (held & Qt::ShiftModifier ? shiftHeld : 0u) |
                          (held & Qt::ControlModifier ? controlHeld : 0u);
    const unsigned vk = virtualKey(event->key());
    // A release sends one event and no character.
    if (!press) return deliver(alt ? altKeyUp : keyUp, vk, flag, window);
    int handled = deliver(alt ? altKeyDown : keyDown, vk, flag, window);
    const QString text = event->text();
    // Control characters, such as the one Return yields, send no character event. Shift+A sends
    // keyDown with 0x41, then ansiChar with 'A', even if the first was handled; either one makes
    // the result nonzero.
    if (!text.isEmpty() && text.at(0).isPrint())
        handled |= deliver(alt ? altChar : ansiChar, text.at(0).unicode(), flag, window);
    return handled;
}
