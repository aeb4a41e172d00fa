// SPDX-License-Identifier: GPL-3.0-or-later
// View > Show Null Points: the ring where the pass finds the field zero, on screen and in the
// vector picture, following a moved charge; the readout near it; nothing with the option off.
#include "app/app_fixture.h"

#include "app/model/probes.h"
#include "app/views/null_points.h"
#include "app/views/readout.h"
#include "app/views/scene_picture.h"
#include "support/named_rows.h"

#include <QPainter>

namespace {

using named_rows::PrintTo; // rows print as their names

class NullPoints : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        addCharge(40, 50, 1000); // like charges: the null point at (50, 50)
        addCharge(60, 50, 1000);
    }
    // The ring centred on the pixel of (x, y) in the picture: in the foreground colour a pixel
    // or so from its radius on each of its four sides, not at its centre nor within it (so it
    // is no "+"), nor beyond it.
    void expectRing(const QImage& picture, double x, double y) {
        const int c = map().column(x), r = map().row(y), radius = nullRingRadius;
        const QRgb fg = fgColor().rgb();
        for (const QPoint side : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            bool found = false;
            for (const int k : {radius - 1, radius, radius + 1})
                found = found || picture.pixel(QPoint(c, r) + k * side) == fg;
            EXPECT_TRUE(found) << side.x() << ", " << side.y();
            for (const int k : {0, 1, radius + 3})
                EXPECT_NE(picture.pixel(QPoint(c, r) + k * side), fg) << k;
        }
    }
    QImage vectorPicture() {
        QImage page(wnd().canvas().width(), wnd().canvas().height(), QImage::Format_RGB32);
        QPainter painter(&page);
        paintScene(program(), painter);
        return page;
    }
};

TEST_F(NullPoints, RingWhereThePassFindsTheFieldZero) {
    program().options.isNullPointShown = true;
    pass();
    expectRing(wnd().canvas().image(), 50, 50);
    expectRing(vectorPicture(), 50, 50);
}

TEST_F(NullPoints, RingFollowsAMovedCharge) {
    program().options.isNullPointShown = true;
    pass();
    charges.moveTo(1, 70, 50);
    program().markForRecompute();
    pass();
    expectRing(wnd().canvas().image(), 55, 50);
    EXPECT_EQ(pixelAt(50, 50), bkColor().rgb());
}

TEST_F(NullPoints, NoRingWithTheOptionOff) {
    pass();
    EXPECT_EQ(pixelAt(50, 50), bkColor().rgb());
    EXPECT_EQ(vectorPicture().pixel(map().column(50), map().row(50)), bkColor().rgb());
}

struct NearRow {
    const char* name;
    double pixelsOff; // the pointer right of the null point
    bool probe;       // a probe a pixel left of the null point
    bool near;
};

class NullPointReadout : public NullPoints, public ::testing::WithParamInterface<NearRow> {};

// The text with the option off, its field's line "E = 0" near a null point.
TEST_P(NullPointReadout, FieldLineReadsZeroNearANullPoint) {
    const NearRow& r = GetParam();
    const double unit = wnd().canvas().mapping().unitsPerPixel();
    if (r.probe) newProbe(50 - unit, 50, program());
    pass();
    const double x = 50 + r.pixelsOff * unit;
    QStringList lines = readoutText(program(), x, 50).split(QLatin1Char('\n'));
    const qsizetype field = r.probe ? 1 : 0;
    ASSERT_TRUE(lines[field].startsWith(QStringLiteral("|E| = ")));
    if (r.near) lines[field] = QStringLiteral("E = 0");
    program().options.isNullPointShown = true; // as its toggle: the next pass finds the points
    program().markForRecompute();
    pass();
    EXPECT_EQ(readoutText(program(), x, 50), lines.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Pointer, NullPointReadout,
                         ::testing::Values(NearRow{"on_the_point", 0, false, true},
                                           NearRow{"within_reach", 1.5, false, true},
                                           NearRow{"beyond_reach", 4, false, false},
                                           NearRow{"over_a_probe_beside_it", 0.5, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
