// SPDX-License-Identifier: GPL-3.0-or-later
// The field at every probe, computed on every core.
#pragma once

struct Program;

// The field of all charges at every probe: E = sum k q (P - c) / |P - c|^3, each charge's factor
// bounded above by core::maxFactor.
void recomputeField(Program& program);
