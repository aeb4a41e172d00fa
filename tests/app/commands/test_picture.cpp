// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture from the File menu: saved pixel for pixel, copied to the clipboard, and
// printed on one page with caption and frame; a grayed item does nothing.
#include "app/app_fixture.h"

#include "app/commands/equipotentials.h"
#include "app/commands/field_lines.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpmenu.h"
#include "platform/picture/picture_commands.h"
#include "support/named_rows.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

using named_rows::PrintTo; // rows print as their names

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
        newProbe(50, 60, program());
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

struct SaveRow {
    const char* name;
    const char* typed;
    const char* saved;
    const char* format;
};

class SavePicture : public Picture, public ::testing::WithParamInterface<SaveRow> {};

TEST_P(SavePicture, FileHoldsThePicturePixelForPixel) {
    const SaveRow& r = GetParam();
    drawScene();
    DialogScript script({{_out.filePath(r.typed).toStdString(), ok}});
    QTest::keyClick(wnd().view(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(script.shown(), 1);
    EXPECT_EQ(QDir(_out.path()).entryList(QDir::Files), QStringList{r.saved});
    QImage saved(_out.filePath(r.saved), r.format);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), shown().size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown());
}

INSTANTIATE_TEST_SUITE_P(Types, SavePicture,
                         ::testing::Values(SaveRow{"png_by_default", "scene", "scene.png", "png"},
                                           SaveRow{"bmp_by_extension", "scene.BMP", "scene.BMP",
                                                   "bmp"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Picture, ClipboardHoldsThePictureAsItWasCopied) {
    drawScene();
    const QImage copied = shown().copy();
    key(Qt::Key_C);
    wnd().canvas().clear(CPColor::toRGB(15));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), copied);
}

TEST_F(Picture, GrayedItemDoesNothing) {
    const QImage marker(4, 4, QImage::Format_RGB32);
    QGuiApplication::clipboard()->setImage(marker);
    drawScene();
    wnd().menu()->setMenuItemState(MenuId::copyPicture, CPMenuBase::grayed);
    key(Qt::Key_C);
    menuItem(MenuId::copyPicture)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), marker.size());
}

// The printed page as pdftoppm renders it, at 100 dots per inch.
class PrintedPage : public Picture {
protected:
    static constexpr QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);

    // Printed to a PDF file of that name, as the print dialog's Print to File does.
    QString print(CPWindow& window, const char* name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(_out.filePath(name));
        platform::printOn(printer, window);
        return _out.filePath(name);
    }
    // Left half red, right half blue, in the picture's pixels.
    void paintHalves() {
        CPCanvas& canvas = wnd().canvas();
        canvas.clear(CPColor::toRGB(9));
        canvas.penColor(CPColor::toRGB(12));
        canvas.fillColor(CPColor::toRGB(12));
        canvas.rectangle(world().xmin - 1, world().ymin - 1, (world().xmin + world().xmax) / 2,
                         world().ymax + 1);
    }
    // The pages rendered, their names starting so; empty when pdftoppm cannot be run.
    QStringList render(const QString& pdf, const QString& prefix = QStringLiteral("page")) {
        const QString tool = QStandardPaths::findExecutable("pdftoppm");
        if (tool.isEmpty()) return {};
        QProcess::execute(tool, {"-r", "100", "-png", pdf, _out.filePath(prefix)});
        QStringList pages =
            QDir(_out.path()).entryList({prefix + "*.png"}, QDir::Files, QDir::Name);
        for (QString& p : pages)
            p = _out.filePath(p);
        return pages;
    }
    // The one page rendered; a null image when there is not exactly one or pdftoppm cannot be run.
    QImage onePage(const QString& pdf, const QString& prefix = QStringLiteral("page")) {
        const QStringList pages = render(pdf, prefix);
        return pages.size() == 1 ? QImage(pages.front()).convertToFormat(QImage::Format_RGB32)
                                 : QImage();
    }
    // The images in the file as pdfimages lists them, below its header of two lines.
    static int imagesIn(const QString& pdf) {
        QProcess list;
        list.start(QStandardPaths::findExecutable("pdfimages"), {"-list", pdf});
        list.waitForFinished();
        return int(list.readAllStandardOutput().trimmed().split('\n').size()) - 2;
    }
    static bool havePoppler() {
        return !QStandardPaths::findExecutable("pdftoppm").isEmpty() &&
               !QStandardPaths::findExecutable("pdfimages").isEmpty();
    }
    static QRect boxOf(const QImage& page, QRgb a, QRgb b) {
        QRect box;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) == a || page.pixel(x, y) == b) box |= QRect(x, y, 1, 1);
        return box;
    }
    static bool isDark(QRgb c) { return qGray(c) < 100; }
    static bool darkWithin(const QImage& page, QPoint from, QPoint step, int steps) {
        for (int i = 0; i < steps; ++i, from += step)
            if (page.rect().contains(from) && isDark(page.pixel(from))) return true;
        return false;
    }
};

// A window that prints its pixels, as a plain kit window does.
TEST_F(PrintedPage, OnePageWithCaptionFrameAndPicture) {
    wnd().setVectorPicture({});
    paintHalves();
    const QString pdf = print(wnd(), "picture.pdf");
    const QStringList pages = render(pdf);
    if (pages.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ASSERT_EQ(pages.size(), 1);
    const QImage page = QImage(pages.front()).convertToFormat(QImage::Format_RGB32);

    // The picture, without loss, as large as the page's width allows, its aspect kept.
    const QRect picture = boxOf(page, red, blue);
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(page.pixel(picture.left() + picture.width() / 4, picture.center().y()), red);
    EXPECT_EQ(page.pixel(picture.right() - picture.width() / 4, picture.center().y()), blue);
    EXPECT_GT(picture.width(), page.width() * 3 / 4);
    const double aspect = double(shown().width()) / shown().height();
    EXPECT_NEAR(double(picture.width()) / picture.height(), aspect, 0.02);

    // The frame: dark just outside each side.
    const QPoint c = picture.center();
    EXPECT_TRUE(darkWithin(page, {picture.left() - 1, c.y()}, {-1, 0}, 3));
    EXPECT_TRUE(darkWithin(page, {picture.right() + 1, c.y()}, {1, 0}, 3));
    EXPECT_TRUE(darkWithin(page, {c.x(), picture.top() - 1}, {0, -1}, 3));
    EXPECT_TRUE(darkWithin(page, {c.x(), picture.bottom() + 1}, {0, 1}, 3));

    // The caption: dark text centred in a band above the frame; nothing below the picture.
    QRect caption;
    for (int y = std::max(0, picture.top() - 60); y < picture.top() - 4; ++y)
        for (int x = picture.left(); x <= picture.right(); ++x)
            if (isDark(page.pixel(x, y))) caption |= QRect(x, y, 1, 1);
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_NEAR(caption.center().x(), c.x(), picture.width() / 20);
    EXPECT_FALSE(darkWithin(page, {c.x(), picture.bottom() + 4}, {0, 1}, 200));
}

// The program's window prints its vector picture: no image in the file, and a page that looks
// like the print of its pixels, pens as wide against the picture as on the screen.
TEST_F(PrintedPage, SceneAsVectorsLooksLikeItsPixels) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    addCharge(40, 50, 1000);
    addCharge(90, 45, -600);
    for (double x = 5; x < world().xmax; x += 8)
        for (double y = 5; y < world().ymax; y += 8)
            newProbe(x, y, program());
    pass();
    drawFieldLines(program(), 24);
    const QString vectors = print(wnd(), "probes.pdf");
    const platform::PicturePainter scene = wnd().vectorPicture();
    wnd().setVectorPicture({});
    const QString pixels = print(wnd(), "pixels.pdf");
    wnd().setVectorPicture(scene);

    EXPECT_EQ(imagesIn(vectors), 0);
    EXPECT_EQ(imagesIn(pixels), 1);
    const QImage drawn = onePage(vectors, "vectors"), shot = onePage(pixels, "pixels");
    ASSERT_FALSE(drawn.isNull());
    ASSERT_EQ(drawn.size(), shot.size());
    // Below 1.6 at a pixel ratio of 1 or 2; with pens one printer's dot wide, not scaled with the
    // picture, it is 1.8 or more.
    EXPECT_LT(blockDifference(drawn, shot), 1.6);
}

// Print keeps the equipotentials as the screen's marks, an image of them over the vectors (with
// its mask of where they lie); a picture file draws them as lines (test_vector_picture.cpp).
TEST_F(PrintedPage, EquipotentialsAsTheScreensMarks) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    addCharge(40, 50, 1000);
    pass();
    drawEquipotentials(program(), 50, 5, 1);
    EXPECT_EQ(imagesIn(print(wnd(), "marks.pdf")), 2);
}

struct OrientationRow {
    const char* name;
    CPSize canvas;
    QPageLayout::Orientation page;
};

class PageOrientation : public PrintedPage, public ::testing::WithParamInterface<OrientationRow> {};

// The page turned as the picture, which fills it across or down.
TEST_P(PageOrientation, FollowsThePicture) {
    const OrientationRow& r = GetParam();
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    CPWindow window(QStringLiteral("Plain"), nullptr, r.canvas);
    window.canvas().clear(CPColor::toRGB(12));
    const QImage page = onePage(print(window, "page.pdf"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
              r.page);
    const QRect picture = boxOf(page, red, red);
    EXPECT_TRUE(picture.width() > page.width() * 3 / 4 || picture.height() > page.height() * 3 / 4)
        << picture.width() << " x " << picture.height();
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, PageOrientation,
    ::testing::Values(OrientationRow{"wide", {400, 200}, QPageLayout::Landscape},
                      OrientationRow{"tall", {200, 400}, QPageLayout::Portrait},
                      OrientationRow{"square", {300, 300}, QPageLayout::Portrait}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
