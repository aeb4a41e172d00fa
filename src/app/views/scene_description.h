// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader tells of the canvas: its name, and a short account of the scene: the
// charges (the first few with amount and place), the field grid, the probes placed by hand, grains
// when probes are drawn so, what the long commands left on screen, the null points marked, each
// where it lies, and the world's edges. Every charge is a child of the canvas besides
// (scene_access.h).
#pragma once

#include <QString>

struct Program;

// The account of the scene in the current translation, its numbers as the readout writes them
// (up to six significant digits, in no locale).
QString sceneDescription(const Program& program);

// Gives the main window's canvas its name and the account of the scene as it stands.
void describeScene(Program& program);
