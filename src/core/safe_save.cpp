// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/safe_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace core {

namespace {

// The file the bytes go to: the path itself, or the regular file a link there leads to, so the
// link stays a link. None when what stands there is not a regular file (a FIFO, a device, a
// socket, a folder) or is a link that leads nowhere (dangling, or a loop). The look comes before
// the rename: it guards against a mistake, not against someone swapping the file in between.
std::optional<QString> regularTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath(); // empty when the link leads nowhere
        if (target.isEmpty() || !QFileInfo(target).isFile()) return std::nullopt;
        return target;
    }
    if (info.exists() && !info.isFile()) return std::nullopt;
    return path;
}

SaveResult failed(const QString& reason) {
    return {{.kind = SaveFault::Kind::failed, .reason = reason}};
}

} // namespace

SaveResult saveFileAtomically(const QString& path, QByteArrayView bytes) {
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir)) return {{.kind = SaveFault::Kind::folderNotMade, .folder = dir}};
    const std::optional<QString> target = regularTarget(path);
    if (!target) return {{.kind = SaveFault::Kind::notRegularFile}};
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return failed(reason);
        }
        data += written;
        left -= written;
    }
    // Unbuffered, Qt 6.4's flush has nothing left to write and cannot fail, and a good write
    // clears the error: this guards a buffered open and a Qt whose flush does more.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit()) return failed(file.errorString());
    return {};
}

} // namespace core
