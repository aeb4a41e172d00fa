// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program writes a file: whole and atomically, or not at all.
//
// The bytes go to a temporary file beside the target (QSaveFile), unbuffered, so a write that the
// disk refuses fails at once instead of inside commit(), where Qt 6.4 can lose the error of its
// final flush and rename a short file over a good one. The temporary file is renamed over the
// target only when every byte has been written; on any error the target stays as it was.
//
// Only a regular file is replaced: a target that is a FIFO, a device, a socket, a folder or a link
// that leads nowhere is refused and left as it is. Through a link to a regular file the bytes go
// to that file, and the link stays.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace core {

// Why a save failed; the program words it (app/commands/fault_text.h). Made as core/small_file.h's
// faults.
struct SaveFault {
    enum class Kind { none, folderNotMade, notRegularFile, failed };
    Kind kind = Kind::none;
    QString folder = {}; // folderNotMade: the folder, as the path gives it
    QString reason = {}; // failed: the reason as Qt or the system gives it
    bool operator==(const SaveFault&) const = default;
};

struct SaveResult {
    SaveFault fault = {};
    bool ok() const { return fault.kind == SaveFault::Kind::none; }
    explicit operator bool() const { return ok(); }
};

// Creates the target's directory if needed. A target that is not a regular file fails as
// notRegularFile.
SaveResult saveFileAtomically(const QString& path, QByteArrayView bytes);

} // namespace core
