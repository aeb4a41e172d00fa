// SPDX-License-Identifier: GPL-3.0-or-later
// The equipotentials of a picture file: the paths keep every traced point of each line within a
// twentieth of a pixel, though they keep only some of the points.
#include "app/views/equipotential_picture.h"

#include "core/equipotential_lines.h"
#include "platform/picture/vector_picture.h"
#include "support/charges.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A page that keeps the straight pieces of every path painted on it, in page coordinates.
class PathPage : public QPaintDevice {
public:
    PathPage(int width, int height) : _width(width), _height(height) {}
    QPaintEngine* paintEngine() const override { return &_engine; }
    const std::vector<QLineF>& pieces() const { return _engine.pieces; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return _width;
        case PdmHeight:
            return _height;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

private:
    // Claiming all features makes QPainter hand paths over whole instead of emulating them, so
    // they arrive in drawPath as elements; begin has to return true or the painter would not
    // become active.
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Pen and transform are ignored, so the pieces are in page coordinates only while the
        // painter is left untransformed.
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return QPaintEngine::User; }
        void drawPath(const QPainterPath& path) override {
            // Starts at 1 because a piece needs the element before it as its start. A move-to adds
            // no piece, so the gap between two separate lines is never counted as drawn.
            for (int i = 1; i < path.elementCount(); ++i)
                if (path.elementAt(i).isLineTo())
                    pieces.emplace_back(QPointF(path.elementAt(i - 1)), QPointF(path.elementAt(i)));
        }
        std::vector<QLineF> pieces;
    };
    int _width, _height;
    // Mutable because paintEngine() is const yet must return a pointer through which the painter
    // can change the engine.
    mutable Engine _engine;
};

double distanceToPiece(QPointF p, const QLineF& piece) {
    const QPointF d = piece.p2() - piece.p1(), w = p - piece.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    // The clamp keeps the nearest point on the piece itself: for a piece from (0, 0) to (10, 0)
    // and p at (13, 4), 130 / 100 becomes 1, and the distance is 5, not 4. A piece of no length is
    // measured from its start, without dividing by zero.
    const double t =
        length2 > 0 ? std::clamp((w.x() * d.x() + w.y() * d.y()) / length2, 0.0, 1.0) : 0.0;
    const QPointF off = w - t * d;
    return std::hypot(off.x(), off.y());
}

TEST(EquipotentialPicture, PathsStayWithinATwentiethOfAPixelOfTheTracedLines) {
    constexpr int width = 240, height = 180;
    const core::WorldMapping map(width, height, core::worldFor(width, height));
    const KeptLevels levels{charges({{40, 50, 1000}, {80, 40, -600}}),
                            core::scanGrid(map.world(), width, height, 1), 50, 5};
    PathPage page(width, height);
    QPainter painter(&page);
    ASSERT_TRUE(paintEquipotentialLines(painter, map, levels, CPColor(0, 0, 0)));
    painter.end();
    // Traced again from the same levels, so the full set of points can be held against what was
    // painted.
    const auto lines =
        core::equipotentialLines(levels.charges, levels.grid, levels.highest, levels.difference);
    ASSERT_TRUE(lines && !lines->empty());
    std::size_t points = 0;
    double farthest = 0;
    for (const core::WorldLine& line : *lines)
        for (const core::WorldPoint& w : line) {
            const QPointF p = platform::pagePoint(map, w.x, w.y);
            // Starting at infinity makes a page without pieces fail the limit below.
            double nearest = std::numeric_limits<double>::infinity();
            for (const QLineF& piece : page.pieces())
                nearest = std::min(nearest, distanceToPiece(p, piece));
            farthest = std::max(farthest, nearest);
            ++points;
        }
    EXPECT_LE(farthest, 0.05 + 1e-9);
    // Keeping every point would meet the distance limit trivially, so the thinning is checked as
    // well.
    EXPECT_LT(page.pieces().size(), points / 2) << "the points are thinned";
}

} // namespace
