// The canvas's hot path: a field of 90 000 arrows (a 300 x 300 grid), each a shaft of 5-30 px and
// two 8 px barbs, drawn into a 1163 x 838 picture; once with the kit's rasteriser and once with
// one QPainter::drawLine per segment (pen colour set once per arrow) for comparison.
#include "platform/raster.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int imageWidth = 1163, imageHeight = 838, grid = 300;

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

void countSegments(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * grid * grid * 3);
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
    countSegments(state);
}
BENCHMARK(BM_RasterArrows)->Unit(benchmark::kMillisecond);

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
    countSegments(state);
}
BENCHMARK(BM_QPainterArrows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
