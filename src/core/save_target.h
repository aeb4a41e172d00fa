// SPDX-License-Identifier: GPL-3.0-or-later
// Where a save's bytes go. A link is followed only when it belongs to the user who runs the
// program, each link of a chain of links alike, as Linux's fs.protected_symlinks follows links in
// folders that others can write: a link that someone else planted redirects nothing.
#pragma once

#include "core/safe_save.h"

#include <QString>
#include <optional>
#include <sys/types.h>

namespace core {

struct SaveTarget {
    SaveFault fault = {};
    QString path = {}; // the regular file, or the free place, the bytes go to
};

// The path itself when nothing stands there or a regular file does; through a chain of the user's
// own links, the regular file at its end. A link of another user is refused as linkNotOwned; a
// FIFO, a device, a socket, a folder or a link that leads nowhere as notRegularFile. Links among
// the folders of a path are the system's to follow.
SaveTarget saveTargetOf(const QString& path);

} // namespace core
