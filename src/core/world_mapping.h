// SPDX-License-Identifier: GPL-3.0-or-later
// World <-> pixel mapping of the canvas, and the start-up window geometry.
//
// A world point (x, y) of a W x H canvas lands on
//   column = trunc((x - xmin)(W - 1)/(xmax - xmin) + 0.5)
//   row    = trunc((ymax - y)(H - 1)/(ymax - ymin) + 0.5)
// and a pixel comes back as
//   x = xmin + (column - 0.5)(xmax - xmin)/(W - 1)
//   y = ymax - (row - 0.5)(ymax - ymin)/(H - 1)
// so the leftmost column and the top row lie half a pixel outside the world.
#pragma once

namespace core {

struct WorldRect {
    double xmin = 0.0, xmax = 1.0, ymin = 0.0, ymax = 1.0;
    double width() const { return xmax - xmin; }
    double height() const { return ymax - ymin; }
    // Edges included.
    bool contains(double x, double y) const {
        return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
    }
};

class WorldMapping {
public:
    WorldMapping() = default;
    WorldMapping(int width, int height, WorldRect world);

    // Continuous pixel coordinates before truncation: pixel = trunc(u). Evaluated exactly as
    // the formulas read, so points on a half-pixel boundary land where the formula puts them.
    double u(double x) const { return (x - _world.xmin) * _spanU / _world.width() + 0.5; }
    double v(double y) const { return (_world.ymax - y) * _spanV / _world.height() + 0.5; }
    int column(double x) const;
    int row(double y) const;

    double worldX(int column) const {
        return _world.xmin + (column - 0.5) * _world.width() / _spanU;
    }
    double worldY(int row) const { return _world.ymax - (row - 0.5) * _world.height() / _spanV; }

    int width() const { return _width; }
    int height() const { return _height; }
    const WorldRect& world() const { return _world; }
    // World units from one pixel column to the next (the rows' are the same for a world from
    // worldFor).
    double unitsPerPixel() const { return _world.width() / _spanU; }

private:
    int _width = 1, _height = 1;
    WorldRect _world;
    double _spanU = 1.0, _spanV = 1.0; // W - 1 and H - 1
};

// The divisor between the usable screen and the main window's client area.
inline constexpr double windowDivisor = 1.1;

struct PixelSize {
    int width = 0, height = 0;
};

// Client size for a screen of maxw x maxh pixels: each quotient truncated.
PixelSize clientSize(int maxw, int maxh);

// Right world edge that keeps one world unit equally long in x and y.
double worldRight(int canvasWidth, int canvasHeight, double ymax);

// The world of a canvas: worldHeight units high from 0, as wide from 0 as worldRight makes it.
inline constexpr double worldHeight = 100.0;
WorldRect worldFor(int canvasWidth, int canvasHeight);

} // namespace core
