// SPDX-License-Identifier: GPL-3.0-or-later
// Every display option in one table: its key in the settings file, its member of Options, its
// menu item, whether the first start writes it, and what its toggle changes. The settings file,
// the menu's items and marks, the command table and the toggles all come from it: a new option is
// a member of Options, a named menu id and a row here, then its drawing.
#pragma once

#include "app/commands/menu_ids.h"
#include "app/model/options.h"

#include <QtGlobal>
#include <array>

// The places of the menus where option items go (res/menu/menu.json names them), each in
// the table's order.
enum class OptionPlace { Drawing, TeachingViews };
// Whether the first start, finding no settings file, writes the option's default, or the file
// gets it only when it is toggled.
enum class AtFirstStart { Written, OnlyWhenToggled };
// What a toggle changes: the field is recomputed and redrawn, the scene only redrawn, only the
// readout shown or hidden, or nothing before the next Show Field Lines or Show Equipotentials.
// Only the readout's may change while long work runs: the others would change what it draws.
enum class OptionEffect { Recompute, Redraw, Readout, NextFieldLines, NextEquipotentials };

struct OptionRow {
    const char* key; // in the section [Options]
    OptionFlag flag;
    MenuId item;
    const char* text; // the item's, translated in the context "Menu"
    OptionPlace place;
    AtFirstStart firstStart;
    OptionEffect effect;
};

// In the order the settings file is written in.
inline constexpr std::array optionRows{
    OptionRow{"UseColors", &Options::colors, MenuId::useColors,
              QT_TRANSLATE_NOOP("Menu", "Use &Colors"), OptionPlace::Drawing, AtFirstStart::Written,
              OptionEffect::Recompute},
    OptionRow{"WhiteBackground", &Options::isBackgroundWhite, MenuId::whiteBackground,
              QT_TRANSLATE_NOOP("Menu", "&White Background"), OptionPlace::Drawing,
              AtFirstStart::Written, OptionEffect::Redraw},
    OptionRow{"ThickLine", &Options::isLineThick, MenuId::thickFieldLines,
              QT_TRANSLATE_NOOP("Menu", "&Thick Field Lines"), OptionPlace::Drawing,
              AtFirstStart::Written, OptionEffect::Redraw},
    OptionRow{"ShowReadout", &Options::isReadoutShown, MenuId::showReadout,
              QT_TRANSLATE_NOOP("Menu", "Show &Readout"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::Readout},
    OptionRow{"PotentialBackground", &Options::isPotentialShown, MenuId::potentialBackground,
              QT_TRANSLATE_NOOP("Menu", "&Potential Background"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::Recompute},
    OptionRow{"LinesInProportion", &Options::isInProportion, MenuId::linesInProportion,
              QT_TRANSLATE_NOOP("Menu", "Lines in Pr&oportion to Charge"), OptionPlace::Drawing,
              AtFirstStart::OnlyWhenToggled, OptionEffect::NextFieldLines},
    OptionRow{"ArrowsOnFieldLines", &Options::isLineArrowed, MenuId::arrowsOnFieldLines,
              QT_TRANSLATE_NOOP("Menu", "&Arrows on Field Lines"), OptionPlace::Drawing,
              AtFirstStart::OnlyWhenToggled, OptionEffect::NextFieldLines},
    OptionRow{"ShowNullPoints", &Options::isNullPointShown, MenuId::showNullPoints,
              QT_TRANSLATE_NOOP("Menu", "Show &Null Points"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::Recompute},
    OptionRow{"LabelEquipotentials", &Options::isEquipotentialLabelled, MenuId::labelEquipotentials,
              QT_TRANSLATE_NOOP("Menu", "Label &Equipotentials"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::NextEquipotentials},
    OptionRow{"ProjectorColors", &Options::isForProjector, MenuId::projectorColors,
              QT_TRANSLATE_NOOP("Menu", "Projector &Colors"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::Redraw},
    OptionRow{"ShowChargeSigns", &Options::isChargeSignShown, MenuId::showChargeSigns,
              QT_TRANSLATE_NOOP("Menu", "Show Charge &Signs"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::Redraw},
    OptionRow{"ShowChargeAmounts", &Options::isAmountShown, MenuId::showChargeAmounts,
              QT_TRANSLATE_NOOP("Menu", "Show Charge &Amounts"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::Redraw},
    OptionRow{"ArrowsShowDirectionOnly", &Options::isArrowDirectionOnly,
              MenuId::arrowsShowDirectionOnly,
              QT_TRANSLATE_NOOP("Menu", "Arrows Show &Direction Only"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::Redraw},
    OptionRow{"ExactFieldLines", &Options::isLineExact, MenuId::exactFieldLines,
              QT_TRANSLATE_NOOP("Menu", "E&xact Field Lines"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::NextFieldLines},
    OptionRow{"LiveLines", &Options::isLiveLines, MenuId::liveLines,
              QT_TRANSLATE_NOOP("Menu", "&Live Lines"), OptionPlace::TeachingViews,
              AtFirstStart::OnlyWhenToggled, OptionEffect::Recompute},
};
inline constexpr std::size_t optionCount = optionRows.size();
