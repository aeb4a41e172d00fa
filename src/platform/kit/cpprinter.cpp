// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpprinter.h"

namespace {
// Shared by the whole program; any value but highQuality, the initial 0 included, means screen
// resolution.
int quality = 0;
} // namespace

void CPPrinter::setResolution(int q, int) {
    quality = q;
}

QPrinter::PrinterMode CPPrinter::printerMode() {
    return quality == highQuality ? QPrinter::HighResolution : QPrinter::ScreenResolution;
}
