// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/option_commands.h"

#include "app/commands/fault_text.h"
#include "app/commands/menu_ids.h"
#include "app/model/program.h"
#include "app/views/readout.h"
#include "app/views/scene.h"
#include "core/ini_file.h"
#include "core/ini_text.h"
#include "core/leftover_saves.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>

namespace {

const std::string section(core::settingsSection);
// A killed save's temporary file younger than this may still belong to a save that runs.
constexpr std::chrono::minutes leftoverAge{1};

// An option kept in the settings file: its key, its place in Options and its menu item.
struct StoredOption {
    OptionId id;
    const char* key;
    bool Options::*flag;
    MenuId item;
};

constexpr std::array<StoredOption, optionCount> stored{{
    {OptionId::UseColors, "UseColors", &Options::colors, useColors},
    {OptionId::WhiteBackground, "WhiteBackground", &Options::isBackgroundWhite, whiteBackground},
    {OptionId::ThickLine, "ThickLine", &Options::isLineThick, thickFieldLines},
    {OptionId::ShowReadout, "ShowReadout", &Options::isReadoutShown, showReadout},
    {OptionId::PotentialBackground, "PotentialBackground", &Options::isPotentialShown,
     potentialBackground},
    {OptionId::LinesInProportion, "LinesInProportion", &Options::isInProportion, linesInProportion},
    {OptionId::ArrowsOnFieldLines, "ArrowsOnFieldLines", &Options::isLineArrowed,
     arrowsOnFieldLines},
    {OptionId::ShowNullPoints, "ShowNullPoints", &Options::isNullPointShown, showNullPoints},
}};

const StoredOption& option(OptionId id) {
    return stored[std::size_t(id)];
}

SettingsFile::Saved& savedOf(SettingsFile& file, OptionId id) {
    return file.saved[std::size_t(id)];
}

struct OptionsFile {
    Q_DECLARE_TR_FUNCTIONS(OptionsFile)
};

// The first failed save of a run is told, naming the file and the reason; the option applies
// all the same, and later failures say nothing more.
void tellOnce(SettingsFile& file, const QString& text) {
    if (file.iniSaveFailureTold) return;
    file.iniSaveFailureTold = 1;
    CP::warning(text);
}

void tellFailedSave(SettingsFile& file, const QString& reason) {
    tellOnce(file, OptionsFile::tr("The options could not be saved in %1:\n%2\n\n"
                                   "They apply until Voltaris is closed.")
                       .arg(QDir::toNativeSeparators(file.path), reason));
}

// No folder for the settings file was found (core/config_home.h).
void tellNoFolder(SettingsFile& file) {
    tellOnce(file,
             OptionsFile::tr("The options cannot be saved: no folder for the settings file was "
                             "found (XDG_CONFIG_HOME, HOME and the password database name "
                             "none).\n\nThey apply until Voltaris is closed."));
}

// "true" in any case, spaces around it ignored; anything else is false.
bool readsTrue(std::string_view value) {
    const std::string_view v = core::ini::trimBlanks(value, core::ini::Blanks::SpacesOnly);
    return v.size() == 4 && std::equal(v.begin(), v.end(), "true", [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
           });
}

// Flips a persistent option: flag, check mark and settings file.
void toggle(Program& program, OptionId id) {
    bool& flag = program.options.*option(id).flag;
    flag = !flag;
    program.window()->menu()->setMenuItemState(option(id).item,
                                               flag ? CPMenuBase::checked : CPMenuBase::unchecked);
    savedOf(program.settings, id) = SettingsFile::Saved::Pending;
    savePendingOptions(program);
}

// The first three at their defaults, to be written unless only read.
void takeDefaults(Program& program, SettingsFile::Saved saved) {
    const Options defaults;
    for (OptionId id : {OptionId::UseColors, OptionId::WhiteBackground, OptionId::ThickLine}) {
        program.options.*option(id).flag = defaults.*option(id).flag;
        savedOf(program.settings, id) = saved;
    }
}

} // namespace

void savePendingOptions(Program& program) {
    SettingsFile& file = program.settings;
    const auto pending = [](SettingsFile::Saved s) { return s == SettingsFile::Saved::Pending; };
    if (std::none_of(file.saved.begin(), file.saved.end(), pending)) return;
    if (file.path.isEmpty()) return tellNoFolder(file);
    core::PrivateIniSection options = core::privateIniSection(file.path, section);
    for (const StoredOption& o : stored) {
        if (!pending(savedOf(file, o.id))) continue;
        // The first failure ends the save: the next option would only wait for the same lock.
        if (options.setValue(o.key, program.options.*o.flag ? "true" : "false") == 0)
            return tellFailedSave(file, faultText(options.lastError()));
        savedOf(file, o.id) = SettingsFile::Saved::Yes;
    }
}

void getIniOptions(Program& program, MissingSettings missing) {
    SettingsFile& file = program.settings;
    file.saved.fill(SettingsFile::Saved::Yes);
    const bool writes = missing == MissingSettings::WriteDefaults;
    if (writes && !file.path.isEmpty()) core::removeLeftoverSaves(file.path, leftoverAge);
    if (!QFileInfo(file.path).isFile()) {
        takeDefaults(program, writes ? SettingsFile::Saved::Pending : SettingsFile::Saved::Yes);
        savePendingOptions(program);
    }
    // An empty value counts as missing.
    for (const StoredOption& o : stored)
        if (const auto value = core::privateIniValue(file.path, section, o.key);
            value && !value->empty())
            program.options.*o.flag = readsTrue(*value);
}

void doUseColors(Program& program) {
    toggle(program, OptionId::UseColors);
    program.markForRecompute();
}

void doBackgroundWhite(Program& program) {
    toggle(program, OptionId::WhiteBackground);
    update(program);
}

void doLineThick(Program& program) {
    toggle(program, OptionId::ThickLine);
    update(program);
}

void doFieldAsVector(Program& program) {
    if (program.modus != grain) return;
    program.modus = vector;
    program.window()->menu()->setMenuItemState(fieldAsVectors, CPMenuBase::grayed);
    program.window()->menu()->setMenuItemState(fieldAsGrains, CPMenuBase::enabled);
    program.markForRecompute();
}

void doFieldAsGrain(Program& program) {
    if (program.modus != vector) return;
    program.modus = grain;
    program.window()->menu()->setMenuItemState(fieldAsVectors, CPMenuBase::enabled);
    program.window()->menu()->setMenuItemState(fieldAsGrains, CPMenuBase::grayed);
    program.markForRecompute();
}

void doShowReadout(Program& program) {
    toggle(program, OptionId::ShowReadout);
    applyReadout(program);
}

void doPotentialBackground(Program& program) {
    toggle(program, OptionId::PotentialBackground);
    program.markForRecompute();
}

// Both apply from the next Show Field Lines on.
void doLinesInProportion(Program& program) {
    toggle(program, OptionId::LinesInProportion);
}

void doArrowsOnFieldLines(Program& program) {
    toggle(program, OptionId::ArrowsOnFieldLines);
}

void doShowNullPoints(Program& program) {
    toggle(program, OptionId::ShowNullPoints);
    program.markForRecompute();
}
