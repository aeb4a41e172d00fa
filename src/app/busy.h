// SPDX-License-Identifier: GPL-3.0-or-later
// Long work (field lines, equipotentials) marks itself busy. While it is, mouse input is dropped
// and the menu commands that would change the charges or redraw the scene are grayed, so that
// nothing can disturb the work; they come back as they were when it ends.
#pragma once

class CPWindow;

void setBusy(CPWindow& window, int on);
