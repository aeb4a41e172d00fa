// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Equipotentials: the dialog's values, the marks drawn into the picture, the preview
// and the picture put back.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/equipotentials.h"
#include "app/model/kept_drawing.h"
#include "app/views/level_labels.h"
#include "core/equipotential_scan.h"

#include <QApplication>

#include <climits>
#include <cstdlib>
#include <tuple>
#include <variant>

namespace {

// Runs the command on a real canvas and compares whole pictures, pixel for pixel, with one that
// expected() draws from its own run of the same scan.
class Equipotentials : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    // A reference to the canvas's current image, which changes as the program draws. A picture
    // needed for a later comparison must be taken with copy().
    const QImage& picture() { return wnd().canvas().image(); }
    core::ChargeArray scene() { return charges.array(); }
    // The picture a scan must leave over `before`: its marks in the foreground colour, single
    // pixels or cells of `step` pixels, of the first `columns` columns, and the charges on top.
    QImage expected(const QImage& before, double highest, double difference, int step,
                    int columns = INT_MAX) {
        // Same size in pixels and same world window as the program's canvas, so equal world
        // coordinates fall on equal pixels.
        CPCanvas canvas(CPSize{before.width(), before.height()});
        canvas.window(world().xmin, world().xmax, world().ymin, world().ymax);
        canvas.putPixels({0, 0}, before);
        canvas.penColor(fgColor());
        canvas.fillColor(fgColor());
        const core::ChargeArray c = scene();
        // The grid comes from the picture's size and the step: step 1 gives a node per pixel, step
        // 7 the preview's coarse cells.
        core::EquipotentialScan scan(
            c,
            core::scanGrid({world().xmin, world().xmax, world().ymin, world().ymax}, before.width(),
                           before.height(), step),
            highest, difference);
        const core::ScanGrid& g = scan.grid();
        // The whole grid is scanned even if fewer columns are wanted; the limit applies to the
        // drawing alone. The default INT_MAX is cut down to the grid's own number of columns.
        scan.scan(0, g.columns());
        for (int col = 0; col < std::min(columns, g.columns()); ++col)
            for (const int row : scan.marks(col)) {
                // A mark is a grid node. In a coarse scan it stands for the cell that starts
                // there, filled from (x, y) to the next node in both directions.
                const double x = g.xs[std::size_t(col)], y = g.ys[std::size_t(row)];
                if (step == 1)
                    canvas.putPixel(x, y, fgColor());
                else
                    canvas.rectangle(x, y, x + g.dx, y + g.dy);
            }
        // The charges come last, or marks would run across them: a black outline of radius 1 in
        // world units, colour 4 inside for a positive charge and 1 otherwise.
        for (std::size_t i = 0; i < c.size(); ++i) {
            canvas.penColor(CPColor::toRGB(0));
            canvas.fillColor(CPColor::toRGB(c.q[i] > 0 ? 4 : 1));
            canvas.ellipse(c.x[i] - 1, c.y[i] + 1, c.x[i] + 1, c.y[i] - 1);
        }
        // A deep copy, since the local canvas is gone once the function returns.
        return canvas.image().copy();
    }
    // One answer to the dialog: both fields set by name, the preview box and the button pressed.
    // The leading nullopt leaves the script's plain text entry unused.
    static DialogAnswer values(std::string highest, std::string difference, bool preview = false,
                               int button = ok) {
        return {std::nullopt,
                button,
                {{EquipotentialsDialog::highest, std::move(highest)},
                 {EquipotentialsDialog::difference, std::move(difference)}},
                preview};
    }
};

// The third value of each row is the difference the program must read from the text: "05" is 5,
// and the blanks around " 3 " do not count.
TEST_F(Equipotentials, DrawsTheMarksOfTheScanInTheForegroundColour) {
    addCharge(40, 50, 1000);
    addCharge(90, 45, -600);
    pass();
    const QImage before = picture().copy();
    for (const auto& [h, d, read] :
         {std::tuple{"50", "7", 7.0}, std::tuple{"50", "05", 5.0}, std::tuple{"20", " 3 ", 3.0}}) {
        SCOPED_TRACE(d);
        // Back to the picture without lines, otherwise the marks of the round before would stay
        // and the comparison would fail.
        wnd().canvas().putPixels({0, 0}, before);
        DialogScript script({values(h, d)});
        doEquipotentials(program());
        EXPECT_EQ(script.shown(), 1);
        EXPECT_TRUE(picture() == expected(before, std::atof(h), read, 1));
        // The command must also leave the canvas thawed, busy cleared and no redraw asked for, as
        // a redraw would wipe the lines just drawn.
        EXPECT_FALSE(wnd().canvas().isFrozen());
        EXPECT_FALSE(busy);
        EXPECT_FALSE(recalc);
    }
}

// Two ways to have no line: no charge at all with 50 and 5, then a charge with a highest value of
// 4, which lies below the first level, 5.
TEST_F(Equipotentials, NothingToDrawWithoutChargesOrBelowOneDifference) {
    for (const bool withCharge : {false, true}) {
        if (withCharge) addCharge(60, 50, 1000);
        pass();
        const QImage before = picture().copy();
        DialogScript script({withCharge ? values("4", "5") : values("50", "5")});
        doEquipotentials(program());
        EXPECT_TRUE(picture() == before) << withCharge;
    }
}

// Both values may go up to 1000000, so 1000001 is refused in either field, as are an empty text,
// letters and a negative difference. A refusal brings the dialog back and draws nothing.
TEST_F(Equipotentials, RefusedValuesAskAgainWithTheTextAsTyped) {
    addCharge(60, 50, 1000);
    pass();
    const QImage before = picture().copy();
    for (const auto& [h, d] : {std::pair{"1000001", "5"}, std::pair{"50", "1000001"},
                               std::pair{"", "5"}, std::pair{"abc", "5"}, std::pair{"50", "-5"}}) {
        SCOPED_TRACE(std::string(h) + " / " + d);
        DialogScript script({values(h, d), {std::nullopt, cancel}});
        doEquipotentials(program());
        EXPECT_EQ(script.shown(), 2);
        // The first field is the one read back, so this is the highest value's text, also in the
        // rows where the difference is the refused one.
        EXPECT_EQ(script.lastSeenText(), h) << "the text stays as typed";
        EXPECT_TRUE(picture() == before);
    }
    // The limit itself is accepted: one showing, no second question.
    DialogScript largest({values("1000000", "1000000")});
    doEquipotentials(program());
    EXPECT_EQ(largest.shown(), 1);
}

// First a preview followed by the full scan, which must start from the picture before the preview;
// then a preview followed by Cancel, which must put that picture back.
TEST_F(Equipotentials, PreviewThenFullPictureOrThePictureFromBefore) {
    addCharge(40, 50, 1000);
    addCharge(90, 45, -600);
    pass();
    const QImage before = picture().copy();
    {
        DialogScript script({values("50", "5", true), values("50", "5", false)});
        doEquipotentials(program());
        EXPECT_EQ(script.shown(), 2);
        EXPECT_TRUE(picture() == expected(before, 50, 5, 1)) << "the preview is gone";
    }

    wnd().canvas().putPixels({0, 0}, before);
    QImage underSecondShowing;
    DialogScript cancelled({values("50", "5", true)}); // then cancels the second showing
    // With interval 0 the timer fires whenever the event loop is idle, the loop of the modal
    // dialog included. One showing answered and a dialog active means the second showing is open,
    // which is the moment the preview must be visible.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (cancelled.shown() == 1 && QApplication::activeModalWidget())
            underSecondShowing = picture().copy();
    });
    look.start(0);
    doEquipotentials(program());
    // Stopped before the checks, so no later event loop run can overwrite the picture taken.
    look.stop();
    EXPECT_EQ(cancelled.shown(), 2);
    EXPECT_TRUE(underSecondShowing == expected(before, 50, 5, 7))
        << "the dialog comes back over the preview";
    EXPECT_TRUE(picture() == before);
}

// The Cancel pressed in the status dialog hits the preview scan, and the second showing then
// orders the full one. A redraw still pending from the cancelled preview would erase the finished
// lines in the next pass, so recalc must be false and pass() must return 0.
TEST_F(Equipotentials, CancelledPreviewDoesNotEraseTheFinishedLines) {
    addCharge(60, 50, 1000);
    pass();
    const QImage before = picture().copy();
    OnStatus cancelPreview([](QDialog& status) { clickButton(status, cancel); });
    DialogScript script({values("50", "5", true), values("50", "5", false)});
    doEquipotentials(program());
    EXPECT_EQ(cancelPreview.ran(), 1);
    EXPECT_FALSE(recalc);
    EXPECT_EQ(pass(), 0);
    EXPECT_TRUE(picture() == expected(before, 50, 5, 1));
}

// Without a preview a cancelled scan may leave part of its lines in the picture. The command does
// not remove them itself but sets recalc, and the next pass draws the scene anew without them.
TEST_F(Equipotentials, CancelledScanIsErasedByTheSceneRedraw) {
    addCharge(60, 50, 1000);
    pass();
    const QImage scene = picture().copy();
    OnStatus cancelIt([](QDialog& status) { clickButton(status, cancel); });
    DialogScript script({values("50", "5")});
    doEquipotentials(program());
    EXPECT_EQ(script.shown(), 1) << "no preview: the command ends";
    EXPECT_TRUE(recalc);
    EXPECT_FALSE(busy);
    EXPECT_EQ(pass(), 1);
    EXPECT_TRUE(picture() == scene);
}

// Whether a pixel's colour lies nearer the first colour than the second, as a letter's smoothed
// edge may.
bool nearer(QRgb pixel, CPColor to, CPColor than) {
    // The sum of the differences in red, green and blue. A pixel equally far from both colours
    // does not count as nearer.
    const auto distance = [pixel](CPColor c) {
        return std::abs(qRed(pixel) - c.red()) + std::abs(qGreen(pixel) - c.green()) +
               std::abs(qBlue(pixel) - c.blue());
    };
    return distance(to) < distance(than);
}

// Label Equipotentials: the scan's marks stay as they are; the zero level of a dipole is marked
// on its symmetry line, single pixels or cells as the scan's; every other change of the picture
// lies within a label's box, which shows its number in the foreground colour. Off, the layer is
// the scan's alone.
TEST_F(Equipotentials, LabelsAndTheZeroLevelAddOnlyToTheScansMarks) {
    // Equal and opposite charges 20 to the left and right of the middle: by symmetry the potential
    // is zero along the vertical line between them, so the zero level's place is known without a
    // scan.
    const double middle = world().xmax / 2;
    addCharge(middle - 20, 50, 1000);
    addCharge(middle + 20, 50, -1000);
    pass();
    const QImage before = picture().copy();
    // The pixel column of that line.
    const int axis = map().column(middle);
    for (const bool labelled : {false, true})
        for (const int step : {1, 7}) {
            SCOPED_TRACE(testing::Message() << "labelled " << labelled << ", step " << step);
            // This one option governs both additions: with it off there are no labels and no zero
            // level.
            program().options.isEquipotentialLabelled = labelled;
            // Emptied, so that the entry taken with back() below belongs to this round.
            program().kept.clear();
            wnd().canvas().putPixels({0, 0}, before);
            ASSERT_EQ(drawEquipotentials(program(), 50, 5, step), ScanOutcome::Completed);
            const KeptMarks& kept = std::get<KeptMarks>(program().kept.back());
            const QImage scan = expected(before, 50, 5, step);
            // Only the full scan keeps its levels. For a preview the optional is empty and the
            // next line falls back to Left.
            ASSERT_EQ(kept.levels.has_value(), step == 1) << "a preview keeps its cells";
            const core::ZeroLevel zero = kept.levels ? kept.levels->zero : core::ZeroLevel::Left;
            if (!labelled) {
                EXPECT_TRUE(picture() == scan);
                EXPECT_TRUE(kept.labels.labels.empty());
                EXPECT_EQ(zero, core::ZeroLevel::Left);
                continue;
            }
            ASSERT_FALSE(kept.labels.labels.empty());
            EXPECT_EQ(zero, step == 1 ? core::ZeroLevel::Traced : core::ZeroLevel::Left);
            // Each label must show in the box it is given: at least one pixel there lies nearer
            // the foreground than the background. Exact equality would be too strict for smoothed
            // letters.
            std::vector<QRect> boxes;
            for (const core::LevelLabel& label : kept.labels.labels) {
                const QRect box = labelPixels(map(), label);
                boxes.push_back(box);
                int lettered = 0;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        lettered += nearer(picture().pixel(x, y), fgColor(), bkColor());
                EXPECT_GT(lettered, 0) << "the label of " << label.level;
            }
            const auto inALabel = [&boxes](int x, int y) {
                return std::any_of(boxes.begin(), boxes.end(),
                                   [x, y](const QRect& b) { return b.contains(x, y); });
            };
            // Compares every pixel with the scan's own picture. A difference outside the label
            // boxes is allowed within step pixels of the axis, and there only in the foreground
            // colour.
            int rowsMarked = 0;
            for (int y = 0; y < picture().height(); ++y) {
                bool marked = false;
                for (int x = 0; x < picture().width(); ++x) {
                    const QRgb now = picture().pixel(x, y);
                    const bool near = std::abs(x - axis) <= step;
                    // Set before the pixel can be skipped, so a row also counts if the mark near
                    // the axis came from the scan itself.
                    marked = marked || (near && now == fgColor().rgb());
                    if (now == scan.pixel(x, y) || inALabel(x, y)) continue;
                    EXPECT_TRUE(near) << "a change at " << x << ", " << y;
                    EXPECT_EQ(now, fgColor().rgb());
                }
                rowsMarked += marked;
            }
            // Nine tenths of the rows must carry a mark near the axis; for a picture 500 pixels
            // high that is 450.
            EXPECT_GE(rowsMarked, picture().height() * 9 / 10) << "the zero level, top to bottom";
        }
}

} // namespace

namespace {

// A scan whose marks would pass the kept drawing's bound stops at a column: the marks before it
// are drawn and kept, within the bound, as marks only, and one message says so.
TEST_F(Equipotentials, StopsWhereTheKeptMarksWouldPassTheirBound) {
    // The first run, without a limit, measures what the whole drawing takes. Half of that is the
    // limit of the second run, so it is certain to be reached whatever the size of the picture.
    addCharge(40, 50, 1000);
    addCharge(90, 45, -600);
    pass();
    const QImage before = picture().copy();
    ASSERT_EQ(drawEquipotentials(program(), 50, 1, 1), ScanOutcome::Completed);
    const std::size_t whole = keptLayerBytes(program().kept);
    // The redraw removes the first run's lines; the last comparison starts from the picture
    // without them.
    program().markForRecompute();
    pass();
    const std::size_t limit = whole / 2;
    DialogScript script({});
    // Stopping at the bound still counts as Completed, not as cancelled; the one warning is what
    // tells the user.
    ASSERT_EQ(drawEquipotentials(program(), 50, 1, 1, limit), ScanOutcome::Completed);
    EXPECT_EQ(script.warnings(), 1);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(wnd().canvas().isFrozen());
    EXPECT_LE(keptLayerBytes(program().kept), limit);
    const KeptMarks& kept = std::get<KeptMarks>(program().kept.back());
    EXPECT_FALSE(kept.levels) << "a picture file draws the marks, not the whole scan's lines";
    // The columns whose marks were kept.
    const core::ChargeArray c = scene();
    // The same scan again without a limit, to find out how many marks each column has.
    core::EquipotentialScan scan(
        c,
        core::scanGrid({world().xmin, world().xmax, world().ymin, world().ymax}, before.width(),
                       before.height(), 1),
        50, 1);
    scan.scan(0, scan.grid().columns());
    // Adds up the marks column by column until they exceed the number kept. With 4, 6 and 5 marks
    // in the first columns and 10 kept, the sums are 4, 10 and 15, so columns ends at 2.
    int columns = 0;
    for (std::size_t marks = 0; columns < scan.grid().columns(); ++columns) {
        marks += scan.marks(columns).size();
        if (marks > kept.boxes.size()) break;
    }
    // Some columns must be missing and some drawn, or the bound was not tested.
    EXPECT_LT(columns, scan.grid().columns());
    EXPECT_GT(columns, 0);
    // Whole columns are drawn or none of a column: marks of a column begun and not finished would
    // make the pictures differ.
    EXPECT_TRUE(picture() == expected(before, 50, 1, 1, columns));
}

} // namespace
