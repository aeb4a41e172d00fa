// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recovery_file.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace core {

namespace {

const QLatin1String fromKey("from");

} // namespace

QByteArray recoveryJson(const Lesson& lesson, const QString& from) {
    // The lesson's bytes are parsed back into an object so that one more member can join those
    // lessonJson wrote.
    QJsonObject top = QJsonDocument::fromJson(lessonJson(lesson)).object();
    if (!from.isEmpty()) top.insert(fromKey, from);
    return QJsonDocument(top).toJson();
}

RecoveryRead parseRecovery(const FileRead& file) {
    RecoveryRead recovered{parseLesson(file), {}};
    // Without a lesson, from stays empty; a missing or non-text member gives an empty string too.
    if (recovered.read.lesson)
        recovered.from = QJsonDocument::fromJson(file.bytes).object().value(fromKey).toString();
    return recovered;
}

QString recoveryFileName(qint64 processId, qint64 startedAt) {
    return QStringLiteral("recovery-%1-%2.voltaris").arg(processId).arg(startedAt);
}

QString recoveryFilePattern() {
    // Must change together with recoveryFileName. A lock such as recovery-42-1000.voltaris.lock
    // ends differently, so the pattern passes over it.
    return QStringLiteral("recovery-*.voltaris");
}

QString recoveryLockPath(const QString& file) {
    return file + QStringLiteral(".lock");
}

} // namespace core
