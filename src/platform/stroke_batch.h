// Many small figures drawn on every core, pixel for pixel as their canvas calls would draw them.
//
// A figure is given as the penColor / move / draw / putPixel calls that draw it. The figures are
// turned into pixel strokes chunk by chunk in parallel, and each chunk's strokes are sorted,
// keeping their order, into bands of rows. Then the bands are drawn in parallel, each taking the
// chunks in order. Every pixel thus ends with the colour of the last stroke that sets it, as when
// the calls run one after another; and a band's rows stay in the core's own cache while it draws.
#pragma once

#include "core/world_mapping.h"
#include "platform/cpcolor.h"
#include "platform/raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Strokes sorted into bands of rows as they come, keeping their order within each band; a stroke
// that spans several bands goes into each of them.
class BandedStrokes {
public:
    static constexpr int bandRows = 64;

    void reset(int bands, PenWidth width);
    void add(const PixelStroke& s) {
        const int last = std::max(s.y0, s.y1) + (_width == PenWidth::Two ? 1 : 0);
        const int b0 = std::min(s.y0, s.y1) / bandRows, b1 = std::min(last / bandRows, _last);
        for (int b = b0; b <= b1; ++b)
            _bands[std::size_t(b)].push_back(s);
    }
    const std::vector<PixelStroke>& band(int b) const { return _bands[std::size_t(b)]; }

private:
    std::vector<std::vector<PixelStroke>> _bands; // each keeps its memory between batches
    PenWidth _width = PenWidth::One;
    int _last = 0;
};

// Where a batch's figures draw: the canvas calls, recorded as strokes.
class StrokePen {
public:
    struct State {
        double u = 0, v = 0; // current point, in pixel coordinates
        CPColor pen;
    };

    StrokePen(const Raster& raster, const core::WorldMapping& map, State start,
              BandedStrokes& out)
        : _raster(raster), _map(map), _state(start), _out(out) {}

    void penColor(CPColor color) { _state.pen = color; }
    void move(double x, double y) {
        _state.u = _map.u(x);
        _state.v = _map.v(y);
    }
    void draw(double x, double y);
    void putPixel(double x, double y, CPColor color);

    const State& state() const { return _state; }

private:
    const Raster& _raster;
    const core::WorldMapping& _map;
    State _state;
    BandedStrokes& _out;
};

class StrokeBatch {
public:
    // Draws figures first..last - 1 on the pen.
    using Figures = std::function<void(std::size_t first, std::size_t last, StrokePen& pen)>;

    // Draws figures 0..count - 1 into the raster and returns the pen's state after the last one.
    // Every figure must set its pen colour and move before it draws: a chunk's first figure
    // cannot see where the figure before it, in another chunk, left the pen. `figures` runs on
    // several threads at once, for different figures.
    StrokePen::State draw(Raster& raster, const core::WorldMapping& map, PenWidth width,
                          StrokePen::State start, std::size_t count, const Figures& figures);

private:
    struct Chunk {
        BandedStrokes strokes;
        StrokePen::State end;
    };

    std::vector<Chunk> _chunks; // kept between batches, with their memory
};

} // namespace platform
