// SPDX-License-Identifier: GPL-3.0-or-later
// SVG and PDF pictures have exactly the canvas's size in other programs: rsvg-convert and
// pdftoppm at 96 dots per inch draw W x H pixels, with the page's corners on the corner pixels.
// Each check skips where its program is not installed (librsvg2-bin, poppler-utils).
#include "platform/picture/vector_picture.h"
#include "support/named_rows.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

using named_rows::PrintTo; // rows print as their names

struct SizeRow {
    const char* name;
    int width, height;
};

const QColor paper(Qt::white), topLeft(Qt::blue), bottomRight(Qt::red);

// The page white, with its top left and bottom right pixels coloured.
void paintPage(QPainter& painter, QSizeF page) {
    painter.fillRect(QRectF(QPointF(0, 0), page), paper);
    painter.fillRect(QRectF(0, 0, 1, 1), topLeft);
    painter.fillRect(QRectF(page.width() - 1, page.height() - 1, 1, 1), bottomRight);
}

class PictureSize : public ::testing::TestWithParam<SizeRow> {
protected:
    QSizeF page() const { return QSizeF(GetParam().width, GetParam().height); }
    QByteArray picture(platform::VectorFormat format) const {
        const QSizeF p = page();
        return platform::vectorPicture(
            format, p, "size",
            [p](QPainter& painter, platform::PictureUse) { paintPage(painter, p); });
    }
    // The file rendered by the program with these arguments, which name the file and the PNG.
    QImage rendered(const QByteArray& bytes, const char* program, QStringList arguments) {
        const QString tool = QStandardPaths::findExecutable(program);
        if (tool.isEmpty()) return {};
        QFile file(_dir.filePath("picture"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        arguments.replaceInStrings("IN", file.fileName());
        arguments.replaceInStrings("OUT", _dir.filePath("page"));
        EXPECT_EQ(QProcess::execute(tool, arguments), 0);
        return QImage(_dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    }
    void expectPage(const QImage& image) const {
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), GetParam().width);
        EXPECT_EQ(image.height(), GetParam().height);
        EXPECT_EQ(image.pixelColor(0, 0), topLeft);
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), bottomRight);
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), paper);
    }
    QTemporaryDir _dir;
};

TEST_P(PictureSize, SvgStatesItInPixels) {
    const QByteArray svg = picture(platform::VectorFormat::Svg);
    const SizeRow& r = GetParam();
    const QByteArray w = QByteArray::number(r.width), h = QByteArray::number(r.height);
    EXPECT_TRUE(svg.contains("<svg width=\"" + w + "\" height=\"" + h + "\""))
        << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 " + w + " " + h + "\"")) << svg.left(200).toStdString();
    const QImage image = rendered(svg, "rsvg-convert", {"-o", "OUT.png", "IN"});
    if (image.isNull()) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    expectPage(image);
}

TEST_P(PictureSize, PdfPageIsExactInPoints) {
    const QByteArray pdf = picture(platform::VectorFormat::Pdf);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QImage image =
        rendered(pdf, "pdftoppm", {"-r", "96", "-png", "-singlefile", "IN", "OUT"});
    if (image.isNull()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    expectPage(image);
}

// Sizes whose points are whole, a quarter, a half and three quarters, and one whose rounding up
// gains a digit (1333 px = 999.75 pt).
INSTANTIATE_TEST_SUITE_P(Sizes, PictureSize,
                         ::testing::Values(SizeRow{"whole_points", 800, 600},
                                           SizeRow{"quarter_and_half", 1163, 930},
                                           SizeRow{"three_quarters", 1165, 931},
                                           SizeRow{"a_digit_more_rounded", 1333, 1333}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
