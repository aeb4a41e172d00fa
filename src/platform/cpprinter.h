// Printing settings of the program; the printing itself comes with the window's picture menu.
#pragma once

#include "platform/cpcolor.h"

class CPPrinter {
public:
    static void setFrame(CPColor outline, CPColor shadow);
    static void setResolution(int quality, int reapply);
    static CPColor frameOutline();
    static CPColor frameShadow();
    static int resolution();
};
