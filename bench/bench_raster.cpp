// The rasteriser's hot path: a field of 90 000 arrows (a 300 x 300 grid), each a shaft of 5-30 px
// at a random angle and two 8 px barbs, drawn into a 1163 x 838 picture; once with the kit's
// rasteriser and once with one QPainter::drawLine per segment (pen colour set once per arrow) for
// comparison. Items are segments; Mpx is the pixels of one picture's segments, counted along their
// major axes before clipping (a few arrows at the border reach outside).
#include "bench_support.h"

#include "platform/raster.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int imageWidth = bench::canvasWidth, imageHeight = bench::canvasHeight;
constexpr int grid = bench::gridSize;

struct Arrow {
    std::array<QLineF, 3> segments; // shaft, two barbs from the tip
    QRgb color;
};

std::vector<Arrow> arrowField() {
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * std::numbers::pi);
    std::uniform_real_distribution<double> length(5.0, 30.0);
    std::uniform_int_distribution<int> hue(0, 359);
    constexpr double barb = 8.0, spread = 2.6; // barbs at +-150 degrees from the shaft
    std::vector<Arrow> arrows;
    arrows.reserve(grid * grid);
    for (int i = 0; i < grid; ++i) {
        for (int j = 0; j < grid; ++j) {
            const QPointF tail((i + 0.5) * imageWidth / grid, (j + 0.5) * imageHeight / grid);
            const double a = angle(rng), l = length(rng);
            const QPointF tip = tail + QPointF(l * std::cos(a), l * std::sin(a));
            const auto barbEnd = [&](double turn) {
                return tip + QPointF(barb * std::cos(a + turn), barb * std::sin(a + turn));
            };
            arrows.push_back(
                {{QLineF(tail, tip), QLineF(tip, barbEnd(spread)), QLineF(tip, barbEnd(-spread))},
                 QColor::fromHsv(hue(rng), 255, 255).rgb()});
        }
    }
    return arrows;
}

// Pixels along the major axis between the end pixels.
int majorPixels(const QLineF& s) {
    const int dx = int(s.x2()) - int(s.x1()), dy = int(s.y2()) - int(s.y1());
    return std::max(std::abs(dx), std::abs(dy)) + 1;
}

void countSegments(benchmark::State& state, const std::vector<Arrow>& arrows) {
    double pixels = 0;
    for (const Arrow& arrow : arrows)
        for (const QLineF& s : arrow.segments)
            pixels += majorPixels(s);
    state.SetItemsProcessed(state.iterations() * std::int64_t(arrows.size()) * 3);
    state.counters["Mpx"] = pixels / 1e6;
}

void BM_RasterArrows(benchmark::State& state) {
    const std::vector<Arrow> arrows = arrowField();
    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    platform::Raster raster(&image);
    for (auto _ : state) {
        for (const Arrow& arrow : arrows)
            for (const QLineF& s : arrow.segments)
                raster.line(s.x1(), s.y1(), s.x2(), s.y2(), arrow.color, platform::PenWidth::One);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    countSegments(state, arrows);
}

void BM_QPainterArrows(benchmark::State& state) {
    const std::vector<Arrow> arrows = arrowField();
    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : state) {
        QPainter painter(&image);
        QPen pen(Qt::white, 1);
        for (const Arrow& arrow : arrows) {
            pen.setColor(QColor::fromRgb(arrow.color));
            painter.setPen(pen);
            for (const QLineF& s : arrow.segments)
                painter.drawLine(s);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    countSegments(state, arrows);
}

void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();
}

} // namespace

BENCHMARK(BM_RasterArrows)->Apply(timing);
BENCHMARK(BM_QPainterArrows)->Apply(timing);

VOLTARIS_BENCH_MAIN({"BM_QPainterArrows", "BM_RasterArrows"});
