// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program writes a file: whole and atomically, or not at all.
//
// The bytes go to a temporary file beside the target (QSaveFile: unnamed where the file system
// allows, so that a killed save leaves nothing), written unbuffered, so a write that the disk
// refuses fails at once, then synced; it is renamed over the target only when every byte is on
// the disk, and on any error the target stays as it was. An existing file keeps its permissions;
// one that may not be written is not replaced.
//
// Only a regular file is replaced: a target that is a FIFO, a device, a socket, a folder or a link
// that leads nowhere is refused and left as it is. Through a link to a regular file the bytes go
// to that file, and the link stays, but only through links of the user who runs the program
// (core/save_target.h). QSaveFile is given the file the links lead to, and they are looked at
// again right after it opens and right before the rename: a link planted or turned meanwhile is
// refused, and the rename replaces a link at the file's place rather than follow it.
// QSaveFile still resolves links by itself inside open(), so a link swapped into the file's place
// and out again within that one call would redirect the save unseen. This narrow window is
// accepted because every written file goes through QSaveFile, and the swap must fit in that call.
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
// or a link in the file's place once the save has begun as replaced.
SaveResult saveFileAtomically(const QString& path, QByteArrayView bytes);

} // namespace core
