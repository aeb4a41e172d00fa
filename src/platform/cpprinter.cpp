/*
 * Keeps the print settings in variables shared by the whole process, so a later call replaces an
 * earlier one's values. Until setResolution stores highQuality, printerMode gives
 * ScreenResolution.
 */
#include "platform/cpprinter.h"

namespace {
CPColor outline = CPColor::toRGB(0);
CPColor shadow = CPColor::transparent();
int quality = 0;
} // namespace

void CPPrinter::setFrame(CPColor o, CPColor s) {
    outline = o;
    shadow = s;
}
void CPPrinter::setResolution(int q, int) {
    quality = q;
}
CPColor CPPrinter::frameOutline() {
    return outline;
}
CPColor CPPrinter::frameShadow() {
    return shadow;
}
int CPPrinter::resolution() {
    return quality;
}
QPrinter::PrinterMode CPPrinter::printerMode() {
    return quality == highQuality ? QPrinter::HighResolution : QPrinter::ScreenResolution;
}
