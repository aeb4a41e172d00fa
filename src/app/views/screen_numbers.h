// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers on the screen and for a screen reader, in the interface's form (language.h): 12.41, or
// 12,41 in German; never grouped, so that 1234 cannot be read as 1.234.
#pragma once

#include <QLocale>
#include <QString>

QLocale screenForm();
// A charge's amount as typed: up to six significant digits, as %g writes them.
QString amountText(double q);
// The same with its sign: +1000, -500.
QString signedAmountText(double q);
// A coordinate to a tenth of a unit: 30.0; -0 reads 0.0.
QString coordinateText(double v);
// "x 30.0, y 50.0"
QString pointText(double x, double y);
