// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/screen_numbers.h"

#include <QCoreApplication>
#include <cmath>

// Writes amounts and coordinates in Qt's default locale without grouping, with screenForm as the
// one place where that form is set.
QLocale screenForm() {
    QLocale form;
    form.setNumberOptions(QLocale::OmitGroupSeparator);
    return form;
}

QString amountText(double q) {
    return screenForm().toString(q, 'g', 6);
}

QString signedAmountText(double q) {
    return q > 0 ? QLatin1Char('+') + amountText(q) : amountText(q);
}

QString coordinateText(double v) {
    // 29.96 gives 300 tenths and reads 30.0; -0.04 rounds to -0, which the sum makes 0.
    return screenForm().toString(std::round(v * 10) / 10 + 0.0, 'f', 1);
}

QString pointText(double x, double y) {
    return QCoreApplication::translate("ScreenNumbers", "x %1, y %2", "a point of the world")
        .arg(coordinateText(x), coordinateText(y));
}
