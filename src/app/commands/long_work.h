// SPDX-License-Identifier: GPL-3.0-or-later
// One long command's run (Show Field Lines, Show Equipotentials): the window frozen, the program
// busy, the progress dialog, the work on a thread of its own, Cancel and Exit, and what is put
// back when the work ends.
//
// The work runs on a worker thread (its parallel loops on every core) while the calling thread
// waits in an event loop of its own, as a modal dialog does: it repaints, shows the percentage,
// and takes Cancel, Escape and Exit, which reach the worker through a flag it reads between
// blocks. run returns when the worker has stopped, so the command goes on where it left off.
#pragma once

#include "app/commands/status.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>

struct Program;

enum class WorkOutcome { Completed, Cancelled };

// What the worker is given: a count it reports as it goes (lines traced, columns scanned), and
// the flag it reads between blocks.
class WorkProgress {
public:
    void report(int reached) { _reached.store(reached, std::memory_order_release); }
    bool isCancelled() const { return _cancelled.load(std::memory_order_relaxed); }

    // The count last reported, -1 before the first; what the worker did before it is seen too.
    int reached() const { return _reached.load(std::memory_order_acquire); }
    void cancel() { _cancelled.store(true, std::memory_order_relaxed); }

private:
    std::atomic<int> _reached{-1};
    std::atomic<bool> _cancelled{false};
};

class LongWork {
public:
    // The work: runs on the worker thread, checks isCancelled between blocks, and says whether
    // it got to the end.
    using Work = std::function<WorkOutcome(WorkProgress&)>;
    // The percentage shown for a reported count.
    using Percent = std::function<double(int reached)>;
    // Called on the calling thread with each newly reported count, to paint what is done.
    using Done = std::function<void(int reached)>;

    // Freezes the window (before the dialog appears, so it is not painted again for it), marks
    // the program busy and shows the progress dialog with `text` at 0 %.
    LongWork(Program& program, const QString& text);
    // The dialog closes and the window has the keyboard again; busy ends if it has not.
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // Events pending at the start are seen first, as the first percentage saw them; the work
    // starts unless they cancelled it. Cancelled: the scene is marked for the redraw that erases
    // the partial picture and ends the freeze, and busy ends.
    WorkOutcome run(const Work& work, const Percent& percent, const Done& done = {});

    // After a completed run: the charges on top, busy ended, the picture shown.
    void complete();

    // How often the calling thread looks at the reported count while the work runs.
    static constexpr int tickMs = 10;

private:
    // Cancel or Escape in the dialog, or Exit.
    bool stopAsked() const;
    void endBusy();

    Program& _program;
    std::optional<Status> _status;
    bool _busy = true;
};
