#include "platform/cppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <unistd.h>

// The kernel's link, read as bytes: Qt's applicationFilePath() is empty when a folder on the way
// has a name that is not valid UTF-8.
CPPath CPPath::executable() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || size_t(length) >= sizeof buffer)
        return CPPath(QCoreApplication::applicationFilePath());
    const QByteArray bytes(buffer, qsizetype(length));
    const QString path = QFile::decodeName(bytes);
    // Decoding replaced what is not UTF-8, and the path would name another file.
    if (QFile::encodeName(path) != bytes) return CPPath();
    return CPPath(path);
}

void CPPath::setFileName(const QString& name) {
    const QFileInfo info(_path);
    _path = _path.isEmpty() ? name : info.dir().filePath(name);
}

QString CPPath::directory() const {
    return _path.isEmpty() ? QString() : QFileInfo(_path).absolutePath();
}

bool CPPath::isFile() const {
    return QFileInfo(_path).isFile();
}
