// SPDX-License-Identifier: GPL-3.0-or-later
// Process entry: the kit starts Qt, runs the program's entry once, and ends the process with the
// status that the entry returns. The program names itself first (QCoreApplication's
// setApplicationName and setApplicationDisplayName).
#pragma once

#include <functional>

int CP_WinMain(int argc, char** argv, const std::function<int()>& programEntry);
