// SPDX-License-Identifier: GPL-3.0-or-later
// Printing settings of the program; the printing itself comes with the window's picture
// commands.
#pragma once

#include "platform/cpcolor.h"

#include <QPrinter>

class CPPrinter {
public:
    // The frame of printed pages. The kit prints only the window's picture, framed as
    // CPWindow::setPrintFrame says, so this frame has nothing to apply to.
    static void setFrame(CPColor outline, CPColor shadow);
    // The print quality that printing asks the printer for; reapply is not used.
    static void setResolution(int quality, int reapply);
    // The printer mode of that quality: -4 (high) prints at the printer's own resolution.
    static QPrinter::PrinterMode printerMode();

    static constexpr int highQuality = -4;
};
