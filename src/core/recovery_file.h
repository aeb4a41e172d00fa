// SPDX-License-Identifier: GPL-3.0-or-later
// A recovery file: the scene, saved a moment after it changed, for a start after a crash. It is a
// lesson (core/lesson.h) with one more member, "from": the lesson file the scene came from, left
// out when there is none. A lesson reader passes over it, so the file opens as a lesson too.
//
// Each running program has a file of its own, recovery-<process id>-<start time>.voltaris in the
// state folder's "voltaris", held under a QLockFile beside it (<file>.lock) while it runs.
#pragma once

#include "core/lesson.h"
#include "core/small_file.h"

#include <QByteArray>
#include <QString>

namespace core {

QByteArray recoveryJson(const Lesson& lesson, const QString& from);

struct RecoveryRead {
    LessonRead read;
    QString from; // empty: none, or not a text
};
RecoveryRead parseRecovery(const FileRead& file);

// The file's name for a process started at that time (milliseconds since the epoch).
QString recoveryFileName(qint64 processId, qint64 startedAt);
// The pattern that finds every program's file in the folder.
QString recoveryFilePattern();
QString recoveryLockPath(const QString& file);

} // namespace core
