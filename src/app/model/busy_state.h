// SPDX-License-Identifier: GPL-3.0-or-later
// What long work keeps of the menu while it runs (app/commands/busy.h).
#pragma once

#include <map>

// The refused items' states before the work: the display-mode items carry the mode in theirs.
struct BusyState {
    std::map<int, bool> wasEnabled;
};
