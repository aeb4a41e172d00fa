// SPDX-License-Identifier: GPL-3.0-or-later
// Process entry: the kit starts Qt, calls the program's entry (CP_gmain) once, and ends the
// process when it returns.
#pragma once

int CP_WinMain(int argc, char** argv, void (*programEntry)());

// Defined by the program.
void CP_gmain();
