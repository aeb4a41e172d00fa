// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs built from .ui templates, found by name without regard to case.
//
// Controls are addressed by the integer dynamic property "cpId" of the template's widgets; the
// point property "cpPosition" places a dialog relative to its owner's client area, the boolean
// property "cpCaption" false makes a window with a border but no caption (and so no close box),
// and a label with the property "cpPicture" shows that picture (dialog_pictures.h).
// Push buttons with id 1 (OK) and 2 (Cancel) end the dialog with their id; Escape and the close
// box count as Cancel. A template that does not exist is the kit's fatal error.
#pragma once

#include "platform/kit/cp.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <string>

class QProgressBar;
class QWidget;
class CPWindow;

class CPDialog {
public:
    // The ids of the push buttons that end a dialog.
    enum ButtonId { okButton = 1, cancelButton = 2 };

    CPDialog(const QString& templateName, CPSize size);
    virtual ~CPDialog();
    CPDialog(const CPDialog&) = delete;
    CPDialog& operator=(const CPDialog&) = delete;

    int frameWidth() const;
    int frameHeight() const;
    QWidget* control(int id) const;
    QDialog* widget() const { return _dialog; }
    // The template's own position (relative to the owner's client area).
    QPoint templatePosition() const { return _templatePos; }

protected:
    // Cancel was pressed; a nonzero result closes the dialog.
    virtual int evCancelClick() { return 1; }
    // OK was pressed; a nonzero result closes the dialog.
    virtual int evOkClick() { return 1; }

    void place(CPWindow* owner, CPPosition position);
    void setOwner(CPWindow* owner);
    // Gives the first edit field the keyboard with its text selected, so typing replaces it.
    void focusFirstEdit();
    void buttonClicked(int id);

private:
    QPointer<QDialog> _dialog;
    QPoint _templatePos;
};

class CPModalDialog : public CPDialog {
public:
    using CPDialog::CPDialog;
    // Shows the dialog modally, owned by the window; returns the id of the button that ended it.
    int showModal(CPWindow& owner, CPPosition position = {});
};

class CPModelessDialog : public CPDialog {
public:
    using CPDialog::CPDialog;
    void showModeless(CPPosition position);
    void showModeless(CPWindow& owner, CPPosition position = {});

private:
    void bringUp();
};

// A modeless dialog that stays up for a while.
class CPTimedDialog : public CPModelessDialog {
public:
    using CPModelessDialog::CPModelessDialog;
    // Processes events until the time is up or OK is pressed, then closes the dialog.
    void putTimedDialog(int seconds);
};

// An edit field of a dialog; its text keeps between showings of the same dialog object.
class CPEdit {
public:
    CPEdit(CPDialog& dialog, int id);
    std::string text() const;
    void setText(const std::string& text);

private:
    QPointer<QWidget> _edit;
};

class CPStatic {
public:
    CPStatic(CPDialog& dialog, int id);
    void setText(const QString& text);
    QString text() const;

private:
    QPointer<QWidget> _label;
};

// A percentage bar of a dialog (a QProgressBar); a template without one is the kit's fatal error.
// The bar is painted at once when it changes, and then at most every refresh interval: each
// change of a QProgressBar is a synchronous repaint, which costs far more than the work between
// two percentages of a short command. A change within the interval shows when it is over.
class CPPercentBar {
public:
    static constexpr int refreshMs = 40;

    CPPercentBar(CPDialog& dialog, int id);
    // Shows a whole percentage from 0 to 100.
    void setPercent(long percent);

private:
    void show();

    QPointer<QProgressBar> _bar;
    long _percent = 0;
    QElapsedTimer _sinceShown;
    QTimer _later;
};

class CPCheckButton {
public:
    CPCheckButton(CPDialog& dialog, int id);
    int isChecked() const;
    void setChecked(int checked);

private:
    QPointer<QWidget> _button;
};
