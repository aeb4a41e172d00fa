// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Switch Application Language: English, German or the system's language, written to the
// settings file when chosen and applied at the next start.
#include "app/commands/commands.h"
#include "app/commands/dialog_controls.h"
#include "app/commands/fault_text.h"
#include "app/commands/language.h"
#include "app/model/program.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <array>

namespace {

// Ties a language to the name of its radio button in the dialog template.
struct ChoiceButton {
    LanguageChoice choice;
    QLatin1String name;
};
// The position in this table is also the position in the dialog's array of radio buttons, so both
// must keep the same order.
constexpr std::array<ChoiceButton, 3> buttons{{{LanguageChoice::System, LanguageDialog::system},
                                               {LanguageChoice::English, LanguageDialog::english},
                                               {LanguageChoice::German, LanguageDialog::german}}};

// Writes the choice, or removes it for the system's language; a failure is told.
void writeChoice(const QString& iniPath, LanguageChoice choice) {
    const QString tellFailure =
        QCoreApplication::translate("Language", "The language could not be saved in %1:\n%2");
    // Without a path there is nothing to write to, so the user is told why and the choice is
    // dropped.
    if (iniPath.isEmpty()) {
        CP::warning(QCoreApplication::translate(
            "Language", "The language cannot be saved: no folder for the settings file was found "
                        "(XDG_CONFIG_HOME, HOME and the password database name none)."));
        return;
    }
    // Both arguments go into the text in one call, so a "%2" within the path is not taken for the
    // place of the fault's text.
    if (const std::optional<core::IniFault> fault = writeLanguageChoice(iniPath, choice))
        CP::warning(tellFailure.arg(QDir::toNativeSeparators(iniPath), faultText(*fault)));
}

} // namespace

void doSwitchLanguage(Program& program) {
    const QString iniPath = program.settings.path;
    // Read once, before the dialog: it decides which button starts checked and later whether
    // anything has changed.
    const LanguageChoice now = readLanguageChoice(iniPath);
    CPModalDialog dialog(LanguageDialog::templateName, CPSize{0, 0});
    // Each control is bound to its button by hand, so a further language needs an entry here as
    // well as in the table.
    std::array<CPCheckButton, buttons.size()> radios{CPCheckButton(dialog, buttons[0].name),
                                                     CPCheckButton(dialog, buttons[1].name),
                                                     CPCheckButton(dialog, buttons[2].name)};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        radios[i].setChecked(buttons[i].choice == now);
    // Any result but OK leaves the settings file untouched.
    if (dialog.showModal(*program.window()) != CPDialog::okButton) return;
    // Writes only a choice that differs from the one read: with English stored and German checked,
    // only the third entry passes; with English still checked, none does.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (radios[i].isChecked() && buttons[i].choice != now)
            writeChoice(iniPath, buttons[i].choice);
}
