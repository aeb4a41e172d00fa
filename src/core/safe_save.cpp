// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/safe_save.h"

#include "core/save_target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// A temporary file in the target's folder: unnamed (O_TMPFILE), or named "<name>.XXXXXX" (six
// letters of both cases, as core/leftover_saves.h finds them) where the file system has no
// unnamed files.
struct TempFile {
    int fd = -1;
    QByteArray name = {}; // empty: unnamed
};

constexpr int nameTries = 100;

QByteArray tempNameFor(const QByteArray& target) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto isLower = [](char c) { return c >= 'a'; };
    QByteArray suffix(6, 'a');
    while (std::all_of(suffix.begin(), suffix.end(), isLower) ||
           std::none_of(suffix.begin(), suffix.end(), isLower))
        for (char& c : suffix)
            c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return target + '.' + suffix;
}

QByteArray folderOf(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : target.left(slash);
}

bool unnamedFilesUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// 0 or the error of the last try.
int openTemp(const QByteArray& target, mode_t mode, TempFile& temp) {
    temp.fd = ::open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (temp.fd >= 0) return 0;
    if (!unnamedFilesUnsupported(errno)) return errno;
    for (int i = 0; i < nameTries; ++i) {
        temp.name = tempNameFor(target);
        temp.fd = ::open(temp.name.constData(),
                         O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, mode);
        if (temp.fd >= 0) return 0;
        if (errno != EEXIST) break;
    }
    temp.name.clear();
    return errno;
}

void discard(TempFile& temp) {
    if (temp.fd >= 0) ::close(temp.fd);
    if (!temp.name.isEmpty()) ::unlink(temp.name.constData());
    temp = {};
}

int writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : ENOSPC;
        data += written;
        left -= written;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Gives an unnamed file a name beside the target: the target's own when nothing stands there,
// else a temporary one to rename.
int linkUnnamed(const QByteArray& target, TempFile& temp) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(temp.fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != EEXIST) return errno;
    for (int i = 0; i < nameTries; ++i) {
        const QByteArray name = tempNameFor(target);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            temp.name = name;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Puts the written file in the target's place. The rename replaces whatever stands at the target
// now, a link too, and never writes through one.
int commit(const QByteArray& target, TempFile& temp) {
    if (temp.name.isEmpty()) {
        if (const int error = linkUnnamed(target, temp)) return error;
        if (temp.name.isEmpty()) return 0; // linked at the target itself
    }
    if (::rename(temp.name.constData(), target.constData()) != 0) return errno;
    temp.name.clear();
    return 0;
}

SaveResult failed(int error) {
    return {
        {.kind = SaveFault::Kind::failed, .reason = QString::fromLocal8Bit(std::strerror(error))}};
}

// The bytes in a temporary file beside the target, synced, with the old file's permissions.
SaveResult writeTemp(const QByteArray& target, const std::optional<mode_t>& mode,
                     QByteArrayView bytes, TempFile& temp) {
    // An old file's copy is kept from others until it has the file's permissions.
    if (const int error = openTemp(target, mode ? 0600 : 0666, temp)) return failed(error);
    if (const int error = writeAll(temp.fd, bytes)) return failed(error);
    if (mode && ::fchmod(temp.fd, *mode) != 0) return failed(errno);
    return {};
}

// Looked at again right before the rename: a link planted or turned meanwhile is refused.
SaveResult commitIfUnchanged(const QString& path, const SaveTarget& target, TempFile& temp) {
    const SaveTarget now = saveTargetOf(path);
    if (now.fault.kind != SaveFault::Kind::none) return {now.fault};
    if (now.path != target.path) return {{.kind = SaveFault::Kind::replaced}};
    const int error = commit(QFile::encodeName(target.path), temp);
    return error ? failed(error) : SaveResult{};
}

} // namespace

SaveResult saveFileAtomically(const QString& path, QByteArrayView bytes) {
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir)) return {{.kind = SaveFault::Kind::folderNotMade, .folder = dir}};
    const SaveTarget target = saveTargetOf(path);
    if (target.fault.kind != SaveFault::Kind::none) return {target.fault};
    const QByteArray native = QFile::encodeName(target.path);
    // A file that may not be written is not replaced, though its folder may allow the rename.
    if (target.mode && ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        return failed(errno);
    TempFile temp;
    SaveResult result = writeTemp(native, target.mode, bytes, temp);
    if (result) result = commitIfUnchanged(path, target, temp);
    discard(temp);
    return result;
}

} // namespace core
