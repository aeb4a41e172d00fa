// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary files of a save that was killed. Where the file system has no unnamed temporary
// files, QSaveFile writes a named one beside the file, "<name>.XXXXXX" (six random letters, as
// QTemporaryFile names them), and renames it at the end; a killed save leaves it behind.
#pragma once

#include <QString>
#include <chrono>

namespace core {

// Removes the leftovers of saves of `path`: regular files beside it (no links, no folders) whose
// name is the file's own, a dot and six letters of both cases, older than `minAge`. A younger one
// may belong to a save that is running.
void removeLeftoverSaves(const QString& path, std::chrono::seconds minAge);

} // namespace core
