// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/small_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

using Kind = FileFault::Kind;

FileRead unreadable(FileFault why) {
    return {.state = FileState::Unreadable, .fault = std::move(why)};
}

FileRead systemError(int error) {
    return unreadable(
        {.kind = Kind::system, .systemText = QString::fromLocal8Bit(std::strerror(error))});
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads exactly size bytes; one more is asked for, so a file that grew is noticed too.
FileRead readWhole(int fd, qint64 size, ReadCall readCall) {
    QByteArray bytes(size + 1, Qt::Uninitialized);
    qint64 done = 0;
    while (done <= size) {
        // The request shrinks as done grows: with size 10 and 4 bytes read, the next call asks for
        // 7 at offset 4, which just fills the 11-byte buffer.
        const ssize_t got = readCall(fd, bytes.data() + done, size_t(size + 1 - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return systemError(errno);
        if (got == 0) break;
        done += got;
    }
    // For size 10, done is 11 if the file grew and below 10 if it shrank; either way no bytes are
    // handed on.
    if (done != size) return unreadable({.kind = Kind::notWhole});
    bytes.truncate(size);
    return {FileState::Read, std::move(bytes), {}};
}

} // namespace

FileRead readSmallFile(const QString& path, qint64 maxBytes, ReadCall readCall) {
    const QByteArray name = QFile::encodeName(path);
    const Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        // Only ENOENT gives the default state, Missing; other failures, such as denied permission,
        // become Unreadable, so a caller can tell them apart.
        if (errno == ENOENT) return {};
        return systemError(errno);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return systemError(errno);
    if (!S_ISREG(info.st_mode)) return unreadable({.kind = Kind::notRegularFile});
    // Checked before readWhole allocates size + 1 bytes, so maxBytes bounds the buffer too; a file
    // of exactly maxBytes is still read.
    if (info.st_size > maxBytes) return unreadable({.kind = Kind::tooLarge, .maxBytes = maxBytes});
    return readWhole(file.fd, info.st_size, readCall ? readCall : ::read);
}

} // namespace core
