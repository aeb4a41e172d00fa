// SPDX-License-Identifier: GPL-3.0-or-later
// A colour as red, green and blue bytes, stored as one word with red in the lowest byte.
#pragma once

#include <QColor>
#include <cstdint>

class CPColor {
public:
    constexpr CPColor() = default;
    constexpr CPColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
        : _value(r | (g << 8) | (std::uint32_t(b) << 16)) {}

    // Palette index: 0 black, 15 white, 7 light grey, 8 dark grey; otherwise bit 2 red, bit 1
    // green, bit 0 blue at 191, or 255 with bit 3; -1 transparent.
    static CPColor toRGB(int index);
    // The colour of a word as value() gives it (its top byte is ignored).
    static constexpr CPColor fromValue(std::uint32_t value) {
        CPColor c;
        c._value = value & 0xFFFFFF;
        return c;
    }
    static constexpr CPColor transparent() {
        CPColor c;
        c._value = transparentValue;
        return c;
    }

    constexpr bool isTransparent() const { return _value == transparentValue; }
    constexpr std::uint8_t red() const { return _value & 0xFF; }
    constexpr std::uint8_t green() const { return (_value >> 8) & 0xFF; }
    constexpr std::uint8_t blue() const { return (_value >> 16) & 0xFF; }
    constexpr std::uint32_t value() const { return _value; }
    constexpr QRgb rgb() const { return qRgb(red(), green(), blue()); }

    friend constexpr bool operator==(CPColor, CPColor) = default;

private:
    static constexpr std::uint32_t transparentValue = 0xFFFFFFFF;
    std::uint32_t _value = 0;
};
