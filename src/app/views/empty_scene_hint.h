// SPDX-License-Identifier: GPL-3.0-or-later
// The hint on an empty scene, in the middle of the canvas on the screen only: how to place a
// charge and a probe, and where help is.
#pragma once

#include <QString>

struct Program;

// The hint's text while the scene has no charge and no probe; empty otherwise.
QString emptySceneHint(const Program& program);
// Gives the view the hint of the scene now.
void showEmptySceneHint(Program& program);
