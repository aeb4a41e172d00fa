// SPDX-License-Identifier: GPL-3.0-or-later
// The display options, and what the settings file holds of them.
#pragma once

#include <QString>
#include <array>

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
