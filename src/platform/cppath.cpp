#include "platform/cppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

CPPath CPPath::executable() { return CPPath(QCoreApplication::applicationFilePath()); }

void CPPath::setFileName(const QString& name) {
    const QFileInfo info(_path);
    _path = _path.isEmpty() ? name : info.dir().filePath(name);
}

QString CPPath::directory() const { return QFileInfo(_path).absolutePath(); }

bool CPPath::isFile() const { return QFileInfo(_path).isFile(); }
