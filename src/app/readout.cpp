// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readout.h"

#include "app/charge.h"
#include "app/globals.h"
#include "app/probe_arrays.h"
#include "app/voltaris.h"
#include "core/field.h"
#include "core/numbers.h"
#include "core/potential.h"
#include "platform/cpmouse.h"
#include "platform/cpwindow.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// A probe is under the pointer within this many logical pixels.
constexpr double probeReach = 2;

QString number(double value) {
    return QString::fromStdString(core::writeStreamDouble(value));
}

// In [0, 360); none for a field of 0.
std::optional<double> degrees(double ex, double ey) {
    // atan2(0, 0) would return 0 and pass for a real direction along the positive x axis.
    if (ex == 0 && ey == 0) return std::nullopt;
    double d = std::atan2(ey, ex) * (180 / std::numbers::pi) + 0.0; // no -0
    // atan2 gives -180 to 180, so a field pointing straight down, (0, -1), comes out as -90 and
    // becomes 270.
    if (d < 0) d += 360;
    // A tiny negative angle such as -1e-20 rounds to exactly 360 when 360 is added; it is given as
    // 0 to stay in range.
    return d >= 360 ? 0 : d;
}

QString fieldText(double ex, double ey, double phi) {
    QString text = QStringLiteral("|E| = %1").arg(number(core::fieldMagnitude(ex, ey)));
    if (const std::optional<double> d = degrees(ex, ey))
        text += QStringLiteral(" at %1\u00b0").arg(number(*d));
    return text + QStringLiteral("\n\u03c6 = %1").arg(number(phi));
}

// The oldest charge within its drawn radius, as the mouse handler finds it.
const Charge* chargeAt(double x, double y) {
    // An iterator of its own leaves the list's built-in cursor, which other loops walk with, where
    // it was.
    for (CPPtrListIterator<Charge> it(charges,
                                      CPPtrListIterator<Charge>::Registration::Unregistered);
         it.hasCurrent(); it.next())
        if (it.current()->distance(x, y) < 1) return it.current();
    return nullptr;
}

// The nearest probe within reach.
std::optional<std::size_t> probeAt(double x, double y) {
    const ProbeArrays& p = ProbeArrays::current();
    const core::WorldMapping& map = theWnd->canvas().mapping();
    // Logical pixels become device pixels, then world units; the world's width spans one step
    // fewer than there are pixels. With a ratio of 2, a world 20 wide and 801 pixels, the reach is
    // 2 * 2 * 20 / 800 = 0.1.
    const double reach =
        probeReach * theWnd->canvas().pixelRatio() * map.world().width() / (map.width() - 1);
    std::optional<std::size_t> nearest;
    // Distances are compared squared, which spares a square root for each probe.
    double best = reach * reach;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double d = (p.px[i] - x) * (p.px[i] - x) + (p.py[i] - y) * (p.py[i] - y);
        // With <= a probe exactly at the reach still counts, and of probes equally near the newest
        // wins, as the arrays run oldest first.
        if (d <= best) best = d, nearest = i;
    }
    return nearest;
}

} // namespace

// A charge goes before a probe, and a probe before the bare field, so where they overlap the note
// tells of the charge.
QString readoutText(double x, double y) {
    if (const Charge* c = chargeAt(x, y)) return QStringLiteral("q = %1").arg(number(c->getQ()));
    static core::ChargeArray sources;
    gatherCharges(sources);
    if (const std::optional<std::size_t> i = probeAt(x, y)) {
        const ProbeArrays& p = ProbeArrays::current();
        // The field is the one stored for the probe, while the potential is computed now, at the
        // probe's position and not the pointer's.
        return QStringLiteral("Probe\n") +
               fieldText(p.ex[*i], p.ey[*i], core::potentialAt(sources, p.px[*i], p.py[*i]));
    }
    const core::FieldVec e = core::fieldAt(sources, x, y);
    return fieldText(e.x, e.y, core::potentialAt(sources, x, y));
}

void applyReadout() {
    CPMouse* mouse = mainMouse();
    if (!mouse) return;
    // The source is set before the refresh, so that the refresh already works with the new choice.
    mouse->setNoteSource(isReadoutShown ? readoutText : nullptr);
    mouse->refreshNote();
}
