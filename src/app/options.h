// SPDX-License-Identifier: GPL-3.0-or-later
// The display options and their settings file.
#pragma once

class CPWindow;

enum class MissingSettings { WriteDefaults, Leave };
// Reads Use Colors, White Background and Thick Field Lines, and Show Readout; writes the defaults
// of the first three when the file is missing, unless told to leave it. Show Readout is written
// only when it is toggled. Removes what killed saves of the file left beside it.
void getIniOptions(MissingSettings missing = MissingSettings::WriteDefaults);
// Writes every option whose change or default is not in the file yet, as it stands now. An
// option that could not be written stays pending for the next save: the next toggle's, or the
// one at exit.
void savePendingOptions();

void doUseColors(CPWindow& window);
void doBackgroundWhite(CPWindow& window);
void doLineThick(CPWindow& window);
void doFieldAsVector(CPWindow& window);
void doFieldAsGrain(CPWindow& window);
void doShowReadout(CPWindow& window);
