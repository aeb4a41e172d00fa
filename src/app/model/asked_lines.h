// SPDX-License-Identifier: GPL-3.0-or-later
// What Show Field Lines and Show Equipotentials were last asked for, from the moment each command
// drew what its dialog was given: Live Lines traces them again in every pass after a change, and
// a lesson keeps them. Clear Field and Clear Field & Charges drop them; a command run again
// replaces its own, unless it is cancelled.
#pragma once

#include <optional>
#include <variant>
#include <vector>

struct FieldLinesAsked {
    int perCharge = 0;
    bool operator==(const FieldLinesAsked&) const = default;
};

// A scan of single pixels, or the preview's cells.
enum class ScanDetail { Full, Preview };
struct EquipotentialsAsked {
    double highest = 0, difference = 0;
    ScanDetail detail = ScanDetail::Full;
    bool operator==(const EquipotentialsAsked&) const = default;
};

using LinesAsked = std::variant<FieldLinesAsked, EquipotentialsAsked>;

// When the pass draws the asked lines besides Live Lines: a lesson opened with them draws them
// once.
enum class DrawAsked { WithLiveLines, OnceMore };

struct AskedLines {
    // In the order their commands last drew them; at most one of each command.
    std::vector<LinesAsked> inOrder;
    DrawAsked next = DrawAsked::WithLiveLines;
    // The last pass drew the equipotentials in the preview's cells while a charge was dragged.
    bool drawnCoarse = false;
    // The last pass found the retrace too long for Live Lines and drew none.
    bool tooLong = false;
};

// Keeps what the command was asked, last in order, in place of what it was asked before.
void keepAsked(AskedLines& asked, const LinesAsked& request);
// What the command of this kind was last asked, if anything.
template <class Asked> std::optional<Asked> lastAsked(const AskedLines& asked) {
    for (const LinesAsked& a : asked.inOrder)
        if (const auto* found = std::get_if<Asked>(&a)) return *found;
    return std::nullopt;
}
