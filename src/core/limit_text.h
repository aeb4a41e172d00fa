// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences that tell how many charges and probes a scene holds at most: in the fault of a
// lesson that holds more, and in the warning when one more is placed by hand.
#pragma once

#include <QString>

namespace core {

QString chargeLimitText();
QString probeLimitText();

} // namespace core
