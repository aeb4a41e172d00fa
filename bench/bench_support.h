// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the benchmark programs: a main that runs the benchmarks inside a QApplication
// on the offscreen platform, and the ratio of a reference benchmark to ours printed after the
// table. The scene every hot path is measured on is in scene.h.
//
// A program ends with
//   VOLTARIS_BENCH_MAIN({"BM_Reference", "BM_Ours"}, ...);
// instead of BENCHMARK_MAIN(); each pair prints "median BM_Reference / BM_Ours = r" at the end.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include "scene.h"

#include <sched.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// ---- the main ------------------------------------------------------------------------------

struct Ratio {
    const char* reference;
    const char* ours;
};

// The console table, then the ratio of each pair's median real times (the single run's time when
// the benchmark has no repetitions). A benchmark is named by its function and arguments, without
// the run options: "BM_Pass/vector", "BM_CanvasArrows/charges:3".
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(OutputOptions options, std::initializer_list<Ratio> ratios)
        : ConsoleReporter(options), _ratios(ratios) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration) continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const benchmark::BenchmarkName& name = run.run_name;
            Seen& seen = _seen[name.args.empty() ? name.function_name
                                                 : name.function_name + "/" + name.args];
            if (median || !seen.median) seen = {seconds, median};
        }
    }

    void Finalize() override {
        for (const Ratio& r : _ratios) {
            const auto ref = _seen.find(r.reference), ours = _seen.find(r.ours);
            if (ref == _seen.end() || ours == _seen.end()) continue;
            // to_chars: QApplication has switched the C library to the user's locale.
            char ratio[32];
            const double value = ref->second.seconds / ours->second.seconds;
            const auto end =
                std::to_chars(ratio, ratio + sizeof ratio, value, std::chars_format::fixed, 2).ptr;
            GetOutputStream() << "median " << r.reference << " / " << r.ours << " = "
                              << std::string_view(ratio, std::size_t(end - ratio)) << '\n';
        }
        GetOutputStream().flush();
    }

private:
    struct Seen {
        double seconds = 0;
        bool median = false;
    };
    std::vector<Ratio> _ratios;
    std::map<std::string, Seen> _seen;
};

inline bool consoleFormat(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* flag = "--benchmark_format=";
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0 &&
            std::strcmp(argv[i] + std::strlen(flag), "console") != 0)
            return false;
    }
    return true;
}

inline int usableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// The offscreen platform warns once per window that it cannot resize to the size hints, and
// whenever a dialog is raised; every benchmark run makes a window, so those warnings would drown
// the table.
inline QtMessageHandler qtHandler = nullptr;

inline void withoutSizeHintWarning(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()") ||
        message == QLatin1String("This plugin does not support raise()"))
        return;
    if (qtHandler) qtHandler(type, context, message);
}

inline int run(int argc, char** argv, std::initializer_list<Ratio> ratios) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutSizeHintWarning);
    const bool console = consoleFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // taskset shows here: the cores this process may run on.
    benchmark::AddCustomContext("usable_cpus", std::to_string(usableCpus()));
    if (console) {
        const bool tty = isatty(STDOUT_FILENO) != 0;
        RatioReporter reporter(tty ? RatioReporter::OO_Color : RatioReporter::OO_None, ratios);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench

#define VOLTARIS_BENCH_MAIN(...)                                                                   \
    int main(int argc, char** argv) {                                                              \
        return bench::run(argc, argv, {__VA_ARGS__});                                              \
    }
