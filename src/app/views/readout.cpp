// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/readout.h"

#include "app/model/program.h"
#include "app/views/null_points.h"
#include "app/views/screen_numbers.h"
#include "core/field.h"
#include "core/potential.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpmouse.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// A probe is under the pointer within this many logical pixels.
constexpr double probeReach = 2;

// Four significant digits, as %g writes them. -0 reads 0.
QString fourDigits(double value) {
    // -0.0 + 0.0 is +0.0, so the sum drops the sign that toString would print.
    return screenForm().toString(value + 0.0, 'g', 4);
}

// In [0, 360); none for a field of 0.
std::optional<double> degrees(double ex, double ey) {
    // atan2(0, 0) gives 0, which would read as a direction along the x axis.
    if (ex == 0 && ey == 0) return std::nullopt;
    double d = std::atan2(ey, ex) * (180 / std::numbers::pi) + 0.0; // no -0
    if (d < 0) d += 360;
    // A tiny negative angle can round to 360 in the addition above: -1e-20 + 360 is exactly 360.
    return d >= 360 ? 0 : d;
}

// To a tenth of a degree: 359.96 reads 0.0, never 360.0 or -0.0.
QString tenthsOfDegree(double degrees) {
    double tenths = std::round(degrees * 10);
    // The wrap is tested on the rounded tenths, since an angle below 360 can still round up to it:
    // 359.97 gives 3600 tenths and so 0, while 359.94 gives 3599 and stays 359.9.
    if (tenths >= 3600) tenths -= 3600;
    return screenForm().toString(tenths / 10 + 0.0, 'f', 1);
}

// The probe reach in world units.
double reachOf(const Program& program) {
    // The window is used unchecked, so a search for a probe needs the main window to exist.
    const CPCanvas& canvas = program.window()->canvas();
    return probeReach * canvas.unitsPerLogicalPixel();
}

// The nearest probe within reach.
std::optional<std::size_t> probeAt(const Program& program, double x, double y) {
    const Probes& p = program.probes;
    const double reach = reachOf(program);
    std::optional<std::size_t> nearest;
    // Squared distances spare a root for each probe. Starting at the squared reach lets one
    // comparison both reject probes out of reach and find the nearest.
    double best = reach * reach;
    for (std::size_t i = 0; i < p.count(); ++i) {
        const double d = (p.px[i] - x) * (p.px[i] - x) + (p.py[i] - y) * (p.py[i] - y);
        // With <= a probe exactly at the reach counts, and of two at the same distance the one
        // with the higher index wins.
        if (d <= best) best = d, nearest = i;
    }
    return nearest;
}

// With Projector Colors the note's letters are at least this many logical pixels high.
constexpr int projectorLetterPixels = 16;

// The view's letters, which the note takes: the interface's, or large ones for a projector.
void applyNoteLetters(Program& program) {
    CPWindow* window = program.window();
    if (!window || !window->view()) return;
    QWidget* view = window->view();
    if (!program.options.isForProjector) {
        // A default QFont sets nothing of its own, so the view inherits its letters again.
        view->setFont(QFont());
        return;
    }
    QFont font = QGuiApplication::font();
    // QFontInfo gives pixels even for a font sized in points, where QFont::pixelSize returns -1.
    // Letters of 13 pixels grow to 16; letters of 20 stay.
    const int pixels = QFontInfo(font).pixelSize();
    font.setPixelSize(std::max(projectorLetterPixels, pixels));
    view->setFont(font);
}

} // namespace

// Takes the field as given and computes only the potential, so a probe's note follows its stored
// field, not a fresh sum over the charges.
ReadoutValues probeReadoutValues(const core::ChargeArray& charges, double x, double y,
                                 core::FieldVec arrowField) {
    return {arrowField.x / core::fieldConstant, arrowField.y / core::fieldConstant,
            core::potentialAt(charges, x, y)};
}

ReadoutValues readoutValuesAt(const core::ChargeArray& charges, double x, double y) {
    return probeReadoutValues(charges, x, y, core::fieldAt(charges, x, y));
}

// The first match answers: a charge, then a probe within reach, then the bare point. A probe
// inside a charge's radius is therefore never read here.
QString readoutText(const Program& program, double x, double y) {
    const Charges& charges = program.charges;
    // The oldest charge within its drawn radius, as the mouse handler finds it.
    if (const std::optional<std::size_t> c = charges.indexAt(x, y))
        return QCoreApplication::translate("Readout", "q = %1").arg(amountText(charges.at(*c).q()));
    const core::ChargeArray& sources = charges.array();
    // The option is tested first, so the null points are not searched while they are hidden.
    // Nearness is measured from (x, y), even when a probe then gives the values.
    const NullPointNear near = program.options.isNullPointShown &&
                                       isNearNullPoint(program.nullPoints, x, y, reachOf(program))
                                   ? NullPointNear::Yes
                                   : NullPointNear::No;
    if (const std::optional<std::size_t> i = probeAt(program, x, y)) {
        const Probes& p = program.probes;
        // The potential is taken at the probe's place, not at (x, y), so that it belongs to the
        // same point as the stored field.
        const ReadoutValues v =
            probeReadoutValues(sources, p.px[*i], p.py[*i], {p.ex[*i], p.ey[*i]});
        return QCoreApplication::translate("Readout", "Probe") + QLatin1Char('\n') +
               fieldReadoutText(v.ex, v.ey, v.phi, near);
    }
    const ReadoutValues v = readoutValuesAt(sources, x, y);
    return fieldReadoutText(v.ex, v.ey, v.phi, near);
}

// In English, a field (3, 4) with phi 2 gives "|E| = 5 at 53.1°" above "φ = 2".
QString fieldReadoutText(double ex, double ey, double phi, NullPointNear near) {
    QString text = near == NullPointNear::Yes ? QCoreApplication::translate("Readout", "E = 0")
                                              : QCoreApplication::translate("Readout", "|E| = %1")
                                                    .arg(fourDigits(core::fieldMagnitude(ex, ey)));
    const std::optional<double> d = degrees(ex, ey);
    // Close to a null point a small field may remain and have a direction, which would contradict
    // "E = 0".
    if (d && near == NullPointNear::No)
        text += QCoreApplication::translate("Readout", " at %1\u00b0").arg(tenthsOfDegree(*d));
    return text + QLatin1Char('\n') +
           QCoreApplication::translate("Readout", "\u03c6 = %1").arg(fourDigits(phi));
}

QString oneLine(const QString& note) {
    return QString(note).replace(QLatin1Char('\n'), QLatin1String("; "));
}

void applyReadout(Program& program) {
    applyNoteLetters(program);
    CPMouse* mouse = program.objects.mouse.get();
    if (!mouse) return;
    if (program.options.isReadoutShown)
        mouse->setNoteSource([&program](double x, double y) { return readoutText(program, x, y); });
    else
        mouse->setNoteSource(nullptr);
    refreshReadout(program);
}

namespace {
// The keyboard's cursor in the view's logical pixels.
QPoint logicalPixel(const CPCanvas& canvas, core::ScenePoint at) {
    const core::WorldMapping& map = canvas.mapping();
    const double r = canvas.pixelRatio();
    // Half a pixel is added to start from the pixel's middle, then the cast cuts the fraction:
    // column 101 at ratio 2 gives 101.5 / 2 = 50.75 and so 50.
    return {int((map.column(at.x) + 0.5) / r), int((map.row(at.y) + 0.5) / r)};
}
} // namespace

void refreshReadout(Program& program) {
    CPWindow* window = program.window();
    CanvasView* view = window ? window->view() : nullptr;
    CPMouse* mouse = program.objects.mouse.get();
    if (!view || !mouse) return;
    const KeyboardState& k = program.keyboard;
    // Worked out even while the note is hidden, because the accessible value below does not depend
    // on the option. Without a cursor it is empty.
    const QString atCursor = k.cursor ? readoutText(program, k.cursor->x, k.cursor->y) : QString();
    view->setValueText(oneLine(atCursor));
    // Returning from this branch keeps the pointer's note from replacing the cursor's.
    if (k.lastUsed == LastUsed::Keyboard && k.cursor) {
        view->setNoteAnchor(logicalPixel(window->canvas(), *k.cursor));
        view->setNote(program.options.isReadoutShown ? atCursor : QString());
        return;
    }
    // The anchor left by the keyboard is cleared before the mouse renews its note.
    view->setNoteAnchor(std::nullopt);
    mouse->refreshNote();
}
