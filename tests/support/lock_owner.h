// SPDX-License-Identifier: GPL-3.0-or-later
// Another program that holds a settings file's lock: a child process of the test, alive until
// end(), named in a lock file written as QLockFile writes its own (pid, program, host name).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The lock file's text naming a process of this program.
inline QByteArray lockTextFor(pid_t pid) {
    const QString program = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).fileName();
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

inline void writeLock(const QString& lockPath, const QByteArray& text) {
    QFile lock(lockPath);
    if (lock.open(QIODevice::WriteOnly)) lock.write(text);
}

class LockOwner {
public:
    explicit LockOwner(const QString& lockPath) : _pid(fork()) {
        if (_pid == 0) {
            pause(); // only async-signal-safe calls in the child of a threaded test
            _exit(0);
        }
        if (_pid > 0) writeLock(lockPath, lockTextFor(_pid));
    }
    ~LockOwner() { end(); }
    LockOwner(const LockOwner&) = delete;
    LockOwner& operator=(const LockOwner&) = delete;

    bool started() const { return _pid > 0; }
    // The owner is gone; its lock file stays, naming a process that is not running.
    void end() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid;
};

// A process id that is not running: that of a child that has ended.
inline pid_t endedProcess() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return pid;
}
