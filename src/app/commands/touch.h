// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on the canvas does what the mouse does, where a finger has only one button: a tap on
// empty space places a probe, a long press there asks for a charge; a finger drags a charge, and
// dropping it outside the world deletes it, as one step; a long press on a charge opens Change
// Charge. A second finger cancels: a dragged charge goes back. Ignored while busy or while the
// mouse drags a charge.
#pragma once

#include "platform/kit/touch_gestures.h"

struct Program;

void evTouch(Program& program, platform::Touch touch, double x, double y);
