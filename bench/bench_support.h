// Shared pieces of the benchmark programs: a main that runs the benchmarks inside a QApplication
// on the offscreen platform, the ratio of a reference benchmark to ours printed after the table,
// and the scene every hot path is measured on (a 300 x 300 probe grid and ten charges).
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

// ---- the scene -------------------------------------------------------------------------------

inline constexpr int canvasWidth = 1163, canvasHeight = 838;
inline constexpr int gridSize = 300; // probes per row and per column

struct Point {
    double x, y;
};

// The probes of Image > Show Field with an N x N grid: column by column from the left, each
// column from bottom to top, both edges of the world included.
inline std::vector<Point> probeGrid(double xmax, double ymax, int n = gridSize) {
    std::vector<Point> probes;
    probes.reserve(std::size_t(n) * std::size_t(n));
    const double dx = xmax / (n - 1), dy = ymax / (n - 1);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            probes.push_back({i * dx, j * dy});
    return probes;
}

struct PlacedCharge {
    double x, y, q;
};

// Ten charges as a teacher spreads them over the board: one in each cell of a 5 x 2 layout
// within the middle 80 % of the world, jittered, |q| between 100 and 1000, signs mixed. The
// numbers come from mt19937's own output (fixed by the standard), so every library gives the
// same scene.
inline std::vector<PlacedCharge> teacherCharges(double xmax, double ymax) {
    std::mt19937 rng(20240611);
    const auto unit = [&rng] { return double(rng()) / 4294967296.0; }; // [0, 1)
    constexpr int columns = 5, rows = 2;
    const double cellW = 0.8 * xmax / columns, cellH = 0.8 * ymax / rows;
    std::vector<PlacedCharge> placed;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double x = 0.1 * xmax + (c + 0.2 + 0.6 * unit()) * cellW;
            const double y = 0.1 * ymax + (r + 0.2 + 0.6 * unit()) * cellH;
            const double magnitude = 100.0 + 900.0 * unit();
            const double sign = (r + c) % 2 == 0 ? 1.0 : -1.0;
            placed.push_back({x, y, sign * magnitude});
        }
    }
    return placed;
}

// A charge moved back and forth by a little, one step per pass, as when it is dragged.
inline Point nudged(const PlacedCharge& c, std::int64_t pass) {
    const double step = pass % 2 == 0 ? 0.5 : 0.0;
    return {c.x + step, c.y + step};
}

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
