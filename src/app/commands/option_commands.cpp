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

// Where the menu resource puts an option's item.
QString placeName(OptionPlace place) {
    switch (place) {
    case OptionPlace::Drawing:
        return QStringLiteral("drawingOptions");
    case OptionPlace::TeachingViews:
        return QStringLiteral("teachingViews");
    }
    return {};
}

const OptionRow& rowOf(OptionFlag flag) {
    const auto* row = std::find_if(optionRows.begin(), optionRows.end(),
                                   [flag](const OptionRow& r) { return r.flag == flag; });
    if (row == optionRows.end())
        CP::fatalError(QStringLiteral("toggleOption()"),
                       QStringLiteral("An option without a row."));
    return *row;
}

bool isPending(const SettingsFile& file, OptionFlag flag) {
    return std::find(file.pending.begin(), file.pending.end(), flag) != file.pending.end();
}

void markPending(SettingsFile& file, OptionFlag flag) {
    if (!isPending(file, flag)) file.pending.push_back(flag);
}

void showMark(CPMenuBase& menu, const OptionRow& row, bool on) {
    menu.setMenuItemState(row.item, on ? CPMenuBase::checked : CPMenuBase::unchecked);
}

// The current mode's item is checked and grayed: choosing it would change nothing.
void showDisplayMode(CPMenuBase& menu, Modus modus) {
    const bool arrows = modus == Modus::vector;
    menu.setMenuItemState(arrows ? MenuId::fieldAsVectors : MenuId::fieldAsGrains,
                          CPMenuBase::checked);
    menu.setMenuItemState(MenuId::fieldAsVectors,
                          arrows ? CPMenuBase::grayed : CPMenuBase::enabled);
    menu.setMenuItemState(MenuId::fieldAsGrains, arrows ? CPMenuBase::enabled : CPMenuBase::grayed);
}

void applyEffect(Program& program, OptionEffect effect) {
    switch (effect) {
    case OptionEffect::Recompute:
        return program.markForRecompute();
    case OptionEffect::Redraw:
        // Projector Colors also sizes the readout's letters. Live lines are drawn by the pass:
        // it redraws the scene under them.
        if (linesAreLive(program))
            program.markForRecompute();
        else
            redrawScene(program);
        return applyReadout(program);
    case OptionEffect::Readout:
        return applyReadout(program);
    case OptionEffect::NextFieldLines:
    case OptionEffect::NextEquipotentials:
        if (linesAreLive(program)) program.markForRecompute();
        return;
    }
}

struct OptionsFile {
    Q_DECLARE_TR_FUNCTIONS(OptionsFile)
};

// The first failed save of a run is told, naming the file and the reason; the option applies
// all the same, and later failures say nothing more.
void tellOnce(SettingsFile& file, const QString& text) {
    if (file.iniSaveFailureTold) return;
    file.iniSaveFailureTold = true;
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

// The options the first start writes, at their defaults, to be written unless only read.
void takeDefaults(Program& program, MissingSettings missing) {
    const Options defaults;
    for (const OptionRow& row : optionRows) {
        if (row.firstStart != AtFirstStart::Written) continue;
        program.options.*row.flag = defaults.*row.flag;
        if (missing == MissingSettings::WriteDefaults) markPending(program.settings, row.flag);
    }
}

} // namespace

void savePendingOptions(Program& program) {
    SettingsFile& file = program.settings;
    if (file.pending.empty() || file.use == SettingsUse::ReadOnly) return;
    if (file.path.isEmpty()) return tellNoFolder(file);
    core::PrivateIniSection options = core::privateIniSection(file.path, section);
    for (const OptionRow& row : optionRows) {
        if (!isPending(file, row.flag)) continue;
        // The first failure ends the save: the next option would only wait for the same lock.
        if (options.setValue(row.key, program.options.*row.flag ? "true" : "false") == 0)
            return tellFailedSave(file, faultText(options.lastError()));
        std::erase(file.pending, row.flag);
    }
}

void getIniOptions(Program& program, MissingSettings missing) {
    SettingsFile& file = program.settings;
    file.pending.clear();
    const bool writes = missing == MissingSettings::WriteDefaults;
    if (writes && !file.path.isEmpty()) core::removeLeftoverSaves(file.path, leftoverAge);
    if (!QFileInfo(file.path).isFile()) {
        takeDefaults(program, missing);
        savePendingOptions(program);
    }
    // An empty value counts as missing.
    for (const OptionRow& row : optionRows)
        if (const auto value = core::privateIniValue(file.path, section, row.key);
            value && !value->empty())
            program.options.*row.flag = readsTrue(*value);
}

void addOptionItems(CPMenu& menu) {
    for (const OptionRow& row : optionRows)
        menu.addMenuItem(placeName(row.place), row.item, row.text);
    menu.makeRadioGroup({MenuId::fieldAsVectors, MenuId::fieldAsGrains});
}

void showOptionMarks(const Program& program, CPMenuBase& menu) {
    for (const OptionRow& row : optionRows)
        showMark(menu, row, program.options.*row.flag);
    showDisplayMode(menu, program.modus);
}

void toggleOption(Program& program, const OptionRow& row) {
    bool& flag = program.options.*row.flag;
    flag = !flag;
    if (CPWindow* window = program.window()) showMark(*window->menu(), row, flag);
    markPending(program.settings, row.flag);
    savePendingOptions(program);
    applyEffect(program, row.effect);
}

void toggleOption(Program& program, OptionFlag flag) {
    toggleOption(program, rowOf(flag));
}

void doFieldAsVector(Program& program) {
    if (program.modus != Modus::grain) return;
    program.modus = Modus::vector;
    if (CPWindow* window = program.window()) showDisplayMode(*window->menu(), program.modus);
    program.markForRecompute();
}

void doFieldAsGrain(Program& program) {
    if (program.modus != Modus::vector) return;
    program.modus = Modus::grain;
    if (CPWindow* window = program.window()) showDisplayMode(*window->menu(), program.modus);
    program.markForRecompute();
}
