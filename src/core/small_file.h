// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a small file whole, for a read-modify-write.
//
// The file is opened without blocking and checked on the opened descriptor, so a FIFO or a device
// put in its place never hangs the program, not even one swapped in after a look at the path. The
// bytes read must be exactly as many as the file holds; a file that could not be read whole counts
// as unreadable, so that a caller never writes a part of it back.
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace core {

enum class FileState { Missing, Read, Unreadable };

// Why a file is unreadable; the program words it (app/commands/fault_text.h). Every member has an
// initializer, so a fault is made with designated initializers of its kind's data alone.
struct FileFault {
    enum class Kind { none, system, notRegularFile, tooLarge, notWhole };
    Kind kind = Kind::none;
    QString systemText = {}; // system: the system's reason
    qint64 maxBytes = 0;     // tooLarge: the most that is read
    bool operator==(const FileFault&) const = default;
};

struct FileRead {
    FileState state = FileState::Missing;
    QByteArray bytes = {};
    FileFault fault = {}; // when Unreadable
};

// The read(2) that fills the buffer; tests put a failing one in its place.
using ReadCall = ssize_t (*)(int fd, void* buffer, size_t count);

// A file larger than maxBytes is Unreadable and not read at all.
FileRead readSmallFile(const QString& path, qint64 maxBytes, ReadCall readCall = nullptr);

} // namespace core
