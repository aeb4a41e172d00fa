// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/globals.h"

// Gives the program-wide state its start values: every flag off except colors, vector mode, a grid
// width of 15 and no window yet.
int quit = 0;
int recalc = 0;
int busy = 0;
int colors = 1;
int isBackgroundWhite = 0;
int isLineThick = 0;
int isReadoutShown = 0;
Modus modus = vector;
int iniSaveFailureTold = 0;
short gridWidth = 15;
core::GridShown fieldGrid = core::GridShown::no;
double XMAX = 100.0;

CPList<Vector*> vectors;
CPList<Charge*> charges;
CPColor bkColor;
CPColor fgColor;
CPPath iniPath;

CPWindow* theWnd = nullptr;
