// SPDX-License-Identifier: GPL-3.0-or-later
// The run that the command line asks for: the window and its main loop, or a picture.
#pragma once

struct StartCommand;

// The run that the command line asks for; returns the process's exit status.
int gmain(const StartCommand& command);
// The kit set up, then gmain.
int CP_gmain(const StartCommand& command);
