#include "platform/stroke_batch.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

#if defined(__x86_64__) && defined(__GNUC__)
#define VOLTARIS_AVX2_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define VOLTARIS_AVX2_CLONES
#endif

namespace platform {

namespace {

constexpr std::size_t chunkFigures = 512; // figures turned into strokes by one task

// The mapping of columns of coordinates, written as plain loops so that the compiler does them in
// vector registers; each value is the one the mapping gives for it alone.
void mapU(const core::WorldMapping& map, const std::vector<double>& x, std::vector<double>& u) {
    u.resize(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        u[i] = map.u(x[i]);
}

void mapV(const core::WorldMapping& map, const std::vector<double>& y, std::vector<double>& v) {
    v.resize(y.size());
    for (std::size_t i = 0; i < y.size(); ++i)
        v[i] = map.v(y[i]);
}

} // namespace

void WorldSegments::resize(std::size_t n) {
    x0.resize(n), y0.resize(n), x1.resize(n), y1.resize(n), color.resize(n), kind.resize(n);
}

void BandedStrokes::reset(int bands, PenWidth width) {
    if (_bands.size() < std::size_t(bands)) _bands.resize(std::size_t(bands));
    for (std::vector<PixelStroke>& band : _bands)
        band.clear();
    _width = width;
    _last = unsigned(bands - 1);
}

// The chunk's segments as strokes, and where its last line leaves the pen. Also built for AVX2,
// chosen at run time where the processor has it: the mapping loops then take four coordinates at
// a time (with the same bits: no FMA).
VOLTARIS_AVX2_CLONES void StrokeBatch::record(Chunk& chunk, Scratch& scratch, const Raster& raster,
                                              const core::WorldMapping& map) {
    const WorldSegments& s = scratch.segments;
    const std::size_t n = s.size();
    mapU(map, s.x0, scratch.u0), mapV(map, s.y0, scratch.v0);
    mapU(map, s.x1, scratch.u1), mapV(map, s.y1, scratch.v1);
    const double* u0 = scratch.u0.data();
    const double* v0 = scratch.v0.data();
    const double* u1 = scratch.u1.data();
    const double* v1 = scratch.v1.data();
    for (std::size_t i = 0; i < n; ++i) {
        const CPColor c = s.color[i];
        if (c.isTransparent()) continue;
        if (s.kind[i] == WorldSegments::Line) {
            if (const PixelStroke st = raster.lineStroke(u0[i], v0[i], u1[i], v1[i], c.rgb()))
                chunk.strokes.add(st);
        } else if (s.kind[i] == WorldSegments::Pixel) {
            if (const PixelStroke st = raster.pixelStroke(u0[i], v0[i], c.rgb()))
                chunk.strokes.add(st);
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

    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, chunks, 1), [&](const auto& range) {
        for (std::size_t c = range.begin(); c != range.end(); ++c) {
            thread_local Scratch scratch;
            Chunk& chunk = _chunks[c];
            figures(c * chunkFigures, std::min(count, (c + 1) * chunkFigures), scratch.segments);
            chunk.strokes.reset(bands, width);
            record(chunk, scratch, raster, map);
        }
    });

    tbb::parallel_for(tbb::blocked_range<int>(0, bands, 1), [&](const auto& range) {
        for (int b = range.begin(); b != range.end(); ++b) {
            const Rows rows{b * bandRows, b * bandRows + bandRows - 1};
            if (background) raster.fill(*background, rows);
            for (std::size_t c = 0; c < chunks; ++c) {
                const std::vector<PixelStroke>& band = _chunks[c].strokes.band(b);
                raster.strokes(band.data(), band.data() + band.size(), width, rows);
            }
        }
    });

    for (std::size_t c = chunks; c-- > 0;)
        if (_chunks[c].hasLine) return _chunks[c].end;
    return start;
}

} // namespace platform
