// SPDX-License-Identifier: GPL-3.0-or-later
// The threads of one pass of the main loop: the calling thread and one worker of TBB, each kept
// on a processor of its own while the pass runs.
//
// Why two, and why kept in place (bench/bench_drag.cpp, BM_Drag):
// - A worker that has slept through a pause of the drag is woken onto the processor the main
//   thread runs on, and the two take turns there until the scheduler moves one of them, so a
//   pass after a pause took twice as long as one right after the last. Placed apart, they run
//   side by side at once.
// - Idle workers look for work for a while before they sleep. On a machine of many processors a
//   pass of a few milliseconds kept all of them busy so, several times its own time in CPU; two
//   threads spend at most twice the pass's time, and meet the pass's figure on two processors.
// The long commands (field lines, equipotentials) use every processor, outside this, in an arena
// of their own (runOnEveryProcessor).
#pragma once

#include <functional>

namespace core {

// Runs `pass` with the pass's threads; its parallel loops (core::parallelFor) use them.
void runPass(const std::function<void()>& pass);

// Runs `work` in the one arena of every processor, which lasts as long as the process: its
// parallel loops have TBB's workers at once, from whatever thread it is called. A thread started
// for a long command would otherwise loop in an arena made for it alone, which the workers
// joined late or not at all (BM_Equipotentials/full ran at one thread's speed on two cores).
void runOnEveryProcessor(const std::function<void()>& work);

} // namespace core
