// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/stroke_batch.h"

#include "core/parallel_for.h"
#include "core/simd.h"

#include <oneapi/tbb/blocked_range.h>

namespace platform {

namespace {

constexpr std::size_t chunkFigures = 512; // figures turned into strokes by one task

// The mapping of a column of coordinates in place, written as a plain loop so that the compiler
// does it in vector registers; each value is the one the mapping gives for it alone.
void mapU(const core::WorldMapping& map, std::vector<double>& x) {
    for (double& u : x)
        u = map.u(u);
}

void mapV(const core::WorldMapping& map, std::vector<double>& y) {
    for (double& v : y)
        v = map.v(v);
}

} // namespace

void WorldSegments::resize(std::size_t n) {
    x0.resize(n), y0.resize(n), x1.resize(n), y1.resize(n), color.resize(n), kind.resize(n);
}

void BandedStrokes::reset(int bands, PenWidth width) {
    if (_bands.size() < std::size_t(bands)) _bands.resize(std::size_t(bands));
    for (Band& band : _bands)
        band.used = 0;
    _width = width;
    _last = std::size_t(bands - 1);
}

void BandedStrokes::Writer::close() {
    if (_open < _s._bands.size()) _s._bands[_open].used = std::size_t(_at - _s.begin(int(_open)));
    _open = ~std::size_t(0);
}

// The stroke into each of its bands, growing them as needed; then its last band stays open.
void BandedStrokes::Writer::addOpening(PixelStroke s, std::size_t first, std::size_t last) {
    close();
    for (std::size_t b = first; b <= last; ++b) {
        Band& band = _s._bands[b];
        if (band.used == band.strokes.size())
            band.strokes.resize(std::max<std::size_t>(256, 2 * band.strokes.size()));
        band.strokes[band.used++] = s;
    }
    Band& open = _s._bands[last];
    _open = last;
    _at = open.strokes.data() + open.used;
    _end = open.strokes.data() + open.strokes.size();
}

// The chunk's segments as strokes, and where its last line leaves the pen. Also built for AVX2
// (core/simd.h): the mapping loops then take four coordinates at a time.
VOLTARIS_ALSO_AVX2 void StrokeBatch::record(Chunk& chunk, Scratch& scratch, const Raster& raster,
                                            const core::WorldMapping& map) {
    WorldSegments& s = scratch.segments;
    const std::size_t n = s.size();
    // In place: the chunk's world coordinates are not needed again.
    mapU(map, s.x0), mapV(map, s.y0), mapU(map, s.x1), mapV(map, s.y1);
    const double* u0 = s.x0.data();
    const double* v0 = s.y0.data();
    const double* u1 = s.x1.data();
    const double* v1 = s.y1.data();
    // Which segments lie wholly in the picture, in vector registers; most do.
    const VisibleRange range = raster.visibleRange();
    scratch.visible.resize(n);
    std::uint8_t* visible = scratch.visible.data();
    for (std::size_t i = 0; i < n; ++i)
        visible[i] = range.contains(u0[i], v0[i]) & range.contains(u1[i], v1[i]);
    BandedStrokes::Writer strokes(chunk.strokes);
    for (std::size_t i = 0; i < n; ++i) {
        const CPColor c = s.color[i];
        if (c.isTransparent()) continue;
        if (s.kind[i] == WorldSegments::Line) {
            const PixelStroke st = visible[i]
                                       ? raster.visibleStroke(u0[i], v0[i], u1[i], v1[i], c.rgb())
                                       : raster.lineStroke(u0[i], v0[i], u1[i], v1[i], c.rgb());
            if (st) strokes.add(st);
        } else if (s.kind[i] == WorldSegments::Pixel) {
            if (const PixelStroke st = raster.pixelStroke(u0[i], v0[i], c.rgb())) strokes.add(st);
        }
    }
    chunk.hasLine = false;
    for (std::size_t i = n; i-- > 0;) {
        if (s.kind[i] == WorldSegments::Line) {
            chunk.hasLine = true;
            chunk.end = {u1[i], v1[i], s.color[i]};
            break;
        }
    }
}

StrokeBatch::PenState StrokeBatch::draw(Raster& raster, const core::WorldMapping& map,
                                        PenWidth width, PenState start, std::size_t count,
                                        const Figures& figures, std::optional<QRgb> background) {
    constexpr int bandRows = BandedStrokes::bandRows;
    const std::size_t chunks = (count + chunkFigures - 1) / chunkFigures;
    const int bands = std::max(1, (raster.height() + bandRows - 1) / bandRows);
    if (_chunks.size() < chunks) _chunks.resize(chunks);

    core::parallelFor(tbb::blocked_range<std::size_t>(0, chunks, 1), [&](const auto& range) {
        for (std::size_t c = range.begin(); c != range.end(); ++c) {
            thread_local Scratch scratch;
            Chunk& chunk = _chunks[c];
            figures(c * chunkFigures, std::min(count, (c + 1) * chunkFigures), scratch.segments);
            chunk.strokes.reset(bands, width);
            record(chunk, scratch, raster, map);
        }
    });

    core::parallelFor(tbb::blocked_range<int>(0, bands, 1), [&](const auto& range) {
        for (int b = range.begin(); b != range.end(); ++b) {
            const Rows rows{b * bandRows, b * bandRows + bandRows - 1};
            if (background) raster.fill(*background, rows);
            for (std::size_t c = 0; c < chunks; ++c) {
                const BandedStrokes& strokes = _chunks[c].strokes;
                raster.strokes(strokes.begin(b), strokes.end(b), width, rows);
            }
        }
    });

    for (std::size_t c = chunks; c-- > 0;)
        if (_chunks[c].hasLine) return _chunks[c].end;
    return start;
}

} // namespace platform
