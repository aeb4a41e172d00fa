// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/menu_letters.h"

namespace platform {

QString markedLetters(const QString& text) {
    QString letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        ++i; // the marked character, or the second ampersand of "&&"
        if (text[i] != u'&') letters += text[i].toCaseFolded();
    }
    return letters;
}

QString withoutMarks(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size()) break; // a last lone '&' is not drawn
        shown += text[i];
    }
    return shown;
}

} // namespace platform
