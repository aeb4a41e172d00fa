// SPDX-License-Identifier: GPL-3.0-or-later
// View > Potential Background: after a drag, every pixel within one step of the potential
// summed point by point in double precision, with the legend in its corner; off again, the picture
// as it was.
#include "app/app_fixture.h"

#include "app/commands/option_commands.h"
#include "app/views/potential_background.h"
#include "core/potential_scale.h"
#include "support/named_rows.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace {

using named_rows::PrintTo; // rows print as their names

// Drives the running application with two fixed charge layouts and checks the canvas pixels. The
// parameterized test draws the background, drags a charge, then turns each pixel's colour back
// into a step number and compares it with the step the fixture sums itself. Pixels under the
// legend or a charge are left out, as they show something else. A plain test switches the
// background on and off over charges and probes.
struct BackdropRow {
    const char* name;
    bool white;
};

class PotentialBackground : public AppTest, public ::testing::WithParamInterface<BackdropRow> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    // The step at the centre of pixel (c, r): phi = sum of q / pow(r^2, 0.5), a charge at distance
    // 0 skipped.
    int referenceStep(int c, int r) {
        // Column 0 lies at xmin and the last column at xmax, hence the width less one; row 0 is
        // ymax, since rows run downwards.
        const core::WorldRect& w = world();
        const double x = w.xmin + c * w.width() / (map().width() - 1);
        const double y = w.ymax - r * w.height() / (map().height() - 1);
        // Charges of 1000 at distance 10 and -600 at distance 20 give 100 - 30 = 70.
        double phi = 0;
        for (std::size_t i = 0; i < charges.count(); ++i) {
            const Charge q = charges.at(i);
            const double dx = x - q.x(), dy = y - q.y();
            const double distance = std::pow(dx * dx + dy * dy, 0.5);
            if (distance != 0) phi += q.q() / distance;
        }
        return core::potentialStep(phi);
    }
    // Such pixels show the charge and not a step's colour. A pixel 1.4 world units from a centre
    // is left out, one at exactly 1.5 is compared.
    bool nearACharge(int c, int r) {
        const double x = map().worldX(c), y = map().worldY(r);
        for (std::size_t i = 0; i < charges.count(); ++i)
            if (charges.at(i).distance(x, y) < 1.5) return true; // the disc and its outline
        return false;
    }
    // Where the legend lies: in the bottom right corner, 8 logical pixels from the edges.
    QRect legendRect(const QImage& legend) {
        // Sizes here are device pixels: at a ratio of 1.5 the margin is 12, so a legend 100 wide
        // on a canvas 800 wide starts at column 688.
        const CPCanvas& canvas = wnd().canvas();
        const int margin = int(std::lround(8 * canvas.pixelRatio()));
        return {QPoint(canvas.width() - margin - legend.width(),
                       canvas.height() - margin - legend.height()),
                legend.size()};
    }
};

TEST_P(PotentialBackground, FollowsADragWithinOneStepOfTheDoubleSum) {
    // Backdrop and option are set before the first pass, so the drag starts from a picture that
    // already has the background.
    isBackgroundWhite = GetParam().white;
    program().options.isPotentialShown = true;
    addCharge(40, 50, 1000);
    addCharge(90, 45, -600);
    addCharge(70, 80, 300);
    pass();
    mouseAt(CPMouse::move, 40, 50);
    mouseAt(CPMouse::lPress, 40, 50);
    mouseAt(CPMouse::move, 60, 30);
    mouseAt(CPMouse::lRelease, 60, 30);
    ASSERT_EQ(pass(), 1);
    ASSERT_NEAR(charges.at(0).x(), 60, 0.2);

    const QImage picture = wnd().canvas().image();
    const QImage legend = potentialLegend(program().options, wnd().canvas().pixelRatio());
    const QRect inLegend = legendRect(legend);
    EXPECT_EQ(picture.copy(inLegend), legend);
    std::map<QRgb, int> stepOf;
    const core::StepColors colors = stepColors(program().options);
    // Colours run from the lowest step up: index 0 is step -potentialSteps, and index
    // potentialSteps is step 0.
    for (std::size_t i = 0; i < colors.size(); ++i)
        stepOf[colors[i]] = int(i) - core::potentialSteps;
    int apart = 0, compared = 0;
    for (int r = 0; r < picture.height(); ++r) {
        for (int c = 0; c < picture.width(); ++c) {
            if (inLegend.contains(c, r) || nearACharge(c, r)) continue;
            const auto found = stepOf.find(picture.pixel(c, r));
            // The match is exact, so a blended colour fails too. The lookup must succeed before
            // found is dereferenced below.
            ASSERT_NE(found, stepOf.end()) << "pixel " << c << ", " << r << " in no step's colour";
            const int expected = referenceStep(c, r);
            ASSERT_LE(std::abs(found->second - expected), 1) << "pixel " << c << ", " << r;
            apart += found->second != expected;
            ++compared;
        }
    }
    // Keeps the loop from passing by skipping: over nine tenths of the picture must really have
    // been compared.
    EXPECT_GT(compared, picture.width() * picture.height() * 9 / 10);
    // One step off is allowed for one pixel in a thousand, so 300000 compared pixels may have 300.
    EXPECT_LE(apart, compared / 1000) << "pixels one step apart";
}

INSTANTIATE_TEST_SUITE_P(Backdrops, PotentialBackground,
                         ::testing::Values(BackdropRow{"on_black", false},
                                           BackdropRow{"on_white", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, PotentialBackgroundOffAgainGivesThePictureAsItWas) {
    start();
    addCharge(40, 50, 1000);
    addCharge(90, 45, -600);
    for (double x = 5; x < world().xmax; x += 8)
        newProbe(x, 50, program());
    pass();
    // A deep copy, which later painting on the canvas can't change.
    const QImage before = wnd().canvas().image().copy();
    doPotentialBackground(program());
    ASSERT_EQ(pass(), 1);
    // Without this, a command that did nothing would pass the last comparison.
    EXPECT_NE(wnd().canvas().image(), before);
    doPotentialBackground(program());
    ASSERT_EQ(pass(), 1);
    EXPECT_EQ(wnd().canvas().image(), before);
}

} // namespace
