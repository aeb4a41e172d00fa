// SPDX-License-Identifier: GPL-3.0-or-later
// The display options, and what the settings file holds of them.
#pragma once

#include <QString>
#include <vector>

// The options that the settings file keeps, in its section [Options], at their defaults. Each
// has one row in app/commands/option_table.h: its key, menu item and effect.
struct Options {
    bool colors = true;                // UseColors
    bool isBackgroundWhite = false;    // WhiteBackground
    bool isLineThick = false;          // ThickLine
    bool isReadoutShown = false;       // ShowReadout
    bool isPotentialShown = false;     // PotentialBackground: the background coloured by potential
    bool isInProportion = false;       // LinesInProportion: field lines in proportion to |q|
    bool isLineArrowed = false;        // ArrowsOnFieldLines: an arrowhead on each field line
    bool isNullPointShown = false;     // ShowNullPoints: a ring where the field is zero
    bool isForProjector = false;       // ProjectorColors: stronger colours, wider pens, larger text
    bool isChargeSignShown = false;    // ShowChargeSigns: a "+" or "−" in each charge's disc
    bool isAmountShown = false;        // ShowChargeAmounts: each charge's amount beside its disc
    bool isArrowDirectionOnly = false; // ArrowsShowDirectionOnly: every arrow of one length
    bool isEquipotentialLabelled = false; // LabelEquipotentials: levels' values and phi = 0
    bool isLineExact = false;             // ExactFieldLines: field lines by an adaptive integrator
    bool isLiveLines = false; // LiveLines: the last lines traced again after every change
};

// An option, named by its member.
using OptionFlag = bool Options::*;

// Whether the options' changes are written: a picture drawn from the command line only reads them.
enum class SettingsUse { ReadAndWrite, ReadOnly };

// The settings file, and which options it does not hold as they stand yet.
struct SettingsFile {
    QString path; // empty: no folder for it was found
    SettingsUse use = SettingsUse::ReadAndWrite;
    // The options whose change or default is not in the file yet.
    std::vector<OptionFlag> pending;
    // A failed save has been told in this run (only the first one is).
    bool iniSaveFailureTold = false;
};
