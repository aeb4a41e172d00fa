// Printing settings of the program; the printing itself comes with the window's picture
// commands.
#pragma once

#include "platform/cpcolor.h"

#include <QPrinter>

class CPPrinter {
public:
    static void setFrame(CPColor outline, CPColor shadow);
    static void setResolution(int quality, int reapply);
    static CPColor frameOutline();
    static CPColor frameShadow();
    static int resolution();
    // The printer mode of that quality: -4 (high) prints at the printer's own resolution.
    static QPrinter::PrinterMode printerMode();

    static constexpr int highQuality = -4;
};
