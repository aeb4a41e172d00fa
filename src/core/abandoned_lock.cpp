// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/abandoned_lock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace core {

namespace {

struct LockLook {
    LockPlace place;
    std::chrono::milliseconds age{0};
};

// What is at the lock's place now, read without ever blocking on it.
LockLook lookAt(const QString& lockPath) {
    const QFileInfo info(lockPath);
    if (info.isSymLink() || (info.exists() && !info.isFile())) return {LockPlace::NotAFile};
    if (!info.exists()) return {LockPlace::Free};
    // A plain file: QLockFile reads it as it reads its own, pid first.
    qint64 pid = 0;
    if (QLockFile(lockPath).getLockInfo(&pid, nullptr, nullptr)) return {LockPlace::Named};
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    // A time in the future counts as far as one in the past, as QLockFile counts it.
    return {LockPlace::Unnamed, std::chrono::milliseconds(age < 0 ? -age : age)};
}

bool abandoned(const LockLook& look, std::chrono::milliseconds after) {
    return look.place == LockPlace::Unnamed && look.age > after;
}

} // namespace

LockPlace clearAbandonedLock(const QString& lockPath, std::chrono::milliseconds abandonedAfter) {
    const LockLook first = lookAt(lockPath);
    if (!abandoned(first, abandonedAfter)) return first.place;
    QLockFile removal(lockPath + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0)) return LockPlace::Unnamed; // another program is removing it
    // Looked at again under the removal lock: it may have been replaced meanwhile.
    const LockLook again = lookAt(lockPath);
    if (!abandoned(again, abandonedAfter)) return again.place;
    return QFile::remove(lockPath) ? LockPlace::Free : LockPlace::Unnamed;
}

} // namespace core
