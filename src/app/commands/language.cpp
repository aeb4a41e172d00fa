// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/language.h"

#include "core/ini_file.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Settles the interface's language and puts it into effect. chosenLanguage reads the setting from
// the ini file, and languageOf turns it into a language, going through the system's list where the
// setting leaves it open. A Translation sets the default locale and installs the translators, and
// its destructor takes both back. typedNumberForm reads that default locale, so its answer depends
// on which Translation is alive.
const std::string section(core::settingsSection);
constexpr const char* languageKey = "Language";

QLocale::Language qtLanguage(Language language) {
    return language == Language::German ? QLocale::German : QLocale::English;
}

// The numbers' form: the system's where it speaks the interface's language.
QLocale numberForm(Language language) {
    const QLocale system = QLocale::system();
    // A British system with an English interface keeps its own regional form. An English interface
    // on a French system gets the C locale, and a German one there gets plain German.
    if (system.language() == qtLanguage(language)) return system;
    return language == Language::English ? QLocale::c() : QLocale(qtLanguage(language));
}

} // namespace

LanguageChoice readLanguageChoice(const QString& iniPath) {
    const std::optional<std::string> value = core::privateIniValue(iniPath, section, languageKey);
    if (!value) return LanguageChoice::System;
    // " DE " is read as "de". An unknown value counts as no choice, like a missing key.
    const QString key = QString::fromStdString(*value).trimmed().toLower();
    if (key == QLatin1String("de")) return LanguageChoice::German;
    if (key == QLatin1String("en")) return LanguageChoice::English;
    return LanguageChoice::System;
}

std::optional<core::IniFault> writeLanguageChoice(const QString& iniPath, LanguageChoice choice) {
    core::PrivateIniSection options = core::privateIniSection(iniPath, section);
    const QByteArray key = choiceKey(choice).toUtf8();
    // The system's choice is stored as the absence of the key, which readLanguageChoice reads back
    // as System.
    const int written = choice == LanguageChoice::System
                            ? options.deleteValue(languageKey)
                            : options.setValue(languageKey, key.constData());
    if (written) return std::nullopt;
    return options.lastError();
}

QString choiceKey(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::German:
        return QStringLiteral("de");
    case LanguageChoice::System:
        break;
    }
    return {};
}

Language languageOf(LanguageChoice choice, const QStringList& uiLanguages) {
    if (choice == LanguageChoice::English) return Language::English;
    if (choice == LanguageChoice::German) return Language::German;
    // The first language the program has wins, and others are passed over: "fr-FR", "de-DE" gives
    // German. A list with neither language ends in English.
    for (const QString& name : uiLanguages) {
        const QLocale::Language l = QLocale(name).language();
        if (name == QLatin1String("C") || name == QLatin1String("POSIX") || l == QLocale::C ||
            l == QLocale::English)
            return Language::English;
        if (l == QLocale::German) return Language::German;
    }
    return Language::English;
}

Language chosenLanguage(const QString& iniPath) {
    return languageOf(readLanguageChoice(iniPath), QLocale::system().uiLanguages());
}

core::NumberForm typedNumberForm() {
    // Only the language of the default locale counts, not its region: a Swiss German default still
    // gives the form of QLocale::German.
    const bool german = QLocale().language() == QLocale::German;
    return core::numberFormOf(QLocale(german ? QLocale::German : QLocale::English));
}

Translation::Translation(Language language) : _before(QLocale()) {
    QLocale::setDefault(numberForm(language));
    // English, the source, has only its plural forms there.
    _program = std::make_unique<QTranslator>();
    // If the file does not load, nothing is installed and the source texts are shown.
    if (_program->load(language == Language::German ? QStringLiteral(":/i18n/voltaris_de.qm")
                                                    : QStringLiteral(":/i18n/voltaris_en.qm")))
        QCoreApplication::installTranslator(_program.get());
    if (language == Language::English) return;
    _qt = std::make_unique<QTranslator>();
    if (_qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(_qt.get());
}

Translation::~Translation() {
    // Removed in the reverse order of installing. _qt is null for English; for a translator that
    // was never installed, removeTranslator only returns false.
    if (_qt) QCoreApplication::removeTranslator(_qt.get());
    if (_program) QCoreApplication::removeTranslator(_program.get());
    QLocale::setDefault(_before);
}
