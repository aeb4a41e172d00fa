// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/installation.h"

#include <QDir>
#include <QFileInfo>

namespace core {

// Looks on disk for the marker file in the data folder; with no absolute exeDir or no data path it
// answers Portable without looking.
Installation installationOf(const QString& exeDir, const QString& dataFromExe) {
    if (exeDir.isEmpty() || QDir::isRelativePath(exeDir) || dataFromExe.isEmpty())
        return Installation::Portable;
    const QString marker =
        QDir(QDir(exeDir).filePath(dataFromExe)).filePath(QLatin1String(installMarkerName));
    // A folder with the marker's name does not count.
    return QFileInfo(marker).isFile() ? Installation::Installed : Installation::Portable;
}

} // namespace core
