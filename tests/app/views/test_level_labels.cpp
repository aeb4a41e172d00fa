// SPDX-License-Identifier: GPL-3.0-or-later
// A level as its label writes it: signed, a real minus sign, whole, in the interface's number
// form and never grouped.
#include "app/views/level_labels.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(LevelText, SignedWholeNumbersInTheInterfacesForm) {
    const QLocale previous;
    const struct {
        double level;
        const char16_t* text;
    } table[] = {{10, u"+10"}, {-25, u"\u221225"},     {0, u"0"},
                 {-0.0, u"0"}, {1000000, u"+1000000"}, {-999995, u"\u2212999995"}};
    for (const QLocale& form : {QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::German, QLocale::Switzerland)}) {
        QLocale::setDefault(form);
        for (const auto& row : table)
            EXPECT_EQ(levelText(row.level), QString::fromUtf16(row.text))
                << form.name().toStdString() << " " << row.level;
    }
    // Digits of the interface's own where it writes others.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(levelText(10), QStringLiteral("+") + QLocale().toString(10));
    QLocale::setDefault(previous);
}

} // namespace
