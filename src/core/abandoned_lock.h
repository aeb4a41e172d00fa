// SPDX-License-Identifier: GPL-3.0-or-later
// A lock file that a writer left behind when it was killed between creating it and writing its
// process id in it. QLockFile breaks a lock at once when the process it names is not running on
// this host, but an empty or unparsable one only after its stale time (30 s); meanwhile every
// save would wait and fail.
#pragma once

#include <QString>
#include <chrono>

namespace core {

enum class LockPlace {
    Free,     // no lock file, or an abandoned one just removed
    Named,    // a lock that names its owner: QLockFile judges it
    Unnamed,  // empty or unparsable and still there: young (its writer may be filling it), or
              // being removed by another program
    NotAFile, // something other than a plain file: QLockFile would block reading a FIFO there
};

// Removes an empty or unparsable lock file older than `abandonedAfter` and tells what is left at
// the lock's place. A lock that names its owner is never removed here. The removal is done under
// QLockFile's own "<lock>.rmlock", so that two programs do not remove each other's new lock.
LockPlace clearAbandonedLock(const QString& lockPath, std::chrono::milliseconds abandonedAfter);

} // namespace core
