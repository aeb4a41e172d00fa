// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: English, the source, or German. The user's choice in the settings file
// ([Options] Language, written only when the user makes one), else the first of the system's
// languages that the program speaks, else English.
#pragma once

#include "core/ini_file.h"
#include "core/numbers.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QTranslator;

enum class Language { English, German };
// What the settings file holds: no choice (the system's language), or one of the languages.
enum class LanguageChoice { System, English, German };

// The choice in the settings file at `iniPath`; System when there is none.
LanguageChoice readLanguageChoice(const QString& iniPath);
// "en", "de", or the empty text for System.
QString choiceKey(LanguageChoice choice);
// Writes the choice into the settings file, or removes it for System; the fault when that failed.
std::optional<core::IniFault> writeLanguageChoice(const QString& iniPath, LanguageChoice choice);

// The language for a choice, given the system's languages in order of preference (as
// QLocale::uiLanguages gives them: LANGUAGE, LC_ALL, LC_MESSAGES, LANG). "C" and "POSIX" are
// English.
Language languageOf(LanguageChoice choice, const QStringList& uiLanguages);

// The interface's translations, the program's and Qt's own (its buttons and file dialogs),
// installed on the running application while the object lives; and the form of the numbers shown
// on screen: the system's when it is of the same language, else the language's own.
class Translation {
public:
    explicit Translation(Language language);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

private:
    std::unique_ptr<QTranslator> _program, _qt;
    QLocale _before;
};

// The form in which the dialogs read typed numbers: that of the interface's language, which the
// installed Translation set (German's, else English's), not a system's variant of it.
core::NumberForm typedNumberForm();

// The language that the settings file at `iniPath` and the system choose.
Language chosenLanguage(const QString& iniPath);
