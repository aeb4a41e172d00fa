// SPDX-License-Identifier: GPL-3.0-or-later
// The display options' commands, menu items and settings file, all from the option table.
#pragma once

#include "app/commands/option_table.h"

#include <cstddef>

class CPMenu;
class CPMenuBase;
struct Program;

enum class MissingSettings { WriteDefaults, Leave };
// Reads every option of the table; when the file is missing, writes the defaults of those the
// first start writes, unless told to leave it. Removes what killed saves of the file left beside
// it.
void getIniOptions(Program& program, MissingSettings missing = MissingSettings::WriteDefaults);
// Writes every option whose change or default is not in the file yet, as it stands now. An
// option that could not be written stays pending for the next save: the next toggle's, or the
// one at exit. A file only read (SettingsUse::ReadOnly) is left as it is.
void savePendingOptions(Program& program);

// Adds the options' items at their places of the menu, and makes the display modes a radio pair.
void addOptionItems(CPMenu& menu);
// Marks every option's item as the option stands, and the display mode's.
void showOptionMarks(const Program& program, CPMenuBase& menu);

// Flips the option, its mark and its value in the settings file, and applies its effect.
void toggleOption(Program& program, const OptionRow& row);
void toggleOption(Program& program, OptionFlag flag);
// The command of the table's row.
template <std::size_t row> void toggleOptionRow(Program& program) {
    toggleOption(program, optionRows[row]);
}

void doFieldAsVector(Program& program);
void doFieldAsGrain(Program& program);

// The toggles under their commands' names, for the tests that run a command by its name; a new
// option needs none.
inline void doUseColors(Program& program) {
    toggleOption(program, &Options::colors);
}
inline void doBackgroundWhite(Program& program) {
    toggleOption(program, &Options::isBackgroundWhite);
}
inline void doLineThick(Program& program) {
    toggleOption(program, &Options::isLineThick);
}
inline void doShowReadout(Program& program) {
    toggleOption(program, &Options::isReadoutShown);
}
inline void doPotentialBackground(Program& program) {
    toggleOption(program, &Options::isPotentialShown);
}
inline void doLinesInProportion(Program& program) {
    toggleOption(program, &Options::isInProportion);
}
inline void doArrowsOnFieldLines(Program& program) {
    toggleOption(program, &Options::isLineArrowed);
}
inline void doShowNullPoints(Program& program) {
    toggleOption(program, &Options::isNullPointShown);
}
inline void doLiveLines(Program& program) {
    toggleOption(program, &Options::isLiveLines);
}
