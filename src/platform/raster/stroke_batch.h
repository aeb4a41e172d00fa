// SPDX-License-Identifier: GPL-3.0-or-later
// Many small figures drawn on every core, pixel for pixel as their canvas calls would draw them.
//
// A figure is given as segments and pixels in world coordinates: a segment stands for move to its
// first end and draw to its second in its colour, a pixel for putPixel. The figures are turned
// into pixel strokes chunk by chunk in parallel, and each chunk's strokes are sorted, keeping
// their order, into bands of rows. Then the bands are drawn in parallel, each taking the chunks in
// order. Every pixel thus ends with the colour of the last stroke that sets it, as when the calls
// run one after another; and a band's rows stay in the core's own cache while it is drawn.
#pragma once

#include "core/world_mapping.h"
#include "platform/raster/cpcolor.h"
#include "platform/raster/raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// One chunk's figures, in drawing order, as columns of numbers (so that they can be mapped to
// pixels in vector registers).
struct WorldSegments {
    enum Kind : std::uint8_t { Line, Pixel, Nothing };

    std::vector<double> x0, y0, x1, y1; // a pixel lies at (x0, y0)
    std::vector<CPColor> color;
    std::vector<Kind> kind;

    std::size_t size() const { return kind.size(); }
    // n entries, to be filled in place (entries already there keep their values).
    void resize(std::size_t n);
};

// Strokes sorted into bands of rows as they come, keeping their order within each band; a stroke
// that spans several bands goes into each of them.
class BandedStrokes {
public:
    // 128 rows (580 KB of a 1163-pixel-wide picture): taller bands cut fewer strokes in two, and
    // each cut costs a search for its first and last step; smaller ones measured slower.
    static constexpr int bandShift = 7, bandRows = 1 << bandShift;

    void reset(int bands, PenWidth width);
    const PixelStroke* begin(int b) const { return _bands[std::size_t(b)].strokes.data(); }
    const PixelStroke* end(int b) const { return begin(b) + _bands[std::size_t(b)].used; }

    // Adds strokes in order. Consecutive strokes mostly lie in one band: that band stays open,
    // its write position in a register, instead of a push_back whose every end pointer is stored
    // and loaded again by the next one. Its state is of types that a stroke's stores cannot alias.
    class Writer {
    public:
        explicit Writer(BandedStrokes& strokes)
            : _s(strokes), _width(strokes._width), _last(strokes._last) {}
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        ~Writer() { close(); }

        void add(PixelStroke s) {
            // Rows are never negative: shifts, not divisions.
            const Rows rows = rowsOf(s, _width);
            const std::size_t first = std::size_t(rows.first) >> bandShift;
            const std::size_t last = std::min(std::size_t(rows.last) >> bandShift, _last);
            if ((first == _open) & (last == _open) & (_at != _end)) {
                *_at++ = s;
                return;
            }
            addOpening(s, first, last);
        }

    private:
        void close();
        void addOpening(PixelStroke s, std::size_t first, std::size_t last);

        BandedStrokes& _s;
        const PenWidth _width;
        const std::size_t _last; // the last band
        std::size_t _open = ~std::size_t(0);
        PixelStroke *_at = nullptr, *_end = nullptr;
    };

private:
    struct Band {
        std::vector<PixelStroke> strokes; // its size is the room; kept between batches
        std::size_t used = 0;
    };
    std::vector<Band> _bands;
    PenWidth _width = PenWidth::One;
    std::size_t _last = 0;
};

class StrokeBatch {
public:
    // Puts figures first..last - 1 into `out`: resizes it (it still holds an earlier batch's
    // entries, and keeps its memory) and sets every entry.
    using Figures = std::function<void(std::size_t first, std::size_t last, WorldSegments& out)>;

    // Where the pen is left: the end of the last segment (pixel coordinates) and its colour.
    struct PenState {
        double u = 0, v = 0;
        CPColor color;
    };

    // Draws figures 0..count - 1 into the raster, on a background of the given colour if there is
    // one (each band is cleared just before it is drawn). `figures` runs on several threads at
    // once, for different figures. Returns the pen state after the last segment, `start` without
    // one.
    PenState draw(Raster& raster, const core::WorldMapping& map, PenWidth width, PenState start,
                  std::size_t count, const Figures& figures,
                  std::optional<QRgb> background = std::nullopt);

private:
    // A chunk's strokes live until its bands are drawn; its segments only while it is recorded,
    // in scratch memory of the thread that records it.
    struct Chunk {
        BandedStrokes strokes;
        bool hasLine = false;
        PenState end;
    };
    struct Scratch {
        WorldSegments segments; // mapped to pixel coordinates in place
        std::vector<std::uint8_t> visible;
    };

    static void record(Chunk& chunk, Scratch& scratch, const Raster& raster,
                       const core::WorldMapping& map);

    std::vector<Chunk> _chunks; // kept between batches, with their memory
};

} // namespace platform
