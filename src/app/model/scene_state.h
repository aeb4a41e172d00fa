// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as data (core::Scene), for the history of edits and the lesson files, and the edits
// that put a scene, or one charge of it, back.
#pragma once

#include "core/lesson.h"

#include <cstddef>

class Charge;
struct Program;

core::SceneCharge stateOf(const Charge& charge);

// The charges in order, the field grid and its size, and the probes after the grid: those placed
// by hand.
core::Scene currentScene(const Program& program);

// Makes the scene this one in one go: the charges, and the probes with the grid, are built anew
// where they differ. Marks the scene for recomputing.
void applyScene(const core::Scene& scene, Program& program);

// Places a probe at (x, y).
void newProbe(double x, double y, Program& program);

// Replaces every probe vector by the field grid of gridWidth x gridWidth probes over the world:
// column by column from the left, each column bottom to top, edges included.
void buildFieldGrid(Program& program);

// Image > Clear Field: deletes every probe vector.
void doClearField(Program& program);
// Image > Clear Field & Charges: deletes every charge, then every probe vector.
void doClearFieldAndCharges(Program& program);

// A new charge at `index`; and the charge at `index` deleted.
void insertCharge(std::size_t index, const core::SceneCharge& charge, Program& program);
void deleteCharge(std::size_t index, Program& program);
