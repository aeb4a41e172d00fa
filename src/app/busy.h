// SPDX-License-Identifier: GPL-3.0-or-later
// Long work (field lines, equipotentials) marks itself busy. While it is, mouse input is dropped
// and the menu commands that the command table refuses while busy are grayed, so that nothing
// can disturb the work; they come back as they were when it ends.
#pragma once

#include <map>

struct Program;

// The refused items' states before the work: the display-mode items carry the mode in theirs.
struct BusyState {
    std::map<int, bool> wasEnabled;
};

void setBusy(Program& program, int on);
