// SPDX-License-Identifier: GPL-3.0-or-later
// Printing settings of the program; the printing itself comes with the window's picture
// commands.
#pragma once

#include "platform/raster/cpcolor.h"

#include <QPrinter>

class CPPrinter {
public:
    // The print quality that printing asks the printer for; reapply is not used.
    static void setResolution(int quality, int reapply);
    // The printer mode of that quality: -4 (high) prints at the printer's own resolution.
    static QPrinter::PrinterMode printerMode();

    static constexpr int highQuality = -4;
};
