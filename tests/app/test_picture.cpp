// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture from the File menu: saved pixel for pixel, copied to the clipboard, and
// printed on one page with caption and frame; a grayed item does nothing.
#include "app_fixture.h"

#include "platform/canvas_view.h"
#include "platform/cpmenu.h"
#include "platform/picture_commands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// The canvas gets the focus in SetUp because key() sends the shortcuts to the canvas view. Files
// go to _out, which removes itself with the fixture.
class Picture : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        focusCanvas();
    }
    // A scene, and a line drawn straight into the picture as field lines are.
    void drawScene() {
        addCharge(30, 50, 1000);
        addCharge(70, 40, -500);
        newVector(50, 60, wnd());
        // The pass comes before the line: the line belongs to no scene object, so a later redraw
        // of the scene would not bring it back.
        pass();
        CPCanvas& canvas = wnd().canvas();
        canvas.penColor(CPColor::toRGB(14));
        canvas.move(10, 10);
        canvas.draw(90, 80);
    }
    QImage shown() { return wnd().canvas().image(); }
    void key(Qt::Key k) { QTest::keyClick(wnd().view(), k, Qt::ControlModifier); }
    QTemporaryDir _out;
};

// typed is what the dialog is given and saved the file name expected from it: "scene" has no
// extension and becomes "scene.png", while "scene.BMP" keeps its name, capitals included. format
// is the type handed to QImage for reading the file back.
struct SaveRow {
    const char* name;
    const char* typed;
    const char* saved;
    const char* format;
};
void PrintTo(const SaveRow& r, std::ostream* os) {
    *os << r.name;
}

class SavePicture : public Picture, public ::testing::WithParamInterface<SaveRow> {};

TEST_P(SavePicture, FileHoldsThePicturePixelForPixel) {
    const SaveRow& r = GetParam();
    drawScene();
    DialogScript script({{_out.filePath(r.typed).toStdString(), ok}});
    key(Qt::Key_S);
    EXPECT_EQ(script.shown(), 1);
    // The whole listing is compared, so a second file or a name with a doubled extension fails
    // too.
    EXPECT_EQ(QDir(_out.path()).entryList(QDir::Files), QStringList{r.saved});
    QImage saved(_out.filePath(r.saved), r.format);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), shown().size());
    // QImage's comparison takes the pixel format into account, and a reader may return another
    // format than the canvas has, so the saved image is converted first.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown());
}

INSTANTIATE_TEST_SUITE_P(Types, SavePicture,
                         ::testing::Values(SaveRow{"png_by_default", "scene", "scene.png", "png"},
                                           SaveRow{"bmp_by_extension", "scene.BMP", "scene.BMP",
                                                   "bmp"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Picture, ClipboardHoldsThePictureAsItWasCopied) {
    drawScene();
    // A deep copy, so that clearing the canvas below cannot touch the expected image.
    const QImage copied = shown().copy();
    key(Qt::Key_C);
    // The canvas changes after the copy; a clipboard that merely followed the canvas would now
    // differ from the image kept above.
    wnd().canvas().clear(CPColor::toRGB(15));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), copied);
}

TEST_F(Picture, GrayedItemDoesNothing) {
    // The marker is 4 by 4, unlike the canvas picture, so its size alone tells whether the
    // clipboard was replaced. Its pixels are never set and are not compared.
    const QImage marker(4, 4, QImage::Format_RGB32);
    QGuiApplication::clipboard()->setImage(marker);
    drawScene();
    wnd().menu()->setMenuItemState(copyPicture, CPMenuBase::grayed);
    // Both ways to the command are tried, the shortcut and the menu action; neither may replace
    // the marker.
    key(Qt::Key_C);
    menuItem(copyPicture)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), marker.size());
}

// The printed page as pdftoppm renders it, at 100 dots per inch.
class PrintedPage : public Picture {
protected:
    static constexpr QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);

    // Left half red, right half blue.
    void paintHalves() {
        CPCanvas& canvas = wnd().canvas();
        canvas.clear(CPColor::toRGB(9));
        canvas.penColor(CPColor::toRGB(12));
        canvas.fillColor(CPColor::toRGB(12));
        // The rectangle reaches one unit past the picture on three sides, so no strip of the blue
        // ground is left along those edges. Pen and fill share a colour, which keeps the dividing
        // edge red as well.
        canvas.rectangle(XMIN - 1, YMIN - 1, (XMIN + XMAX) / 2, YMAX + 1);
    }
    // The pages rendered; empty when pdftoppm cannot be run.
    QStringList render(const QString& pdf) {
        const QString tool = QStandardPaths::findExecutable("pdftoppm");
        if (tool.isEmpty()) return {};
        QProcess::execute(tool, {"-r", "100", "-png", pdf, _out.filePath("page")});
        // pdftoppm adds a page number to the "page" prefix, hence the pattern; picture.pdf in the
        // same folder does not match it.
        QStringList pages = QDir(_out.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
        for (QString& p : pages)
            p = _out.filePath(p);
        return pages;
    }
    // Gives the smallest box around the pixels that are exactly a or b, so blended edge pixels do
    // not count. Uniting with the null box gives the other box: hits at (3, 5) and (7, 6) make a
    // box at (3, 5), 5 wide and 2 high. Without a hit the box stays empty.
    static QRect boxOf(const QImage& page, QRgb a, QRgb b) {
        QRect box;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) == a || page.pixel(x, y) == b) box |= QRect(x, y, 1, 1);
        return box;
    }
    // Pure red and pure blue count as dark too (qGray gives 87 and 39), so a search for the frame
    // or the caption must start outside the picture.
    static bool isDark(QRgb c) { return qGray(c) < 100; }
    // Looks at steps points, the first being from itself. Points off the page are passed over, so
    // a walk may run past the edge and then finds nothing there.
    static bool darkWithin(const QImage& page, QPoint from, QPoint step, int steps) {
        for (int i = 0; i < steps; ++i, from += step)
            if (page.rect().contains(from) && isDark(page.pixel(from))) return true;
        return false;
    }
};

TEST_F(PrintedPage, OnePageWithCaptionFrameAndPicture) {
    paintHalves();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(_out.filePath("picture.pdf"));
    platform::printOn(printer, wnd());
    const QStringList pages = render(_out.filePath("picture.pdf"));
    if (pages.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ASSERT_EQ(pages.size(), 1);
    const QImage page = QImage(pages.front()).convertToFormat(QImage::Format_RGB32);

    // The picture, without loss, as large as the page's width allows, its aspect kept.
    const QRect picture = boxOf(page, red, blue);
    ASSERT_FALSE(picture.isEmpty());
    // A quarter of the width in from each side is the middle of each half, well away from the
    // dividing edge.
    EXPECT_EQ(page.pixel(picture.left() + picture.width() / 4, picture.center().y()), red);
    EXPECT_EQ(page.pixel(picture.right() - picture.width() / 4, picture.center().y()), blue);
    EXPECT_GT(picture.width(), page.width() * 3 / 4);
    const double aspect = double(shown().width()) / shown().height();
    EXPECT_NEAR(double(picture.width()) / picture.height(), aspect, 0.02);

    // The frame: dark just outside each side.
    const QPoint c = picture.center();
    // Three pixels outward from each side leave room for the rounding of the rendering.
    EXPECT_TRUE(darkWithin(page, {picture.left() - 1, c.y()}, {-1, 0}, 3));
    EXPECT_TRUE(darkWithin(page, {picture.right() + 1, c.y()}, {1, 0}, 3));
    EXPECT_TRUE(darkWithin(page, {c.x(), picture.top() - 1}, {0, -1}, 3));
    EXPECT_TRUE(darkWithin(page, {c.x(), picture.bottom() + 1}, {0, 1}, 3));

    // The caption: dark text centred in a band above the frame; nothing below the picture.
    QRect caption;
    // The band runs from 60 to 5 pixels above the picture, at 100 dots per inch about half an
    // inch; the 4 rows next to the picture are left out so that the frame is not taken for text.
    for (int y = std::max(0, picture.top() - 60); y < picture.top() - 4; ++y)
        for (int x = picture.left(); x <= picture.right(); ++x)
            if (isDark(page.pixel(x, y))) caption |= QRect(x, y, 1, 1);
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_NEAR(caption.center().x(), c.x(), picture.width() / 20);
    // Starts 4 pixels down to clear the frame, and follows only the centre column for 200 pixels,
    // two inches.
    EXPECT_FALSE(darkWithin(page, {c.x(), picture.bottom() + 4}, {0, 1}, 200));
}

} // namespace
