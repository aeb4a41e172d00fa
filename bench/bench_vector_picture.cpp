// SPDX-License-Identifier: GPL-3.0-or-later
// Save Picture As SVG and PDF of the full field: the 90 000 arrows (or grains) of the benchmark
// scene and its ten charges, painted as vectors into memory (the file dialog and the write to
// disk are left out). `MB` is the size of the file. BM_SvgRender: the SVG read back and drawn at
// the canvas's size by Qt SVG, as a stand-in for a viewer opening it.
#include "bench_support.h"

#include "program_scene.h"

#include "app/scene_picture.h"
#include "platform/vector_picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr double megabyte = 1 << 20;

QByteArray picture(const Program& program, platform::VectorFormat format) {
    return platform::vectorPicture(format, platform::pageOf(program.window()->canvas().mapping()),
                                   QStringLiteral("Voltaris"),
                                   [&program](QPainter& painter, platform::PictureUse use) {
                                       paintScene(program, painter, use);
                                   });
}

void writePicture(benchmark::State& state, platform::VectorFormat format) {
    bench::ProgramScene scene({state.range(0) ? grain : vector});
    QByteArray bytes;
    for (auto _ : state) {
        bytes = picture(scene.program, format);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["MB"] = double(bytes.size()) / megabyte;
}

void BM_SvgPicture(benchmark::State& state) {
    writePicture(state, platform::VectorFormat::Svg);
}
void BM_PdfPicture(benchmark::State& state) {
    writePicture(state, platform::VectorFormat::Pdf);
}

void BM_SvgRender(benchmark::State& state) {
    bench::ProgramScene scene;
    const QByteArray bytes = picture(scene.program, platform::VectorFormat::Svg);
    QImage image(bench::canvasWidth, bench::canvasHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QSvgRenderer renderer(bytes);
        QPainter painter(&image);
        renderer.render(&painter);
    }
}

void options(benchmark::internal::Benchmark* b) {
    b->ArgName("grain")->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
}

} // namespace

BENCHMARK(BM_SvgPicture)->Apply(options);
BENCHMARK(BM_PdfPicture)->Apply(options);
BENCHMARK(BM_SvgRender)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

VOLTARIS_BENCH_MAIN();
