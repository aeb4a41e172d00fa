// SPDX-License-Identifier: GPL-3.0-or-later
// Every control the program asks a dialog for is in its template, by that name and of the kind
// the program takes it for: a control renamed in a .ui file fails here, not in the program.
#include "app/commands/dialog_controls.h"
#include "platform/kit/cpdialog.h"
#include "support/named_rows.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using named_rows::PrintTo; // rows print as their names

// One control to look up. The lookup uses templateName and control; name becomes the test's
// suffix, so it must be unique in the table and hold no spaces.
struct ControlRow {
    const char* name;
    QLatin1String templateName;
    QString control;
    // Matched with QObject::inherits, so a base class is enough: a row with "QAbstractButton" also
    // accepts a push button, check box or radio button, while "QLineEdit" refuses a plain label.
    const char* widgetClass; // what the program's wrapper of it reads
};

// The standard buttons are found by the names CPDialog gives them, so the rows below need no
// strings of their own for OK and Cancel.
const QString& ok = CPDialog::buttonName(CPDialog::okButton);
const QString& cancel = CPDialog::buttonName(CPDialog::cancelButton);

// Derives from the plain gtest class instead of the application fixture: a row needs its dialog
// built, not a started program.
class DialogControl : public ::testing::TestWithParam<ControlRow> {};

// The dialog is built from the row's template and asked for the control by name; the test never
// runs it, so no answer has to be scripted.
TEST_P(DialogControl, IsInItsTemplate) {
    const ControlRow& r = GetParam();
    CPModalDialog dialog(r.templateName, CPSize{0, 0});
    QWidget* control = dialog.control(r.control);
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(control, nullptr) << r.control.toStdString() << " in " << r.templateName.data();
    // On failure the message gives the class the control really has, which tells a changed widget
    // type from a wrong row.
    EXPECT_TRUE(control->inherits(r.widgetClass))
        << r.control.toStdString() << " is a " << control->metaObject()->className();
}

using C = ChargesDialog;
using F = FieldDialog;
using L = FieldLinesDialog;
using E = EquipotentialsDialog;
using G = LanguageDialog;
using S = StatusDialog;
using A = AboutDialog;

// The test does not discover controls by itself, so one newly used by a command needs a row here.
// Not every dialog has both buttons listed: the status dialog is checked for Cancel alone and the
// about dialog for OK alone.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogControl,
    ::testing::Values(
        ControlRow{"ChargesAmount", C::templateName, C::amount, "QLineEdit"},
        ControlRow{"ChargesOk", C::templateName, ok, "QPushButton"},
        ControlRow{"ChargesCancel", C::templateName, cancel, "QPushButton"},
        ControlRow{"FieldGridWidth", F::templateName, F::gridWidth, "QLineEdit"},
        ControlRow{"FieldOk", F::templateName, ok, "QPushButton"},
        ControlRow{"FieldCancel", F::templateName, cancel, "QPushButton"},
        ControlRow{"FieldLinesCount", L::templateName, L::count, "QLineEdit"},
        ControlRow{"FieldLinesOk", L::templateName, ok, "QPushButton"},
        ControlRow{"FieldLinesCancel", L::templateName, cancel, "QPushButton"},
        ControlRow{"EquipotentialsHighest", E::templateName, E::highest, "QLineEdit"},
        ControlRow{"EquipotentialsDifference", E::templateName, E::difference, "QLineEdit"},
        ControlRow{"EquipotentialsPreview", E::templateName, E::preview, "QAbstractButton"},
        ControlRow{"EquipotentialsOk", E::templateName, ok, "QPushButton"},
        ControlRow{"EquipotentialsCancel", E::templateName, cancel, "QPushButton"},
        ControlRow{"LanguageSystem", G::templateName, G::system, "QAbstractButton"},
        ControlRow{"LanguageEnglish", G::templateName, G::english, "QAbstractButton"},
        ControlRow{"LanguageGerman", G::templateName, G::german, "QAbstractButton"},
        ControlRow{"LanguageOk", G::templateName, ok, "QPushButton"},
        ControlRow{"LanguageCancel", G::templateName, cancel, "QPushButton"},
        ControlRow{"StatusText", S::templateName, S::text, "QLabel"},
        ControlRow{"StatusGauge", S::templateName, S::gauge, "QProgressBar"},
        ControlRow{"StatusCancel", S::templateName, cancel, "QPushButton"},
        ControlRow{"AboutVersion", A::templateName, A::version, "QLabel"},
        ControlRow{"AboutOk", A::templateName, ok, "QPushButton"}));

} // namespace
