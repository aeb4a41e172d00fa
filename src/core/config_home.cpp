// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/config_home.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace core {

namespace {

// A path from the root; not QDir::isAbsolutePath, which also takes ":name" for a resource.
bool isAbsoluteFolder(const QString& path) {
    return path.startsWith(QLatin1Char('/'));
}

// Bytes as a path, or empty when they do not survive the round trip through the encoding.
QString pathOfBytes(const QByteArray& bytes) {
    const QString path = QFile::decodeName(bytes);
    return QFile::encodeName(path) == bytes ? path : QString();
}

QString environmentPath(const char* name) {
    return pathOfBytes(qgetenv(name));
}

// The home folder of the real user in the password database; empty when it has no entry.
QString passwordDatabaseHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < std::size_t{1024} * 1024)
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found || !found->pw_dir) return {};
    return pathOfBytes(QByteArray(found->pw_dir));
}

// The XDG folder itself when absolute, else `below` in the home.
QString xdgFolder(const QString& xdgFolder, const ConfigSources& sources, const QString& below) {
    if (isAbsoluteFolder(xdgFolder)) return QDir::cleanPath(xdgFolder);
    const QString home = isAbsoluteFolder(sources.home)           ? sources.home
                         : isAbsoluteFolder(sources.passwordHome) ? sources.passwordHome
                                                                  : QString();
    return home.isEmpty() ? QString() : QDir::cleanPath(home + below);
}

} // namespace

QString configHome(const ConfigSources& sources) {
    return xdgFolder(sources.xdgConfigHome, sources, QStringLiteral("/.config"));
}

QString stateHome(const QString& xdgStateHome, const ConfigSources& sources) {
    return xdgFolder(xdgStateHome, sources, QStringLiteral("/.local/state"));
}

QString currentStateHome() {
    const QString xdgStateHome = environmentPath("XDG_STATE_HOME");
    ConfigSources sources{{}, environmentPath("HOME"), {}};
    if (!isAbsoluteFolder(xdgStateHome) && !isAbsoluteFolder(sources.home))
        sources.passwordHome = passwordDatabaseHome();
    return stateHome(xdgStateHome, sources);
}

ConfigSources currentConfigSources() {
    ConfigSources sources{environmentPath("XDG_CONFIG_HOME"), environmentPath("HOME"), {}};
    if (!isAbsoluteFolder(sources.xdgConfigHome) && !isAbsoluteFolder(sources.home))
        sources.passwordHome = passwordDatabaseHome();
    return sources;
}

} // namespace core
