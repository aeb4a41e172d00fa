// SPDX-License-Identifier: GPL-3.0-or-later
// The progress dialog of the long drawing commands: one line of text, a percentage bar and a
// Cancel button. The command's run (long_work.h) sets the text, moves the bar as the work goes
// on and asks whether Cancel was pressed; the dialog itself never stops anything.
#pragma once

#include "platform/kit/cpdialog.h"

class CPWindow;

class Status : public CPModelessDialog {
public:
    // Shows the dialog at once, over the window, where its template places it.
    explicit Status(CPWindow& window);
    ~Status() override;

    void setText(const QString& text);
    // Shows the percentage truncated toward zero; after Cancel it changes nothing.
    void setPercent(double percent);
    bool isAbort() const { return _abort; }

protected:
    // Cancel, or Escape: the dialog closes at once, and isAbort is true from now on.
    int evCancelClick() override;

private:
    CPWindow& _window;
    CPPercentBar _gauge;
    CPStatic _text;
    bool _abort = false;
};
