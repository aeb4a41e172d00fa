// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/scene_description.h"

#include "app/model/program.h"
#include "app/views/scene_access.h"
#include "core/numbers.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <variant>

namespace {

// More charges than this are only counted.
constexpr int mostListed = 5;

// Up to six significant digits, as the readout writes an amount; -0 reads 0.
QString number(double value) {
    // Uses the core's writer instead of screenForm, so these numbers do not follow the interface's
    // language.
    return QString::fromStdString(core::writeStreamDouble(value + 0.0));
}

QString signedAmount(double q) {
    // A negative amount brings its own sign, and 0 stays bare.
    return q > 0 ? QLatin1Char('+') + number(q) : number(q);
}

QString chargesPart(const Charges& charges) {
    const int n = int(charges.count());
    if (n == 0) return QCoreApplication::translate("SceneDescription", "No charges");
    QString list;
    for (int i = 0; i < std::min(n, mostListed); ++i) {
        const Charge c = charges.at(std::size_t(i));
        const QString one = QCoreApplication::translate("SceneDescription", "%1 at (%2, %3)",
                                                        "a charge's amount and place")
                                .arg(signedAmount(c.q()), number(c.x()), number(c.y()));
        // The list so far becomes %1 of the next pattern, so a translation can choose its own
        // separator. Both strings go into one arg call, which does not look for markers in the
        // text it inserts.
        list = i == 0 ? one
                      : QCoreApplication::translate("SceneDescription", "%1, %2", "a list")
                            .arg(list, one);
    }
    // With 7 charges, 5 are listed, "and 2 more" follows, and the count in front still says 7.
    // translate fills %n itself and leaves %1 to arg.
    if (n > mostListed)
        list = QCoreApplication::translate("SceneDescription", "%1 and %n more",
                                           "the charges not listed", n - mostListed)
                   .arg(list);
    return QCoreApplication::translate("SceneDescription", "%n charge(s): %1", "", n).arg(list);
}

// The null points the redraw marked, each where it lies.
QString nullPointsPart(const std::vector<core::NullPoint>& points) {
    // Returns early, since the sentence below would end in an empty list.
    if (points.empty()) return QCoreApplication::translate("SceneDescription", "no null points");
    QString list;
    for (const core::NullPoint& p : points) {
        const QString one =
            QCoreApplication::translate("SceneDescription", "(%1, %2)", "a null point's place")
                .arg(number(p.x), number(p.y));
        // An empty list means the first point, which takes no separator.
        list = list.isEmpty() ? one
                              : QCoreApplication::translate("SceneDescription", "%1, %2", "a list")
                                    .arg(list, one);
    }
    return QCoreApplication::translate("SceneDescription", "%n null point(s) marked at %1", "",
                                       int(points.size()))
        .arg(list);
}

// The world's edges, to a tenth of a unit.
QString extentPart(const core::WorldRect& w) {
    // 12.34 becomes 123 tenths and reads 12.3. -0.04 rounds to -0, which number turns into 0.
    const auto tenth = [](double v) { return number(std::round(v * 10) / 10); };
    return QCoreApplication::translate("SceneDescription", "the world %1 to %2 across, %3 to %4 up")
        .arg(tenth(w.xmin), tenth(w.xmax), tenth(w.ymin), tenth(w.ymax));
}

// Whether a layer the long commands drew shows anything.
bool showsLines(const KeptLayer& layer) {
    // get_if gives null for a layer of the other kind, and && then stops before reading it. A
    // layer whose segments are all empty shows nothing and does not count.
    const auto* lines = std::get_if<KeptLines>(&layer);
    return lines && std::any_of(lines->lines.begin(), lines->lines.end(),
                                [](const LineSegments& s) { return !s.empty(); });
}
bool showsMarks(const KeptLayer& layer) {
    const auto* marks = std::get_if<KeptMarks>(&layer);
    // Marks without boxes leave nothing to see, so they are not reported.
    return marks && !marks->boxes.empty();
}

} // namespace

QString sceneDescription(const Program& program) {
    QStringList parts{chargesPart(program.charges)};
    const bool grid = program.fieldGrid == core::GridShown::yes;
    if (grid)
        parts << QCoreApplication::translate("SceneDescription", "a %1 \u00d7 %1 field grid")
                     .arg(program.gridWidth);
    // Has to agree with arrowLengths in scene.cpp, which counts the grid's probes in the same way.
    const std::size_t gridProbes = grid ? std::size_t(program.gridWidth * program.gridWidth) : 0;
    // The counts are unsigned, so min keeps the difference from wrapping round when there are
    // fewer probes than the grid would have. A grid 10 wide leaves 3 of 103 probes as placed by
    // hand, and 0 of 80.
    const std::size_t byHand =
        program.probes.count() - std::min(gridProbes, program.probes.count());
    if (byHand > 0)
        parts << QCoreApplication::translate("SceneDescription", "%n probe(s)", "placed by hand",
                                             int(byHand));
    // Arrows are the rule; grains change what the probes tell.
    if (!program.probes.isEmpty() && program.modus == Modus::grain)
        parts << QCoreApplication::translate("SceneDescription", "field as grains");
    const std::vector<KeptLayer>& kept = program.kept;
    // However many layers hold lines, the phrase comes once. redrawScene empties the layers, so
    // only what was drawn after it is told.
    if (std::any_of(kept.begin(), kept.end(), showsLines))
        parts << QCoreApplication::translate("SceneDescription", "field lines shown");
    if (std::any_of(kept.begin(), kept.end(), showsMarks))
        parts << QCoreApplication::translate("SceneDescription", "equipotentials shown");
    // The teaching views that show in every pass.
    if (program.options.isPotentialShown)
        parts << QCoreApplication::translate("SceneDescription", "potential background shown");
    if (program.options.isNullPointShown) parts << nullPointsPart(program.nullPoints);
    // The edges come from the canvas's mapping, so without a window they are left out and the rest
    // is still told.
    if (program.window()) parts << extentPart(program.window()->canvas().mapping().world());
    // There is a first part in every case, since chargesPart is added unconditionally and has
    // words even for no charges.
    QString text = parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i)
        text = QCoreApplication::translate("SceneDescription", "%1; %2",
                                           "joins the parts of the description")
                   .arg(text, parts[i]);
    return text;
}

// Belongs after redrawScene, since the null points and kept layers are read as that left them.
// Renewing the charges' items here as well keeps them in step with the account.
void describeScene(Program& program) {
    CPWindow* window = program.window();
    if (!window || !window->view()) return;
    window->view()->describe(QCoreApplication::translate("SceneDescription", "Field picture"),
                             sceneDescription(program));
    showChargeAccess(program);
}
