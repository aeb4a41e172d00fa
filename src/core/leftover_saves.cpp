// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/leftover_saves.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace core {

void removeLeftoverSaves(const QString& path, std::chrono::seconds minAge) {
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (name.isEmpty()) return;
    // QTemporaryFile mixes both cases; six letters of one case ("backup") are a user's own name.
    // The few random names of one case (2 in 64) stay behind, harmless.
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(name) + "\\.(?=[A-Za-z]*[a-z])(?=[A-Za-z]*[A-Z])[A-Za-z]{6}"));
    const QDir dir = file.absoluteDir();
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& candidate : entries) {
        const QFileInfo info(dir.filePath(candidate));
        if (!leftover.match(candidate).hasMatch() || info.isSymLink() || !info.isFile()) continue;
        if (info.lastModified().secsTo(now) > minAge.count()) QFile::remove(info.filePath());
    }
}

} // namespace core
