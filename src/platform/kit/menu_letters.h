// SPDX-License-Identifier: GPL-3.0-or-later
// The letters a menu item's text marks with '&', and the text as shown without the marks. "&&"
// is an ampersand, not a mark.
#pragma once

#include <QString>

namespace platform {

// Every marked letter of the text, in order and case-folded, so letters match whatever their case.
QString markedLetters(const QString& text);

// The text as drawn: the marks left out, "&&" as one ampersand.
QString withoutMarks(const QString& text);

} // namespace platform
