// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program writes a file: whole and atomically, or not at all.
//
// The bytes go to a temporary file in the target's folder (unnamed where the file system allows,
// so that a killed save leaves nothing), written unbuffered and synced, and renamed over the
// target only when every byte is on the disk; on any error the target stays as it was. An existing
// file keeps its permissions; one that may not be written is not replaced.
//
// Only a regular file is replaced: a target that is a FIFO, a device, a socket, a folder or a link
// that leads nowhere is refused and left as it is. Through a link to a regular file the bytes go
// to that file, and the link stays, but only through links of the user who runs the program
// (core/save_target.h). The links are looked at again right before the rename, which goes to the
// file they led to: a link planted meanwhile is refused, and a rename never follows one.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace core {

// Why a save failed; the program words it (app/commands/fault_text.h). Made as core/small_file.h's
// faults.
struct SaveFault {
    enum class Kind { none, folderNotMade, notRegularFile, linkNotOwned, replaced, failed };
    Kind kind = Kind::none;
    QString folder = {}; // folderNotMade: the folder, as the path gives it
    QString link = {};   // linkNotOwned: the link of another user
    QString reason = {}; // failed: the reason as Qt or the system gives it
    bool operator==(const SaveFault&) const = default;
};

struct SaveResult {
    SaveFault fault = {};
    bool ok() const { return fault.kind == SaveFault::Kind::none; }
    explicit operator bool() const { return ok(); }
};

// Creates the target's directory if needed. A target that is not a regular file fails as
// notRegularFile, a link of another user on the way as linkNotOwned, links that lead elsewhere
// by the end of the save as replaced.
SaveResult saveFileAtomically(const QString& path, QByteArrayView bytes);

} // namespace core
