// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of part of a canvas's picture, kept to be put back later.
#pragma once

#include <QImage>

class CPCanvas;

class CPBitmap {
public:
    // Copies the picture inside the world rectangle between two corners (in either order).
    void get(CPCanvas& canvas, double x0, double y0, double x1, double y1);
    // Copies it back to the same place, and shows it unless the canvas is frozen.
    void put(CPCanvas& canvas, double x0, double y0, double x1, double y1);

private:
    QImage _pixels;
};
