// SPDX-License-Identifier: GPL-3.0-or-later
// The program's manual: HTML pages in the resource folder "help", shown in a help window of the
// kit's own, a text browser with Back, Forward and Home, as desktop programs on Linux show their
// manual. SVG pictures in the pages are drawn at the screen's pixel density.
#pragma once

#include <QString>

class CPWindow;

class CPHelp {
public:
    // Opens the help window at the contents page (found by name without regard to case), or
    // brings the open one to the front at its contents. Pages that cannot be found are not
    // shown, and nothing is said. The window closes with its owner.
    static void showContents(CPWindow& owner, const QString& contentsPage);
};
