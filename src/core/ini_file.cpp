// SPDX-License-Identifier: GPL-3.0-or-later
// Private-profile (INI) files: reading, and read-modify-write under a lock.
//
// QSettings cannot stand in for the Windows functions: on Linux it matches names with case,
// rewrites the whole file, drops comments and unknown lines and re-quotes values. Here a write
// splices one line into the file's bytes (core/ini_text) and saves the result atomically;
// everything else, line endings and odd content included, stays byte for byte.
#include "core/ini_file.h"

#include "core/abandoned_lock.h"
#include "core/ini_text.h"
#include "core/safe_save.h"
#include "core/scene_limits.h"
#include "core/small_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

namespace core {

namespace {

using ini::trimBlanks;
using std::string_view;

// How long a write waits for another program that is saving the same file. A save takes
// milliseconds, and the window does not answer while it waits.
constexpr int lockWaitMs = 200;
// An empty or unparsable lock older than this was left by a writer killed while making it.
constexpr std::chrono::milliseconds abandonedLockAge{1000};

// Names and values that the line format can hold without changing the file's structure.
bool validSection(string_view s) {
    s = trimBlanks(s);
    return !s.empty() && s.find_first_of("]\r\n") == s.npos;
}

bool validKey(string_view k) {
    k = trimBlanks(k);
    return !k.empty() && k.front() != ';' && k.front() != '[' && k.find_first_of("=\r\n") == k.npos;
}

bool validValue(string_view v) {
    return v.find_first_of("\r\n") == v.npos;
}

using Section = std::optional<std::string>;

string_view viewOf(const QByteArray& bytes) {
    return string_view(bytes.constData(), size_t(bytes.size()));
}

// A write's integer result, and the reason when it is 0.
struct Outcome {
    int result = 0;
    IniFault fault = {};
};

using Kind = IniFault::Kind;

Outcome failed(IniFault why) {
    return {0, std::move(why)};
}

int report(const Outcome& outcome, IniFault& lastError) {
    lastError = outcome.fault;
    return outcome.result;
}

Outcome lockFailure(const QLockFile& lock, int error) {
    if (lock.error() == QLockFile::LockFailedError) return failed({.kind = Kind::locked});
    // QLockFile tells no reason of its own; errno is still that of its failed call.
    return failed({.kind = Kind::lockFailed,
                   .systemText = QString::fromLocal8Bit(std::strerror(error ? error : EACCES))});
}

enum class IfMissing { Create, LeaveAlone };

// Reads the file, edits its bytes and saves the result, holding the file's lock throughout so
// that two programs saving at once do not lose a change. An edit that gives nullopt changes
// nothing. A file that could not be read whole is never written back.
template <class Edit> Outcome rewrite(const QString& path, IfMissing missing, Edit edit) {
    const QString dir = QFileInfo(path).absolutePath();
    if (!QFileInfo(dir).isDir()) {
        if (missing == IfMissing::LeaveAlone) return {1, {}};
        if (!QDir().mkpath(dir))
            return failed({.kind = Kind::notSaved,
                           .save = {.kind = SaveFault::Kind::folderNotMade, .folder = dir}});
    }
    const QString lockPath = path + QStringLiteral(".lock");
    if (clearAbandonedLock(lockPath, abandonedLockAge) == LockPlace::NotAFile)
        return failed({.kind = Kind::lockNotAFile, .path = lockPath});
    QLockFile lock(lockPath);
    errno = 0;
    if (!lock.tryLock(lockWaitMs)) return lockFailure(lock, errno);
    const FileRead file = readSmallFile(path, maxSettingsBytes);
    if (file.state == FileState::Unreadable)
        return failed({.kind = Kind::unreadable, .read = file.fault});
    if (file.state == FileState::Missing && missing == IfMissing::LeaveAlone) return {1, {}};
    const std::optional<std::string> edited = edit(viewOf(file.bytes));
    if (!edited || (file.state == FileState::Read && *edited == viewOf(file.bytes))) return {1, {}};
    const SaveResult saved =
        saveFileAtomically(path, QByteArrayView(edited->data(), qsizetype(edited->size())));
    if (!saved) return failed({.kind = Kind::notSaved, .save = saved.fault});
    return {1, {}};
}

Outcome writeEntry(const QString& path, const Section& section, const char* key,
                   const char* value) {
    if (path.isEmpty() || !section || !key || !value || !validSection(*section) || !validKey(key) ||
        !validValue(value))
        return failed({.kind = Kind::badNameOrValue});
    return rewrite(path, IfMissing::Create, [&](string_view text) {
        return std::optional(ini::withValue(text, trimBlanks(*section), trimBlanks(key), value));
    });
}

Outcome removeEntry(const QString& path, const Section& section, const char* key) {
    if (path.isEmpty() || !section || !key || trimBlanks(key).empty())
        return failed({.kind = Kind::noKeyNamed});
    return rewrite(path, IfMissing::LeaveAlone, [&](string_view text) {
        return ini::withoutEntry(text, trimBlanks(*section), trimBlanks(key));
    });
}

Outcome removeSection(const QString& path, const Section& section) {
    if (path.isEmpty() || !section) return failed({.kind = Kind::noSectionNamed});
    return rewrite(path, IfMissing::LeaveAlone, [&](string_view text) {
        return ini::withoutSection(text, trimBlanks(*section));
    });
}

Section copyName(const char* name) {
    if (!name || !*name) return std::nullopt;
    return std::string(name);
}

QString pathOf(const std::optional<std::string>& fileName) {
    return fileName ? QFile::decodeName(QByteArray::fromStdString(*fileName)) : QString();
}

} // namespace

PrivateIniSection::PrivateIniSection(const char* fileName, const char* sectionName)
    : _sectionName(copyName(sectionName)), _fileName(copyName(fileName)) {}

int PrivateIniSection::setValue(const char* valueName, const char* value) {
    if (!valueName) return deleteSection();
    if (!value) return deleteValue(valueName);
    return report(writeEntry(pathOf(_fileName), _sectionName, valueName, value), _lastError);
}

int PrivateIniSection::deleteValue(const char* valueName) {
    return report(removeEntry(pathOf(_fileName), _sectionName, valueName), _lastError);
}

int PrivateIniSection::deleteSection() {
    return report(removeSection(pathOf(_fileName), _sectionName), _lastError);
}

QString settingsFilePath(const QString& exeDir, const QString& userConfigDir,
                         Installation installation) {
    const QString name = QStringLiteral("voltaris.ini");
    QString inConfig = userConfigDir.isEmpty() || QDir::isRelativePath(userConfigDir)
                           ? QString()
                           : QDir(userConfigDir).filePath(name);
    if (installation == Installation::Installed || exeDir.isEmpty() || QDir::isRelativePath(exeDir))
        return inConfig;
    QString besideExe = QDir(exeDir).filePath(name);
    const QFileInfo dir(exeDir);
    if (QFileInfo::exists(besideExe) || (dir.isDir() && dir.isWritable())) return besideExe;
    return inConfig;
}

std::optional<std::string> privateIniValue(const QString& path, std::string_view section,
                                           std::string_view key) {
    if (path.isEmpty()) return std::nullopt;
    const FileRead file = readSmallFile(path, maxSettingsBytes);
    if (file.state != FileState::Read) return std::nullopt;
    return ini::valueOf(viewOf(file.bytes), trimBlanks(section), trimBlanks(key));
}

PrivateIniSection privateIniSection(const QString& path, const std::string& section) {
    const QByteArray name = QFile::encodeName(path);
    return PrivateIniSection(name.constData(), section.c_str());
}

} // namespace core
