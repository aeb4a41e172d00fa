// SPDX-License-Identifier: GPL-3.0-or-later
// The image memory the rasteriser writes: 32-bit pixels in rows, and the boxes and rows of it
// that drawing is given in.
#pragma once

#include <QRgb>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform {

class ShortLines;

// Every pixel the rasteriser sets is opaque: its colour with the alpha channel full.
inline std::uint32_t opaque(QRgb color) {
    return color | 0xff000000u;
}

// The pixels x0..x1 by y0..y1, both corners included (x0 <= x1, y0 <= y1).
struct PixelBox {
    int x0, y0, x1, y1;
};

// Image rows first..last, both included.
struct Rows {
    int first, last;
};

// Pixels of an image, rows `stride` pixels apart.
struct Scanlines {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0, height = 0;
    const ShortLines* shortLines = nullptr; // for this stride
    std::uint32_t* row(int y) const { return bits + std::ptrdiff_t(y) * stride; }
    // The given rows that lie in the image.
    Rows clamped(Rows rows) const {
        return {std::max(rows.first, 0), std::min(rows.last, height - 1)};
    }
};

} // namespace platform
