// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save_target.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// As many links as the system follows in one path before it gives up (ELOOP).
constexpr int maxLinks = 40;

SaveTarget refused(SaveFault::Kind kind, const QString& link = {}) {
    return {.fault = {.kind = kind, .link = link}};
}

SaveTarget failedWith(int error) {
    return {.fault = {.kind = SaveFault::Kind::failed,
                      .reason = QString::fromLocal8Bit(std::strerror(error))}};
}

// The place a link leads to, taken from the link's folder when it is relative; not cleaned, so
// that ".." after a linked folder means what the system makes of it.
std::optional<QString> linkTarget(const QString& link) {
    const QByteArray native = QFile::encodeName(link);
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(native.constData(), target.data(), std::size_t(PATH_MAX));
    if (length <= 0 || length >= PATH_MAX) return std::nullopt;
    target.truncate(length);
    const QString to = QFile::decodeName(target);
    if (to.startsWith(QLatin1Char('/'))) return to;
    return link.left(link.lastIndexOf(QLatin1Char('/')) + 1) + to;
}

} // namespace

SaveTarget saveTargetOf(const QString& path) {
    QString place = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links <= maxLinks; ++links) {
        struct stat info {};
        if (::lstat(QFile::encodeName(place).constData(), &info) != 0) {
            if (links > 0) return refused(SaveFault::Kind::notRegularFile); // leads nowhere
            if (errno == ENOENT) return {.path = place};
            return failedWith(errno);
        }
        if (S_ISREG(info.st_mode)) return {.path = place};
        if (!S_ISLNK(info.st_mode)) return refused(SaveFault::Kind::notRegularFile);
        if (info.st_uid != ::geteuid()) return refused(SaveFault::Kind::linkNotOwned, place);
        const std::optional<QString> next = linkTarget(place);
        if (!next) return refused(SaveFault::Kind::notRegularFile);
        place = *next;
    }
    return refused(SaveFault::Kind::notRegularFile); // a loop, or a chain too long to follow
}

} // namespace core
