// SPDX-License-Identifier: GPL-3.0-or-later
// A small tmpfs of a test's own, mounted on a temporary folder and filled up on request: a real
// full disk. Mounting needs the right to (root in its own mount namespace); where it is not
// given, mounted() is false and the test skips.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <sys/mount.h>

class SmallTmpfs {
public:
    SmallTmpfs() {
        const QByteArray where = QFile::encodeName(_dir.path());
        _mounted = _dir.isValid() && mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallTmpfs() {
        if (_mounted) umount(QFile::encodeName(_dir.path()).constData());
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return _mounted; }
    QString path(const char* name) const { return _dir.filePath(QString::fromUtf8(name)); }
    // Writes a filler file until the disk takes no more.
    void fillUp() const {
        QFile filler(path("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    QTemporaryDir _dir;
    bool _mounted = false;
};
