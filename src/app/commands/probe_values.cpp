// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/probe_values.h"

#include "app/commands/commands.h"
#include "app/model/probe_field.h"
#include "app/model/program.h"
#include "app/views/readout.h"
#include "platform/kit/cppath.h"
#include "platform/kit/cpsave.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The shortest C form that reads back as the same double, whatever the locale.
void appendNumber(QByteArray& line, double value) {
    // The longest shortest form of a double takes 24 characters, as in -2.2250738585072014e-308,
    // so 32 always suffice and the fault needs no test.
    std::array<char, 32> text{};
    const auto [end, fault] = std::to_chars(text.data(), text.data() + text.size(), value);
    // to_chars writes no terminating null, so the length comes from the end pointer.
    line.append(text.data(), end - text.data());
}

void appendRow(QByteArray& csv, std::initializer_list<double> values) {
    bool first = true;
    for (const double v : values) {
        // The exchange yields true for the first value only, so commas stand between values: 1 and
        // 2.5 give "1,2.5" and the line end.
        if (!std::exchange(first, false)) csv += ',';
        appendNumber(csv, v);
    }
    csv += "\r\n";
}

} // namespace

QByteArray probeValuesCsv(Program& program) {
    // The probes' fields as the next pass computes them, for probes placed since the last.
    if (program.recalc) recomputeField(program);
    // A hex escape takes in every hex digit that follows it, so a digit or a letter from a to f
    // must not come directly after \x86.
    QByteArray csv = "x,y,Ex,Ey,|E|,\xcf\x86\r\n"; // φ in UTF-8
    const Probes& p = program.probes;
    const core::ChargeArray& charges = program.charges.array();
    for (std::size_t i = 0; i < p.count(); ++i) {
        const ReadoutValues v = probeReadoutValues(charges, p.px[i], p.py[i], {p.ex[i], p.ey[i]});
        // The order must match the header's six columns. The strength is computed from the same
        // components the row shows: 3 and 4 give 5.
        appendRow(csv, {p.px[i], p.py[i], v.ex, v.ey, std::hypot(v.ex, v.ey), v.phi});
    }
    return csv;
}

void doExportProbeValues(Program& program) {
    CPWindow& window = *program.window();
    CPPath path;
    const QString files =
        QCoreApplication::translate("ProbeValues", "Comma-separated values (*.csv)|*.csv|");
    const QString title = QCoreApplication::translate("ProbeValues", "Export Probe Values");
    // Cancel returns before the CSV is built, so it causes no recompute either.
    if (path.saveFileDialog(&window, title, files, {}, CPPath::DefaultExtension::OfFileType) ==
        CPPath::cancelled)
        return;
    CP::saveChosenFile(&window, path.str(), probeValuesCsv(program));
}
