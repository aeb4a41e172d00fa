#include "platform/stroke_batch.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

#include <algorithm>

namespace platform {

namespace {
constexpr std::size_t chunkFigures = 512; // figures turned into strokes by one task
} // namespace

void BandedStrokes::reset(int bands, PenWidth width) {
    if (_bands.size() < std::size_t(bands)) _bands.resize(std::size_t(bands));
    for (std::vector<PixelStroke>& band : _bands) band.clear();
    _width = width;
    _last = bands - 1;
}

void StrokePen::draw(double x, double y) {
    const double u = _map.u(x), v = _map.v(y);
    if (!_state.pen.isTransparent()) {
        if (const auto s = _raster.lineStroke(_state.u, _state.v, u, v, _state.pen.rgb()))
            _out.add(*s);
    }
    _state.u = u;
    _state.v = v;
}

void StrokePen::putPixel(double x, double y, CPColor color) {
    if (color.isTransparent()) return;
    if (const auto s = _raster.pixelStroke(_map.u(x), _map.v(y), color.rgb())) _out.add(*s);
}

StrokePen::State StrokeBatch::draw(Raster& raster, const core::WorldMapping& map,
                                   PenWidth width, StrokePen::State start, std::size_t count,
                                   const Figures& figures) {
    const std::size_t chunks = (count + chunkFigures - 1) / chunkFigures;
    constexpr int bandRows = BandedStrokes::bandRows;
    const int bands = std::max(1, (raster.height() + bandRows - 1) / bandRows);
    if (_chunks.size() < chunks) _chunks.resize(chunks);

    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, chunks, 1), [&](const auto& range) {
        for (std::size_t c = range.begin(); c != range.end(); ++c) {
            Chunk& chunk = _chunks[c];
            chunk.strokes.reset(bands, width);
            StrokePen pen(raster, map, start, chunk.strokes);
            figures(c * chunkFigures, std::min(count, (c + 1) * chunkFigures), pen);
            chunk.end = pen.state();
        }
    });

    tbb::parallel_for(tbb::blocked_range<int>(0, bands, 1), [&](const auto& range) {
        for (int b = range.begin(); b != range.end(); ++b) {
            const Rows rows{b * bandRows, b * bandRows + bandRows - 1};
            for (std::size_t c = 0; c < chunks; ++c)
                for (const PixelStroke& s : _chunks[c].strokes.band(b))
                    raster.stroke(s, width, rows);
        }
    });
    return chunks ? _chunks[chunks - 1].end : start;
}

} // namespace platform
