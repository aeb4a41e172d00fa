// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: a long lesson in one run. 100 charges and a 300 x 300 field grid; a charge is dragged
// pass after pass, and every cycle of passes draws field lines and equipotentials (a preview and
// a full picture in turn). Not timed: it checks that nothing leaks (run it under AddressSanitizer,
// whose leak check reports at exit) and, without a sanitizer, that resident memory stays flat
// after the first two cycles (one of each kind of equipotentials).
//
//   soak [passes] [cycle] [allowed growth in MB, 0: not checked]      default 3000 100 8
//
// Exit code 0 when memory stayed within the allowed growth, 1 otherwise.
#include "program_scene.h"
#include "resident.h"

#include "app/commands/equipotentials.h"
#include "app/commands/field_lines.h"
#include "app/model/probe_field.h"
#include "platform/kit/cp.h"

#include <QApplication>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Settings {
    long passes = 3000, cycle = 100, allowedGrowthMb = 8;
};

long argument(int argc, char** argv, int i, long otherwise) {
    long v = otherwise;
    if (i < argc) std::from_chars(argv[i], argv[i] + std::strlen(argv[i]), v);
    return v > 0 || i >= argc ? v : otherwise;
}

// One pass of the main loop after a move, and now and then a long command.
void pass(long i, const Settings& s, bench::ProgramScene& scene) {
    scene.nudge();
    recomputeField(scene.program);
    redrawScene(scene.program);
    const long phase = i % s.cycle;
    if (phase == s.cycle / 2) drawFieldLines(scene.program, 6);
    if (phase == s.cycle - 1) drawEquipotentials(scene.program, 50, 5, (i / s.cycle) % 2 ? 1 : 7);
    CP::dispatchPending();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Settings s{argument(argc, argv, 1, 3000), argument(argc, argv, 2, 100),
                     argument(argc, argv, 3, 8)};
    long long afterTwoCycles = 0, atEnd = 0;
    {
        bench::ProgramScene scene({Modus::vector, bench::Probes::Grid, 10, 10}); // 100 charges
        for (long i = 0; i < s.passes; ++i) {
            pass(i, s, scene);
            if (i == 2 * s.cycle - 1) afterTwoCycles = bench::residentKb();
        }
        atEnd = bench::residentKb();
    }

    const double growthMb = double(atEnd - afterTwoCycles) / 1024.0;
    std::printf("soak: %ld passes, resident memory after two cycles %.1f MB, at the end "
                "%.1f MB (%+.1f MB)\n",
                s.passes, double(afterTwoCycles) / 1024.0, double(atEnd) / 1024.0, growthMb);
    const bool flat = s.allowedGrowthMb == 0 || growthMb <= double(s.allowedGrowthMb);
    if (!flat) std::printf("soak: resident memory grew by more than %ld MB\n", s.allowedGrowthMb);
    return flat ? 0 : 1;
}
