#include "app/color.h"

#include "app/globals.h"
#include "core/color_scale.h"

CPColor calcColor(double v) {
    if (!colors) return fgColor;
    const core::Rgb c = core::fieldColor(v);
    return {c.r, c.g, c.b};
}
