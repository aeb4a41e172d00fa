// SPDX-License-Identifier: GPL-3.0-or-later
// Figures drawn as one batch leave the picture, and the pen, that their canvas calls one after
// another leave.
#include "platform/kit/cpcanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::WorldSegments;

struct Entry {
    WorldSegments::Kind kind;
    double x0, y0, x1, y1;
    CPColor color;
};

// Figures of up to three entries: segments that cross and leave the world, long ones, tiny ones,
// pixels, some transparent, a few with infinite or NaN ends. More than one chunk of them, so the
// order between chunks counts too.
std::vector<std::vector<Entry>> randomFigures(std::size_t count) {
    std::mt19937 rng(7);
    const auto unit = [&rng] { return double(rng()) / 4294967296.0; };
    const auto coordinate = [&](double span) {
        switch (rng() % 8) {
        case 0:
            return -span + 3 * span * unit(); // reaching out of the world
        case 1:
            return (rng() % 2 ? 1 : -1) * std::numeric_limits<double>::infinity();
        case 2:
            return std::numeric_limits<double>::quiet_NaN();
        default:
            return span * unit();
        }
    };
    const CPColor palette[] = {CPColor(255, 0, 0), CPColor(0, 255, 0), CPColor(0, 0, 255),
                               CPColor(255, 255, 0), CPColor::transparent()};
    std::vector<std::vector<Entry>> figures(count);
    for (std::vector<Entry>& f : figures) {
        const int parts = 1 + int(rng() % 3);
        const CPColor color = palette[rng() % 5];
        double x = 40 * unit(), y = 30 * unit();
        for (int i = 0; i < parts; ++i) {
            if (rng() % 6 == 0) {
                f.push_back({WorldSegments::Pixel, x, y, 0, 0, palette[rng() % 5]});
                continue;
            }
            const bool tiny = rng() % 2;
            const double x1 = tiny ? x + unit() : coordinate(40),
                         y1 = tiny ? y - unit() : coordinate(30);
            f.push_back({WorldSegments::Line, x, y, x1, y1, color});
            x = x1, y = y1;
        }
    }
    return figures;
}

// The calls the entries stand for.
void drawOneByOne(CPCanvas& canvas, const std::vector<std::vector<Entry>>& figures) {
    for (const std::vector<Entry>& f : figures) {
        for (const Entry& e : f) {
            if (e.kind == WorldSegments::Pixel) {
                canvas.putPixel(e.x0, e.y0, e.color);
                continue;
            }
            canvas.penColor(e.color);
            canvas.move(e.x0, e.y0);
            canvas.draw(e.x1, e.y1);
        }
    }
}

void drawAsBatch(CPCanvas& canvas, const std::vector<std::vector<Entry>>& figures) {
    canvas.drawFigures(
        figures.size(), [&](std::size_t first, std::size_t last, WorldSegments& out) {
            out.resize(3 * (last - first));
            for (std::size_t i = first, k = 0; i < last; ++i, k += 3) {
                for (std::size_t j = 0; j < 3; ++j) {
                    const bool used = j < figures[i].size();
                    const Entry e =
                        used ? figures[i][j] : Entry{WorldSegments::Nothing, 0, 0, 0, 0, {}};
                    out.kind[k + j] = e.kind;
                    out.x0[k + j] = e.x0, out.y0[k + j] = e.y0, out.x1[k + j] = e.x1,
                               out.y1[k + j] = e.y1;
                    out.color[k + j] = e.color;
                }
            }
        });
}

// The clear is still pending when the figures come: the batch clears band by band.
void setUp(CPCanvas& canvas, int penWidth) {
    canvas.clear(CPColor(40, 80, 120));
    canvas.window(0, 40, 0, 30);
    canvas.penWidthM(penWidth);
    canvas.penColor(CPColor(9, 9, 9));
    canvas.move(20, 15);
}

TEST(StrokeBatch, DrawsWhatTheCallsDrawAndLeavesThePenWhereTheyDo) {
    for (const int width : {1, 2}) {
        for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(3000)}) {
            SCOPED_TRACE("pen width " + std::to_string(width) + ", " + std::to_string(count) +
                         " figures");
            const auto figures = randomFigures(count);
            CPCanvas calls(CPSize{233, 171}), batch(CPSize{233, 171});
            setUp(calls, width);
            setUp(batch, width);
            drawOneByOne(calls, figures);
            drawAsBatch(batch, figures);
            ASSERT_TRUE(calls.image() == batch.image());
            // The pen: one more line from wherever it was left, in its colour.
            calls.draw(1, 1);
            batch.draw(1, 1);
            EXPECT_TRUE(calls.image() == batch.image());
        }
    }
}

// A raster without a picture takes figures and draws nothing, even those whose ends the mapping
// puts between -1 and 0, where a picture's first pixel would begin; the pen still moves.
TEST(StrokeBatch, NullPictureDrawsNothing) {
    QImage none;
    platform::Raster raster(&none);
    platform::StrokeBatch batch;
    const core::WorldMapping map(0, 0, {0, 40, 0, 30}); // u = x/40 + 1/2, v = (30 - y)/30 + 1/2
    const auto figure = [](std::size_t, std::size_t, WorldSegments& out) {
        out.resize(1);
        out.x0[0] = -30, out.y0[0] = 50, out.x1[0] = -25, out.y1[0] = 55;
        out.color[0] = CPColor(255, 0, 0);
        out.kind[0] = WorldSegments::Line;
    };
    const auto pen = batch.draw(raster, map, platform::PenWidth::One, {}, 1, figure);
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(pen.color == CPColor(255, 0, 0));
}

} // namespace
