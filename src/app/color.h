// SPDX-License-Identifier: GPL-3.0-or-later
// The program's colours: the background and foreground of the White Background option, and the
// colour scale of field strength.
#pragma once

#include "platform/cpcolor.h"

// bkColor and fgColor from isBackgroundWhite: black on white, or white on black.
void pickDisplayColors();

// The colour scale: magenta (0) through blue (4), cyan (8), green (12) and yellow (16) to red (20
// and above); the foreground colour when Use Colors is off.
CPColor calcColor(double v);
