#include "app/color.h"

#include "app/globals.h"
#include "core/color_scale.h"

CPColor calcColor(double v) {
    if (!colors) return fgColor;
    const std::uint32_t c = core::fieldColorValue(v);
    return {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16)};
}
