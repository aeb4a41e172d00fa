// SPDX-License-Identifier: GPL-3.0-or-later
// Key events of a window, as virtual-key codes. A handler's nonzero result means handled.
#pragma once

#include <functional>

class CPWindow;
class QKeyEvent;

class CPKeyboard {
public:
    enum Event : unsigned {
        keyDown = 0x100,
        keyUp = 0x101,
        ansiChar = 0x102,
        altKeyDown = 0x104,
        altKeyUp = 0x105,
        altChar = 0x106,
    };
    // Bits of a key's flag: the key repeats as it is held; Shift, Ctrl held with it.
    enum Flag : unsigned {
        shiftHeld = 0x1000,
        controlHeld = 0x2000,
        repeated = 0x4000,
    };
    using Callback = std::function<int(Event event, unsigned key, unsigned flag, CPWindow& window)>;

    void registerEvent(Callback callback) { _callback = std::move(callback); }

    // Delivers a Qt key event; returns the handler's result (0 when none is registered).
    int deliver(QKeyEvent* event, bool press, CPWindow& window);
    int deliver(Event event, unsigned key, unsigned flag, CPWindow& window);

    // The virtual-key code of a Qt key (0 for keys without one); Shift+Tab's is Tab's.
    static unsigned virtualKey(int qtKey);

private:
    Callback _callback;
};
