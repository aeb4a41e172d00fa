// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cp.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace CP {
void dispatchPending() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void warning(const QString& text) {
    QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(), text);
}

void fatalError(const QString& where, const QString& what) {
    warning(QStringLiteral("Error in '%1'\n%2").arg(where, what));
    // No static destructors: they would tear down widgets after Qt itself is gone.
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace CP

#include <QDir>
#include <QFileInfo>

namespace CP {
QString findResource(const QString& folder, const QString& name) {
    // A name may lie in a folder below: "de/contents".
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QDir dir(QStringLiteral(":/") + folder +
                   (slash < 0 ? QString() : QLatin1Char('/') + name.left(slash)));
    const QString base = name.mid(slash + 1);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        if (info.completeBaseName().compare(base, Qt::CaseInsensitive) == 0 ||
            info.fileName().compare(base, Qt::CaseInsensitive) == 0)
            return info.filePath();
    }
    return {};
}
} // namespace CP
