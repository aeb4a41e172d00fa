// SPDX-License-Identifier: GPL-3.0-or-later
// Long work (field lines, equipotentials) marks itself busy. While it is, mouse input is dropped
// and the menu commands that the command table refuses while busy are grayed, so that nothing
// can disturb the work; they come back as they were when it ends.
#pragma once

struct Program;

void setBusy(Program& program, bool on);
