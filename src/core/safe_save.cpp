// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/safe_save.h"

#include "core/save_target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

SaveResult failed(const QString& reason) {
    return {{.kind = SaveFault::Kind::failed, .reason = reason}};
}

// The links are looked at again: they must still lead to the file found first, and that file
// must not have become a link itself.
bool stillLeadsTo(const QString& path, const SaveTarget& first) {
    const SaveTarget now = saveTargetOf(path);
    if (now.fault != first.fault || now.path != first.path) return false;
    struct stat info {};
    return ::lstat(QFile::encodeName(first.path).constData(), &info) != 0 || !S_ISLNK(info.st_mode);
}

SaveResult cancelled(QSaveFile& file, const SaveResult& why) {
    file.cancelWriting();
    return why;
}

SaveResult cancelledForError(QSaveFile& file) {
    return cancelled(file, failed(file.errorString()));
}

// Every byte, unbuffered, so a write the disk refuses fails here and not inside commit().
SaveResult writeAll(QSaveFile& file, QByteArrayView bytes) {
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0) return cancelledForError(file);
        data += written;
        left -= written;
    }
    // Unbuffered, Qt 6.4's flush has nothing left to write and cannot fail, and a good write
    // clears the error: this guards a buffered open and a Qt whose flush does more.
    if (!file.flush() || file.error() != QFileDevice::NoError) return cancelledForError(file);
    // commit() syncs too but ignores a failed sync; a failed one here keeps the old file.
    if (::fsync(file.handle()) != 0)
        return cancelled(file, failed(QString::fromLocal8Bit(std::strerror(errno))));
    return {};
}

} // namespace

SaveResult saveFileAtomically(const QString& path, QByteArrayView bytes) {
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir)) return {{.kind = SaveFault::Kind::folderNotMade, .folder = dir}};
    const SaveTarget target = saveTargetOf(path);
    if (target.fault.kind != SaveFault::Kind::none) return {target.fault};
    const SaveResult replaced = {{.kind = SaveFault::Kind::replaced}};
    // Given the file the links lead to, QSaveFile has no link of its own to follow.
    QSaveFile file(target.path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
    if (!stillLeadsTo(path, target)) return cancelled(file, replaced);
    SaveResult written = writeAll(file, bytes);
    if (!written) return written;
    if (!stillLeadsTo(path, target)) return cancelled(file, replaced);
    if (!file.commit()) return failed(file.errorString());
    return {};
}

} // namespace core
