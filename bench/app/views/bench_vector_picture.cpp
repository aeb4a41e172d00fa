// SPDX-License-Identifier: GPL-3.0-or-later
// Save Picture As SVG and PDF of the full field: the 90 000 arrows (or grains) of the benchmark
// scene and its ten charges, painted as vectors into memory (the file dialog and the write to
// disk are left out). `MB` is the size of the file. BM_SvgRender: the SVG read back and drawn at
// the canvas's size by Qt SVG, as a stand-in for a viewer opening it. BM_SvgEquipotentials and
// BM_PdfEquipotentials: the same with the lines of Show Equipotentials (H = 50, D = 5) over the
// arrows, traced as paths (marks:0), or, as the reference, as the image of their marks that print
// paints (marks:1), over the arrows (probes:1) or alone (probes:0, where the arrows' time does not
// hide theirs); BM_EquipotentialLines: the tracing alone.
#include "bench_support.h"

#include "program_scene.h"

#include "app/commands/equipotentials.h"
#include "app/views/scene_picture.h"
#include "core/equipotential_lines.h"
#include "platform/picture/vector_picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr double megabyte = 1 << 20;

// As Save Picture As writes it, or with what the long commands drew painted as for print.
QByteArray picture(const Program& program, platform::VectorFormat format,
                   platform::PictureUse as = platform::PictureUse::File) {
    return platform::vectorPicture(format, platform::pageOf(program.window()->canvas().mapping()),
                                   QStringLiteral("Voltaris"),
                                   [&program, as](QPainter& painter, platform::PictureUse) {
                                       paintScene(program, painter, as);
                                   });
}

void writePicture(benchmark::State& state, platform::VectorFormat format) {
    bench::ProgramScene scene({state.range(0) ? Modus::grain : Modus::vector});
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

void writeWithEquipotentials(benchmark::State& state, platform::VectorFormat format) {
    bench::ProgramScene scene(
        {.probes = state.range(1) ? bench::Probes::Grid : bench::Probes::None});
    drawEquipotentials(scene.program, 50, 5, 1);
    const platform::PictureUse as =
        state.range(0) ? platform::PictureUse::Print : platform::PictureUse::File;
    QByteArray bytes;
    for (auto _ : state) {
        bytes = picture(scene.program, format, as);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["MB"] = double(bytes.size()) / megabyte;
}

void BM_SvgEquipotentials(benchmark::State& state) {
    writeWithEquipotentials(state, platform::VectorFormat::Svg);
}
void BM_PdfEquipotentials(benchmark::State& state) {
    writeWithEquipotentials(state, platform::VectorFormat::Pdf);
}

void BM_EquipotentialLines(benchmark::State& state) {
    bench::ProgramScene scene;
    drawEquipotentials(scene.program, 50, 5, 1);
    const KeptLevels& levels = *std::get<KeptMarks>(scene.program.kept.back()).levels;
    std::size_t points = 0;
    for (auto _ : state) {
        const auto lines = core::equipotentialLines(levels.charges, levels.grid, levels.highest,
                                                    levels.difference);
        points = 0;
        for (const core::WorldLine& line : *lines)
            points += line.size();
    }
    state.counters["points"] = double(points);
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

void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
}
void options(benchmark::internal::Benchmark* b) {
    b->ArgName("grain")->Arg(0)->Arg(1);
    timing(b);
}

} // namespace

BENCHMARK(BM_SvgPicture)->Apply(options);
BENCHMARK(BM_PdfPicture)->Apply(options);
BENCHMARK(BM_SvgEquipotentials)
    ->ArgNames({"marks", "probes"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Apply(timing);
BENCHMARK(BM_PdfEquipotentials)
    ->ArgNames({"marks", "probes"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Apply(timing);
BENCHMARK(BM_EquipotentialLines)->Apply(timing);
BENCHMARK(BM_SvgRender)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

VOLTARIS_BENCH_MAIN();
