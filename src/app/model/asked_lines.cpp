// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/asked_lines.h"

#include <algorithm>

// Erases the earlier request of the same variant alternative before appending, so the newest
// stands last.
void keepAsked(AskedLines& asked, const LinesAsked& request) {
    std::erase_if(asked.inOrder,
                  [&request](const LinesAsked& a) { return a.index() == request.index(); });
    asked.inOrder.push_back(request);
}
