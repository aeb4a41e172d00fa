// SPDX-License-Identifier: GPL-3.0-or-later
// Sections of INI settings files, read and written the way the Windows private-profile
// functions do it (the format: core/ini_text.h).
//
// A write reads the file, changes the lines it is about and saves the file atomically, holding
// the lock file "<name>.lock" meanwhile, so that two programs saving at once lose no change. It
// waits at most 200 ms for a lock that another program holds; a lock left empty by a writer
// killed while making it is broken once it is a second old (core/abandoned_lock.h). A
// file that is not a regular file, could not be read whole or is larger than 1 MB reads as empty
// and is never rewritten.
#pragma once

#include "core/installation.h"
#include "core/safe_save.h"
#include "core/small_file.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Why a write, deletion or removal failed; the program words it (app/commands/fault_text.h). Made
// as core/small_file.h's faults.
struct IniFault {
    enum class Kind {
        none,
        badNameOrValue, // the line format cannot hold the name or the value
        noKeyNamed,     // no file, section or key is named
        noSectionNamed, // no file or section is named
        lockNotAFile,   // path: the lock file
        locked,         // another program is saving the file
        lockFailed,     // systemText: why the lock could not be taken
        unreadable,     // read: why the file could not be read
        notSaved,       // save: why the file was not saved, its folder not made included
    };
    Kind kind = Kind::none;
    QString path = {};
    QString systemText = {};
    FileFault read = {};
    SaveFault save = {};
    bool operator==(const IniFault&) const = default;
};

// One section of one private-profile file. All results follow the Windows functions: the number
// of characters read, or nonzero for a successful write.
class PrivateIniSection {
public:
    // A null or empty name leaves its field empty; every operation then fails.
    PrivateIniSection(const char* fileName, const char* sectionName);

    // Writes the key, creating the file, the section and the key as needed. A null value
    // deletes the key, a null valueName the section. Returns 0 on failure.
    int setValue(const char* valueName, const char* value);
    // Removes the key's line; a missing file, section or key is left as it is.
    int deleteValue(const char* valueName);
    // Removes the header and every line under it up to the next header.
    int deleteSection();
    // Why the last write, deletion or removal returned 0; none after one that succeeded.
    const IniFault& lastError() const { return _lastError; }

private:
    std::optional<std::string> _sectionName;
    std::optional<std::string> _fileName;
    IniFault _lastError;
};

// Where voltaris.ini lives. An installed program always uses userConfigDir (created by the first
// write), whoever runs it: root could write into the installation's folders, and every user
// would then read root's file. A portable program (a build folder or a copied one) keeps the
// file beside the executable when that directory is writable or the file already exists there,
// otherwise it too uses userConfigDir. An empty or relative exeDir (the executable could not be
// named) counts as unknown: never a path relative to the current directory. So does an empty or
// relative userConfigDir: where the file would go there, the result is empty (no file at all).
QString settingsFilePath(const QString& exeDir, const QString& userConfigDir,
                         Installation installation);
// The section of voltaris.ini that holds every setting.
inline constexpr std::string_view settingsSection = "Options";

// A key's value in a section of a private-profile file; none for a missing file, section or key.
std::optional<std::string> privateIniValue(const QString& path, std::string_view section,
                                           std::string_view key);
// PrivateIniSection for a file named as Qt names it.
PrivateIniSection privateIniSection(const QString& path, const std::string& section);

} // namespace core
