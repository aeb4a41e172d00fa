// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: which one the settings file and the system choose, the German menus
// and dialogs, a core fault told in German, the readout's number form, and the choice written
// only when the user makes it.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/fault_text.h"
#include "app/commands/language.h"
#include "app/views/readout.h"
#include "platform/kit/menu_letters.h"
#include "support/named_rows.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

using named_rows::PrintTo; // rows print as their names

// system holds the system's languages in order of preference; language is the one the interface
// must come up in.
struct ChoiceRow {
    const char* name;
    LanguageChoice choice;
    QStringList system;
    Language language;
};

class LanguageOf : public ::testing::TestWithParam<ChoiceRow> {};

// A pure function of its two arguments is tested here, so neither a settings file nor the
// machine's own locale takes part.
TEST_P(LanguageOf, FollowsTheChoiceThenTheSystem) {
    const ChoiceRow& r = GetParam();
    EXPECT_EQ(languageOf(r.choice, r.system), r.language);
}

using C = LanguageChoice;
using L = Language;
// The first system language with a translation wins: French then German gives German, while
// British English before German stays English. If none fits, English is used. A region such as CH
// doesn't matter, and an explicit choice overrides the system in both directions.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageOf,
    ::testing::Values(ChoiceRow{"german_system", C::System, {"de-DE", "de"}, L::German},
                      ChoiceRow{"swiss_system", C::System, {"de-CH"}, L::German},
                      ChoiceRow{"c_locale", C::System, {"C"}, L::English},
                      ChoiceRow{"french_then_german", C::System, {"fr-FR", "de"}, L::German},
                      ChoiceRow{"english_before_german", C::System, {"en-GB", "de"}, L::English},
                      ChoiceRow{"untranslated_only", C::System, {"fr"}, L::English},
                      ChoiceRow{"english_chosen", C::English, {"de-DE"}, L::English},
                      ChoiceRow{"german_chosen", C::German, {"C"}, L::German}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole settings file as text and the choice that must be read from it.
struct FileRow {
    const char* name;
    const char* ini; // the settings file's text
    LanguageChoice choice;
};

class ChoiceInTheFile : public ::testing::TestWithParam<FileRow> {};

// The choice as written, in any case; anything else is the system's language.
TEST_P(ChoiceInTheFile, IsReadWhateverItsCase) {
    const FileRow& r = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("voltaris.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(r.ini);
    // Closing writes out the buffered text; without it, the reader could find an empty file and
    // answer System for each row.
    file.close();
    EXPECT_EQ(readLanguageChoice(path), r.choice);
}

// An unknown language and a missing entry both count as System, so a damaged or older settings
// file never keeps the program from choosing a language.
INSTANTIATE_TEST_SUITE_P(
    Table, ChoiceInTheFile,
    ::testing::Values(FileRow{"german", "[Options]\nLanguage=de\n", C::German},
                      FileRow{"german_in_capitals", "[Options]\nLanguage=DE\n", C::German},
                      FileRow{"english_mixed_case", "[Options]\nLanguage=En\n", C::English},
                      FileRow{"untranslated", "[Options]\nLanguage=fr\n", C::System},
                      FileRow{"none", "[Options]\nUseColors=true\n", C::System}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds a German translation for as long as the program runs.
class InGerman : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The translation has to be in place before start(), which builds the menus with the texts
        // valid at that moment.
        _german.emplace(Language::German);
        start();
    }
    void TearDown() override {
        // The reverse order of SetUp: the program ends first, then the translation goes, so the
        // next test finds English again.
        AppTest::TearDown();
        _german.reset();
    }
    // Optional, so that SetUp and TearDown decide when the translation begins and ends, not the
    // fixture's construction.
    std::optional<Translation> _german;
};

TEST_F(InGerman, EveryMenuIsGermanWithLettersOfItsOwn) {
    QMenuBar* bar = wnd().menuBar();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* popup : bar->actions()) {
        titles << popup->text();
        // A new set for each popup: a letter must be unique within its own menu, but may return in
        // another one.
        std::set<QChar> letters;
        for (QAction* item : popup->menu()->actions()) {
            if (item->isSeparator()) continue;
            // Exactly one marked letter is required, so both a forgotten and a doubled mark are
            // caught.
            const QString marked = platform::markedLetters(item->text());
            EXPECT_EQ(marked.size(), 1) << item->text().toStdString();
            for (const QChar c : marked) {
                EXPECT_TRUE(letters.insert(c).second)
                    << item->text().toStdString() << " shares its letter";
                // Letters such as ä or ß are ruled out as marks, since many keyboards have no key
                // for them.
                EXPECT_LT(c.unicode(), 128) << item->text().toStdString() << ": on any keyboard";
            }
        }
    }
    // The titles are compared in menu bar order. Their letters D, B, I, A, O and H differ too;
    // "Bild" marks its i because "Bearbeiten" already has the B.
    EXPECT_EQ(titles,
              (QStringList{"&Datei", "&Bearbeiten", "B&ild", "&Ansicht", "&Optionen", "&Hilfe"}));
    EXPECT_EQ(menuItem(MenuId::showFieldLines)->text(), "Feld&linien anzeigen...");
    EXPECT_EQ(menuItem(MenuId::openLesson)->shortcut(), QKeySequence("Ctrl+O")) << "shortcuts kept";
}

// The words a German physics teacher reads, in the translation as written (XML); and a lesson file
// is never "der Unterricht".
TEST(GermanTerms, AreInTheTranslation) {
    // Read from the source tree, not from the compiled translation. The terms below are therefore
    // spelled as in XML: the menu text "&Deutsch" stands there as "&amp;Deutsch".
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../translations/voltaris_de.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString ts = QString::fromUtf8(file.readAll());
    for (const char* term :
         {"Unterrichtsdatei ö&amp;ffnen...", "Unterrichtsdatei &amp;speichern unter...",
          "[Unterrichtsdatei]", "Potentialdifferenz benachbarter Äquipotentiallinien:",
          "hat den Wert %2; erlaubt sind Werte von %3 bis %4 außer 0.", "Feld als &amp;Grießkörner",
          "Feldfreie P&amp;unkte anzeigen", ", Richtung %1°",
          "<translation>Über Voltaris</translation>", "<translation>&amp;Deutsch</translation>",
          "Die Änderung wird beim nächsten Start wirksam.", "Feld &amp;und Ladungen löschen"})
        EXPECT_TRUE(ts.contains(QString::fromUtf8(term))) << term;
    // The word boundaries let "Unterrichtsdatei" pass, where an s follows, and catch only the word
    // standing alone. "Betrag" is barred even as part of a longer word.
    EXPECT_FALSE(ts.contains(QRegularExpression(QStringLiteral("\\bUnterricht\\b"))));
    EXPECT_FALSE(ts.contains(QStringLiteral("Betrag")));
}

TEST_F(InGerman, DialogsAskInGerman) {
    // The script must exist before the command runs, as it supplies the answer to the dialog:
    // Cancel, with no entry filled in. Afterwards it still knows the title.
    DialogScript script({{std::nullopt, cancel}});
    doShowField(program());
    EXPECT_EQ(script.lastTitle(), "Feld anzeigen");
}

TEST_F(InGerman, HelpOpensTheGermanManual) {
    doHelpContents(program());
    ASSERT_EQ(helpWindows().size(), 1u);
    EXPECT_EQ(helpWindows().front()->source().toString().toStdString(),
              "qrc:/help/de/contents.html");
}

TEST_F(InGerman, CoreFaultsAreToldInGerman) {
    // The fault carries only its kind, the object with its number, and the key; the wording comes
    // from faultText() under the installed translation. The 2 appears unchanged in the sentence,
    // so numbers are passed as the user counts them.
    const core::LessonFault fault{.kind = core::LessonFault::Kind::missing,
                                  .of = {core::LessonFault::Object::charge, 2},
                                  .key = "q"};
    EXPECT_EQ(faultText(fault).toStdString(), "Ladung 2 hat kein „q“.");
}

// An empty language means that no Translation is created at all, which differs from choosing
// English explicitly; both must give the same text.
struct FormRow {
    const char* name;
    std::optional<Language> language; // none: the tests' own English
    const char* text;
};

class ReadoutForm : public ::testing::TestWithParam<FormRow> {};

TEST_P(ReadoutForm, WritesNumbersInTheInterfacesForm) {
    const FormRow& r = GetParam();
    // Declared outside the if so that the translation still lives when the readout is written
    // below.
    std::optional<Translation> t;
    if (r.language) t.emplace(*r.language);
    EXPECT_EQ(fieldReadoutText(12.41, 0, -1234.4).toStdString(), r.text);
}

// German changes the words and the decimal sign: 12.41 becomes 12,41 and 0.0° becomes 0,0°. The
// potential -1234.4 is rounded to -1234 in both, without a thousands separator.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadoutForm,
    ::testing::Values(FormRow{"english", std::nullopt, "|E| = 12.41 at 0.0°\nφ = -1234"},
                      FormRow{"english_chosen", Language::English,
                              "|E| = 12.41 at 0.0°\nφ = -1234"},
                      FormRow{"german", Language::German, "|E| = 12,41, Richtung 0,0°\nφ = -1234"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs the system's locale with the interface's language, which need not agree; text is the
// readout expected from the two together.
struct SystemFormRow {
    const char* name;
    const char* system; // the system's locale, as LC_ALL names it
    Language language;
    const char* text;
};

class SystemForm : public ::testing::TestWithParam<SystemFormRow> {};

// The system's own form where it speaks the interface's language, in a form of its own such as
// Swiss German's; else the interface language's form. Qt reads the system's locale once in a
// process: a child started under the row's locale tells the text.
TEST_P(SystemForm, IsTheNumbersFormWhereItSpeaksTheInterfacesLanguage) {
    const SystemFormRow& r = GetParam();
    // Kept for the end of the test, since the variable belongs to the whole process and would
    // reach the tests that follow.
    const QByteArray before = qgetenv("LC_ALL");
    // Set in the parent, before the child starts, so that the child inherits it.
    qputenv("LC_ALL", r.system);
    // The block runs in the child only, so its result has to come back as the exit code: 0 when
    // the text matches, 1 otherwise. The readout goes to stderr, which GoogleTest shows on
    // failure. _Exit leaves at once, without destructors or exit handlers of the copied test
    // process.
    EXPECT_EXIT(
        {
            const Translation t(r.language);
            const std::string text = fieldReadoutText(12.41, 0, -1234.4).toStdString();
            std::fprintf(stderr, "the readout: %s\n", text.c_str());
            std::_Exit(text == r.text ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // A null array means the variable was unset, an empty one that it was set to nothing; each
    // state is put back as it was.
    if (before.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", before);
}

// Swiss German writes a decimal point, so a Swiss system keeps 12.41 even in German. Under a
// French system the German interface falls back to its own comma, and a Swiss system with an
// English interface gets the English form.
INSTANTIATE_TEST_SUITE_P(
    Table, SystemForm,
    ::testing::Values(SystemFormRow{"swiss_german", "de_CH.UTF-8", Language::German,
                                    "|E| = 12.41, Richtung 0.0°\nφ = -1234"},
                      SystemFormRow{"german", "de_DE.UTF-8", Language::German,
                                    "|E| = 12,41, Richtung 0,0°\nφ = -1234"},
                      SystemFormRow{"french_system_german", "fr_FR.UTF-8", Language::German,
                                    "|E| = 12,41, Richtung 0,0°\nφ = -1234"},
                      SystemFormRow{"swiss_system_english", "de_CH.UTF-8", Language::English,
                                    "|E| = 12.41 at 0.0°\nφ = -1234"}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one settings file through the language dialog: cancelled, German, then the system's
// language again.
class LanguageChoiceFile : public AppTest {};

// Started and closed, the file holds no language; chosen, it does; the system's language chosen
// again takes it out.
TEST_F(LanguageChoiceFile, IsWrittenOnlyWhenTheUserChooses) {
    start();
    EXPECT_EQ(readIni().find("Language"), std::string::npos);
    {
        // German is selected and then cancelled, so the dialog really holds a changed choice when
        // it is dismissed. Each script has its own block and ends before the next one begins.
        DialogScript script(
            {{std::nullopt, cancel, {}, std::nullopt, Entry::Set, LanguageDialog::german}});
        doSwitchLanguage(program());
    }
    EXPECT_EQ(readIni().find("Language"), std::string::npos) << "Cancel writes nothing";
    {
        // The same selection as before with only the button changed, so the entry in the file can
        // be due to OK alone.
        DialogScript script(
            {{std::nullopt, ok, {}, std::nullopt, Entry::Set, LanguageDialog::german}});
        doSwitchLanguage(program());
    }
    EXPECT_NE(readIni().find("Language=de"), std::string::npos) << readIni();
    // Read back with the function that reads the choice from a settings file, so the written form
    // and the understood form can't drift apart.
    EXPECT_EQ(readLanguageChoice(iniFile()), LanguageChoice::German);
    {
        DialogScript script(
            {{std::nullopt, ok, {}, std::nullopt, Entry::Set, LanguageDialog::system}});
        doSwitchLanguage(program());
    }
    // System is stored as the absence of the key, not as a value of its own, which leaves the file
    // as it was before any choice.
    EXPECT_EQ(readIni().find("Language"), std::string::npos) << readIni();
}

} // namespace
