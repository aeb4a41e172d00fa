// SPDX-License-Identifier: GPL-3.0-or-later
// The display options' commands and their settings file.
#pragma once

#include "app/model/options.h"

struct Program;

enum class MissingSettings { WriteDefaults, Leave };
// Reads Use Colors, White Background and Thick Field Lines, and Show Readout; writes the defaults
// of the first three when the file is missing, unless told to leave it. Show Readout is written
// only when it is toggled. Removes what killed saves of the file left beside it.
void getIniOptions(Program& program, MissingSettings missing = MissingSettings::WriteDefaults);
// Writes every option whose change or default is not in the file yet, as it stands now. An
// option that could not be written stays pending for the next save: the next toggle's, or the
// one at exit.
void savePendingOptions(Program& program);

void doUseColors(Program& program);
void doBackgroundWhite(Program& program);
void doLineThick(Program& program);
void doFieldAsVector(Program& program);
void doFieldAsGrain(Program& program);
void doShowReadout(Program& program);
void doPotentialBackground(Program& program);
void doLinesInProportion(Program& program);
void doArrowsOnFieldLines(Program& program);
void doShowNullPoints(Program& program);
