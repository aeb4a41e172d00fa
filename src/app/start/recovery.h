// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery after a crash: a moment after the scene last changed, it is saved to a file of this
// program's own in the state folder (core/recovery_file.h), and a clean exit removes it. A start
// that finds the file of a program no longer running offers once to restore it.
#pragma once

#include <chrono>

struct Program;

// How long after the last change the scene is saved.
inline constexpr std::chrono::milliseconds recoveryDelay{2000};

// The scene shown now is the start's: no file for it. Offers the newest file left by a program
// that no longer runs: Restore shows its scene, as a change, and Discard removes it. Then takes a
// file of its own; without a state folder, or when the file cannot be locked, nothing is kept.
void startRecovery(Program& program);

// In every pass of the main loop: after a pass that recomputed (the scene may have changed), the
// save is put off until a moment later; once it is due, the scene is saved, or the file removed
// when the scene is the start's again.
enum class Recomputed { no, yes };
void recoveryPass(Program& program, Recomputed recomputed);

// A clean exit: the file and its lock are removed.
void endRecovery(Program& program);
