// SPDX-License-Identifier: GPL-3.0-or-later
// View > Show Readout: the values beside the pointer, by the rules the picture is drawn by, on
// the view and never in the picture; the option kept in the settings file only once it is chosen.
#include "app/app_fixture.h"

#include "app/commands/option_commands.h"
#include "app/views/readout.h"
#include "platform/kit/canvas_view.h"
#include "support/named_rows.h"

#include <QAction>
#include <QTest>

namespace {

using named_rows::PrintTo; // rows print as their names

// Checks the readout at three levels: the text for a point in a scene, the formatting of bare
// numbers, and the note on the live view. The first two are tables of expected strings. The live
// tests send mouse, key and leave events to the view and compare its note with readoutText for the
// same point, so they rest on the table for the values themselves. The last test restarts the
// program on one settings file to see what is stored and read back.
struct ValueRow {
    const char* name;
    double q; // of the one charge, at (50, 50); 0: no charge
    double x, y;
    const char* text;
};

class ReadoutValues : public AppTest, public ::testing::WithParamInterface<ValueRow> {};

TEST_P(ReadoutValues, FieldDirectionAndPotentialOrTheCharge) {
    const ValueRow& r = GetParam();
    start();
    if (r.q != 0) addCharge(50, 50, r.q);
    EXPECT_EQ(readoutText(program(), r.x, r.y).toStdString(), r.text);
}

// The field is q / r^2 and the potential q / r, with angles counterclockwise from the right.
// Diagonally, 20 / sqrt(2) on each axis makes r = 20, so 1000 / 400 = 2.5 and 1000 / 20 = 50. At
// 0.9 units the charge itself is named; at exactly 1 the field is back.
INSTANTIATE_TEST_SUITE_P(
    Points, ReadoutValues,
    ::testing::Values(
        ValueRow{"ten_units_right", 1000, 60, 50, "|E| = 10 at 0.0\u00b0\n\u03c6 = 100"},
        ValueRow{"ten_units_above", 1000, 50, 60, "|E| = 10 at 90.0\u00b0\n\u03c6 = 100"},
        ValueRow{"ten_units_left", 1000, 40, 50, "|E| = 10 at 180.0\u00b0\n\u03c6 = 100"},
        ValueRow{"ten_units_below", 1000, 50, 40, "|E| = 10 at 270.0\u00b0\n\u03c6 = 100"},
        ValueRow{"negative_charge_points_to_itself", -1000, 60, 50,
                 "|E| = 10 at 180.0\u00b0\n\u03c6 = -100"},
        ValueRow{"twenty_units_diagonally", 1000, 50 + 20 / std::numbers::sqrt2,
                 50 + 20 / std::numbers::sqrt2, "|E| = 2.5 at 45.0\u00b0\n\u03c6 = 50"},
        ValueRow{"over_the_charge", 1000, 50.9, 50, "q = 1000"},
        ValueRow{"just_off_the_charge", 1000, 51, 50, "|E| = 1000 at 0.0\u00b0\n\u03c6 = 1000"},
        ValueRow{"no_charges_no_direction", 0, 60, 50, "|E| = 0\n\u03c6 = 0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextRow {
    const char* name;
    double ex, ey, phi;
    const char* text;
};

// Needs no running application, as fieldReadoutText takes only the three numbers.
class ReadoutText : public ::testing::TestWithParam<TextRow> {};

TEST_P(ReadoutText, FourDigitsAndATenthOfADegree) {
    const TextRow& r = GetParam();
    EXPECT_EQ(fieldReadoutText(r.ex, r.ey, r.phi).toStdString(), r.text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadoutText,
    ::testing::Values(
        TextRow{"rounded", 12.41, 0.065, 0.313861, "|E| = 12.41 at 0.3\u00b0\n\u03c6 = 0.3139"},
        TextRow{"rounded_up", 2.71828, 2.71828, 9.99951, "|E| = 3.844 at 45.0\u00b0\n\u03c6 = 10"},
        TextRow{"negative_potential", -3, -4, -1234.56, "|E| = 5 at 233.1\u00b0\n\u03c6 = -1235"},
        TextRow{"just_below_360", 1, -0.0017, 1, "|E| = 1 at 359.9\u00b0\n\u03c6 = 1"},
        TextRow{"rounds_to_360_reads_0", 1, -0.0005, 1, "|E| = 1 at 0.0\u00b0\n\u03c6 = 1"},
        TextRow{"negative_zeros", 2, -0.0, -0.0, "|E| = 2 at 0.0\u00b0\n\u03c6 = 0"},
        TextRow{"huge", 1234567, 0, -98765432, "|E| = 1.235e+06 at 0.0\u00b0\n\u03c6 = -9.877e+07"},
        TextRow{"from_ten_thousand", 0, 12345, 9999.4,
                "|E| = 1.235e+04 at 90.0\u00b0\n\u03c6 = 9999"},
        TextRow{"tiny", 0, -1.23456e-7, 4.5678e-9,
                "|E| = 1.235e-07 at 270.0\u00b0\n\u03c6 = 4.568e-09"}),
    [](const auto& info) { return std::string(info.param.name); });

class Readout : public AppTest {
protected:
    CanvasView& view() { return *wnd().view(); }
    void pointTo(double x, double y) {
        QTest::mouseMove(&view(), QPoint(map().column(x), map().row(y)));
    }
    // Grabs the widget with the note on it, unlike the canvas image, which holds only the picture;
    // RGB32 makes the two comparable.
    QImage onScreen() { return view().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The readout at the pointer's pixel, as the mouse handler sees its position.
    QString expectedAt(double x, double y) {
        // Goes through the pixel and back, because a pixel's world position is seldom exactly the
        // x and y asked for.
        return readoutText(program(), map().worldX(map().column(x)), map().worldY(map().row(y)));
    }
};

TEST_F(Readout, OverAProbeItsOwnValues) {
    start();
    addCharge(50, 50, 1000);
    newProbe(60, 50, program());
    pass();
    // World units per pixel. One pixel off on both axes is still within the probe's reach, three
    // along one axis are not.
    const double pixel = world().xmax / (wnd().canvas().width() - 1);
    // The values are those at the probe, a round 10 and 100, though the point asked for is a pixel
    // away.
    EXPECT_EQ(readoutText(program(), 60 + pixel, 50 + pixel).toStdString(),
              "Probe\n|E| = 10 at 0.0\u00b0\n\u03c6 = 100");
    EXPECT_EQ(readoutText(program(), 60 + 3 * pixel, 50).left(5).toStdString(), "|E| =")
        << "out of reach";
}

TEST_F(Readout, FollowsThePointerOnTheViewNeverInThePicture) {
    start();
    addCharge(50, 50, 1000);
    pass();
    const QImage before = wnd().canvas().image().copy();
    pointTo(60, 50);
    EXPECT_TRUE(view().note().isEmpty()) << "off by default";
    EXPECT_TRUE(onScreen() == before);

    // The command toggles the option. No mouse event follows it, so the note has to come from the
    // pointer's last position.
    doShowReadout(program());
    EXPECT_EQ(view().note(), expectedAt(60, 50)) << "at once, where the pointer rests";
    pointTo(30, 70);
    EXPECT_EQ(view().note(), expectedAt(30, 70));
    EXPECT_EQ(pass(), 0) << "no scene redraw for the readout";
    EXPECT_TRUE(wnd().canvas().image() == before);
    EXPECT_FALSE(onScreen() == before) << "the note is on the view";

    // Only 5 units from the pointer, so the values there change a good deal; the pass alone must
    // refresh the note.
    addCharge(35, 70, -500); // the scene changes under the pointer at rest
    pass();
    EXPECT_EQ(view().note(), expectedAt(30, 70));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view(), &leave);
    EXPECT_TRUE(view().note().isEmpty()) << "gone with the pointer";
    // The option is still on, so this move brings the note back and the toggle below has something
    // to remove.
    pointTo(60, 50);
    doShowReadout(program());
    EXPECT_TRUE(view().note().isEmpty()) << "gone with the option";
}

TEST_F(Readout, FollowsTheKeyboardsCursorWhileTheKeysWereUsedLast) {
    start();
    addCharge(50, 50, 1000);
    pass();
    doShowReadout(program());
    pointTo(30, 70);
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_End);
    // The cursor is optional and is read only after a key has been used. This is a copy, so the
    // later checks also fail if a pass moves the cursor.
    const core::ScenePoint cursor = *program().keyboard.cursor;
    EXPECT_EQ(view().note(), readoutText(program(), cursor.x, cursor.y));
    EXPECT_NE(view().note(), expectedAt(30, 70));
    // On the cursor's own row, so that the values there change while neither key nor mouse is
    // used.
    addCharge(world().xmax - 5, cursor.y, -500);
    pass();
    EXPECT_EQ(view().note(), readoutText(program(), cursor.x, cursor.y)) << "after each pass";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view(), &leave);
    EXPECT_FALSE(view().note().isEmpty()) << "the pointer's leaving takes not the cursor's note";
    // Two units from the last position, so the pointer really moves and takes the note over from
    // the cursor.
    pointTo(32, 70);
    EXPECT_EQ(view().note(), expectedAt(32, 70)) << "the mouse used last";
}

TEST_F(Readout, SettingsFileUntouchedUntilTheOptionIsChosen) {
    // Compared as a whole later, line ends included, so an added key or a rewritten line would
    // show.
    const std::string file = "[Options]\r\nUseColors=true\r\nWhiteBackground=false\r\n";
    start(file);
    addCharge(50, 50, 1000);
    pass();
    QTest::mouseMove(wnd().view(), QPoint(100, 100));
    shutDown(program());
    EXPECT_EQ(readIni(), file);

    startUp(program(), {StartAbout::Skip, iniFile()});
    EXPECT_FALSE(menuItem(MenuId::showReadout)->isChecked());
    doShowReadout(program());
    // Read before the shutdown: the choice is stored at once, as a new last line, with the others
    // unchanged.
    EXPECT_EQ(readIni(), file + "ShowReadout=true\r\n");
    shutDown(program());
    // The variable outlives the shutdown, so it is cleared here; a 1 after the next start can then
    // come only from the file.
    isReadoutShown = 0;
    startUp(program(), {StartAbout::Skip, iniFile()});
    EXPECT_EQ(isReadoutShown, 1);
    EXPECT_TRUE(menuItem(MenuId::showReadout)->isChecked());
}

} // namespace
