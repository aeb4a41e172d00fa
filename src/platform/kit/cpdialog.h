// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs built from .ui templates, found by name without regard to case.
//
// Controls are addressed by their object names in the template; the point property "cpPosition"
// places a dialog relative to its owner's client area, the boolean property "cpCaption" false
// makes a window with a border but no caption (and so no close box), and a label with the
// property "cpPicture" shows that picture (dialog_pictures.h).
// The push buttons named "ok" and "cancel" end the dialog with okButton and cancelButton; Escape
// and the close box count as Cancel. A template that does not exist is the kit's fatal error; a
// control that does not exist is none, and its wrapper does nothing (the program's tests find
// every control it asks for).
#pragma once

#include "platform/kit/cp.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <string>

class QProgressBar;
class QWidget;
class CPWindow;

class CPDialog {
public:
    // What ended a dialog: its OK or its Cancel button.
    enum ButtonId { okButton = 1, cancelButton = 2 };
    // The object names of those buttons in a template.
    static const QString& buttonName(ButtonId button);

    CPDialog(const QString& templateName, CPSize size);
    virtual ~CPDialog();
    CPDialog(const CPDialog&) = delete;
    CPDialog& operator=(const CPDialog&) = delete;

    int frameWidth() const;
    int frameHeight() const;
    // The control of this object name, or none.
    QWidget* control(const QString& name) const;
    QDialog* widget() const { return _dialog; }
    // The template's own position (relative to the owner's client area).
    QPoint templatePosition() const { return _templatePos; }
    // At the next showing the edit field of this name, not the first, gets the keyboard with its
    // text selected; none: the first.
    void focusAtNextShowing(const QString& editName) { _focusNext = editName; }

protected:
    // Cancel was pressed; a nonzero result closes the dialog.
    virtual int evCancelClick() { return 1; }
    // OK was pressed; a nonzero result closes the dialog.
    virtual int evOkClick() { return 1; }

    void place(CPWindow* owner, CPPosition position);
    void setOwner(CPWindow* owner);
    // Gives the first edit field (or the one asked for) the keyboard with its text selected, so
    // typing replaces it.
    void focusFirstEdit();
    void buttonClicked(ButtonId button);

private:
    QPointer<QDialog> _dialog;
    QPoint _templatePos;
    QString _focusNext;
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
    CPEdit(CPDialog& dialog, const QString& name);
    std::string text() const;
    void setText(const std::string& text);
    // Its object name.
    QString name() const;

private:
    QPointer<QWidget> _edit;
};

class CPStatic {
public:
    CPStatic(CPDialog& dialog, const QString& name);
    void setText(const QString& text);
    QString text() const;

private:
    QPointer<QWidget> _label;
};

// A percentage bar of a dialog (a QProgressBar).
// The bar is painted at once when it changes, and then at most every refresh interval: each
// change of a QProgressBar is a synchronous repaint, which costs far more than the work between
// two percentages of a short command. A change within the interval shows when it is over.
class CPPercentBar {
public:
    static constexpr int refreshMs = 40;

    CPPercentBar(CPDialog& dialog, const QString& name);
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
    CPCheckButton(CPDialog& dialog, const QString& name);
    int isChecked() const;
    void setChecked(int checked);

private:
    QPointer<QWidget> _button;
};
