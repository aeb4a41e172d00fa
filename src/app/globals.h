// SPDX-License-Identifier: GPL-3.0-or-later
// Program-wide state: the scene, the world rectangle, the flags and the display colours.
// Written only by the program thread; a batch of drawing also reads the colours and flags on
// worker threads while that thread waits for it.
#pragma once

#include "core/field.h"
#include "core/lesson.h"
#include "platform/cpcolor.h"
#include "platform/cplist.h"
#include "platform/cppath.h"

class Charge;
class Vector;
class CPWindow;

enum Modus { vector = 0, grain = 1 };

extern int quit;
extern int recalc;
extern int busy;
extern int colors;
extern int isBackgroundWhite;
extern int isLineThick;
extern int isReadoutShown;
extern Modus modus;
// A failed save of the settings file has been told in this run (only the first one is).
extern int iniSaveFailureTold;
extern short gridWidth;
// Whether the first gridWidth x gridWidth entries of `vectors` are the field grid of Show Field;
// the probes placed by hand follow them.
extern core::GridShown fieldGrid;

inline constexpr double XMIN = 0.0;
inline constexpr double YMIN = 0.0;
inline constexpr double YMAX = 100.0;
extern double XMAX;

// The field constant of the probe vectors and field lines.
inline constexpr double k = core::fieldConstant;

extern CPColor bkColor;
extern CPColor fgColor;
extern CPPath iniPath;

extern CPList<Charge*> charges;
extern CPList<Vector*> vectors;

// The one main window while the program runs (null before and after).
extern CPWindow* theWnd;
