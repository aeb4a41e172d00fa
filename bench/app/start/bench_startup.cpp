// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up with a settings file of any content: the whole of startUp() (settings, window, menu)
// and shutDown(), with an ordinary file, with 50 MB of blank lines, which is not read, and with
// the largest file that is read (1 MB of blank lines after the options).
#include "bench_support.h"

#include "app/model/program.h"
#include "app/start/voltaris.h"

#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace {

enum class Settings { Ordinary, FiftyMegabytesOfBlankLines, JustUnderOneMegabyte };

void BM_StartUp(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("voltaris.ini"));
    std::string bytes =
        "[Options]\r\nUseColors=true\r\nWhiteBackground=false\r\nThickLine=false\r\n";
    if (Settings(state.range(0)) == Settings::FiftyMegabytesOfBlankLines)
        bytes.append(50 * 1024 * 1024, '\n');
    if (Settings(state.range(0)) == Settings::JustUnderOneMegabyte)
        bytes.append(1024 * 1024 - bytes.size(), '\n');
    QFile file(ini);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) < 0) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    file.close();
    for (auto _ : state) {
        Program program;
        startUp(program, {StartAbout::Skip, ini});
        shutDown(program);
    }
}
BENCHMARK(BM_StartUp)
    ->ArgName("settings")
    ->Arg(int(Settings::Ordinary))
    ->Arg(int(Settings::FiftyMegabytesOfBlankLines))
    ->Arg(int(Settings::JustUnderOneMegabyte))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

} // namespace

VOLTARIS_BENCH_MAIN();
