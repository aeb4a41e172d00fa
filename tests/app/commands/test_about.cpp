// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its two pictures are drawn from their resources, and it tells the version.
#include "app/commands/about.h"
#include "app/commands/dialog_controls.h"
#include "app/commands/version.h"
#include "platform/kit/cpdialog.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

QImage pictureOf(const CPDialog& about, const QString& name) {
    auto* label = qobject_cast<QLabel*>(about.control(name));
    return label ? label->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
int darkPixels(const QImage& image, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 64;
    return n;
}

TEST(About, PicturesLoadAndTheVersionIsTold) {
    CPModalDialog about(QStringLiteral("About"), CPSize{0, 0});
    fillAbout(about);

    // 1103: a square of 64 units, centred in its 63 x 75 label: a red charge on white, framed.
    const QImage charge = pictureOf(about, QStringLiteral("charge"));
    ASSERT_EQ(charge.size(), QSize(63, 75));
    const auto at = [&](double x, double y) {
        return charge.pixel(int(x * 63 / 64), int(y * 63 / 64 + 6));
    };
    EXPECT_TRUE(isRed(at(36, 36)));
    EXPECT_EQ(at(6, 20), qRgb(255, 255, 255));
    EXPECT_EQ(qGray(at(1, 1)), 0);

    // 1104: black letters and a registered mark on grey.
    const QImage logo = pictureOf(about, QStringLiteral("logo"));
    ASSERT_EQ(logo.size(), QSize(128, 42));
    EXPECT_EQ(logo.pixel(6, 36), qRgb(192, 192, 192));
    EXPECT_GT(darkPixels(logo, QRect(8, 8, 100, 24)), 200) << "the name";
    EXPECT_GT(darkPixels(logo, QRect(112, 6, 12, 12)), 10) << "the registered mark";

    EXPECT_EQ(CPStatic(about, AboutDialog::version).text(),
              QStringLiteral("Version %1\nDecember 2026").arg(QLatin1String(programVersion)));
}

} // namespace
