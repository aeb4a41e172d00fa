// SPDX-License-Identifier: GPL-3.0-or-later
// The display options and their settings file.
#pragma once

#include <QString>
#include <array>

struct Program;

// The options that the settings file keeps, in its section [Options].
// The teaching views, from isPotentialShown on, are off by default and, as Show Readout, written
// only when toggled.
struct Options {
    bool colors = true;             // UseColors
    bool isBackgroundWhite = false; // WhiteBackground
    bool isLineThick = false;       // ThickLine
    bool isReadoutShown = false;    // ShowReadout
    bool isPotentialShown = false;  // PotentialBackground: the background coloured by potential
    bool isInProportion = false;    // LinesInProportion: field lines in proportion to |q|
    bool isLineArrowed = false;     // ArrowsOnFieldLines: an arrowhead on each field line
    bool isNullPointShown = false;  // ShowNullPoints: a cross where the field is zero
};

enum class OptionId {
    UseColors,
    WhiteBackground,
    ThickLine,
    ShowReadout,
    PotentialBackground,
    LinesInProportion,
    ArrowsOnFieldLines,
    ShowNullPoints
};
inline constexpr std::size_t optionCount = 8;

// The settings file, and which options it does not hold as they stand yet.
struct SettingsFile {
    enum class Saved { Yes, Pending };
    QString path; // empty: no folder for it was found
    std::array<Saved, optionCount> saved{};
    // A failed save has been told in this run (only the first one is).
    int iniSaveFailureTold = 0;
};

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
