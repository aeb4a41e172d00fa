// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers on screen in the interface's form (app/commands/language.h): 12.41, or 12,41 in German;
// never grouped, so that 1234 cannot be read as 1.234.
#pragma once

#include <QLocale>

inline QLocale screenForm() {
    QLocale form;
    form.setNumberOptions(QLocale::OmitGroupSeparator);
    return form;
}
