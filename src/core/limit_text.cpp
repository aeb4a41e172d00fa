// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/limit_text.h"

#include "core/scene_limits.h"

#include <QCoreApplication>

namespace core {

// Fills the scene's limits into translated sentences; %1 is replaced after translation, so the
// translated pattern doesn't depend on the number.
QString chargeLimitText() {
    return QCoreApplication::translate("SceneLimits", "A scene holds at most %1 charges.")
        .arg(QString::number(maxCharges));
}

QString probeLimitText() {
    // QString::number writes the limit without digit grouping, whatever the locale.
    return QCoreApplication::translate(
               "SceneLimits", "A scene holds at most %1 probes, the field grid's included.")
        .arg(QString::number(maxProbes));
}

} // namespace core
