// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file that the user chose: whole and atomically, or not at all, and a failure told.
#pragma once

#include "core/safe_save.h"

#include <QByteArrayView>
#include <QString>

class QWidget;

namespace CP {

enum class Saved { Yes, No };

// Writes the file through the one safe-save helper. On failure a warning box over `owner` names
// the file and gives the reason; the old file, if any, stays as it was.
Saved saveChosenFile(QWidget* owner, const QString& path, QByteArrayView bytes);

// The warning box of a failed write: the file and the reason, worded as below.
void reportWriteFailure(QWidget* owner, const QString& path, const core::SaveFault& fault);

// How the reason of a failed save is worded. The program gives the function that holds its
// sentences at start; until then the reason is Qt's or the system's text alone.
using SaveFaultWords = QString (*)(const core::SaveFault& fault);
void setSaveFaultWords(SaveFaultWords words);

} // namespace CP
