// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include "app/color.h"
#include "app/fault_text.h"
#include "app/globals.h"
#include "app/menu_ids.h"
#include "app/readout.h"
#include "app/scene.h"
#include "core/ini_file.h"
#include "core/leftover_saves.h"
#include "platform/cp.h"
#include "platform/cpmenu.h"
#include "platform/cpwindow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <chrono>
#include <strings.h>

namespace {

constexpr const char* section = "Options";
constexpr int valueBufferSize = 64;
// A killed save's temporary file younger than this may still belong to a save that runs.
constexpr std::chrono::minutes leftoverAge{1};

enum class Saved { Yes, Pending };

// An option kept in the settings file, and whether the file holds its present state.
struct StoredOption {
    const char* key;
    int* flag;
    Saved saved;
};

// The options in the order of `stored`.
enum class Stored { UseColors, WhiteBackground, ThickLine, ShowReadout };

std::array<StoredOption, 4> stored{{{"UseColors", &colors, Saved::Yes},
                                    {"WhiteBackground", &isBackgroundWhite, Saved::Yes},
                                    {"ThickLine", &isLineThick, Saved::Yes},
                                    {"ShowReadout", &isReadoutShown, Saved::Yes}}};

StoredOption& option(Stored which) {
    return stored[size_t(which)];
}

QByteArray iniFile() {
    return QFile::encodeName(iniPath.str());
}

QString translated(const char* text) {
    return QCoreApplication::translate("Options", text);
}

// The first failed save of a run is told, naming the file and the reason; the option applies
// all the same, and later failures say nothing more.
void tellOnce(const QString& text) {
    if (iniSaveFailureTold) return;
    iniSaveFailureTold = 1;
    CP::warning(text);
}

void tellFailedSave(const QString& reason) {
    tellOnce(translated("The options could not be saved in %1:\n%2\n\n"
                        "They apply until Voltaris is closed.")
                 .arg(QDir::toNativeSeparators(iniPath.str()), reason));
}

// No folder for the settings file was found (core/config_home.h).
void tellNoFolder() {
    tellOnce(translated("The options cannot be saved: no folder for the settings file was "
                        "found (XDG_CONFIG_HOME, HOME and the password database name none).\n\n"
                        "They apply until Voltaris is closed."));
}

void readFlag(core::PrivateIniSection& options, const char* key, int& flag) {
    char buffer[valueBufferSize];
    if (options.queryValue(key, buffer, valueBufferSize) > 0)
        flag = strcasecmp(core::trim(buffer), "true") == 0 ? 1 : 0;
}

// Flips a persistent option: flag, check mark and settings file.
void toggle(CPWindow& window, Stored which, MenuId id) {
    int& flag = *option(which).flag;
    flag = !flag;
    window.menu()->setMenuItemState(id, flag ? CPMenuBase::checked : CPMenuBase::unchecked);
    option(which).saved = Saved::Pending;
    savePendingOptions();
}

// The first three at their defaults, to be written unless only read.
void takeDefaults(Saved saved) {
    colors = 1;
    isBackgroundWhite = isLineThick = 0;
    for (Stored which : {Stored::UseColors, Stored::WhiteBackground, Stored::ThickLine})
        option(which).saved = saved;
}

} // namespace

void savePendingOptions() {
    const auto pending = [](const StoredOption& o) { return o.saved == Saved::Pending; };
    if (std::none_of(stored.begin(), stored.end(), pending)) return;
    if (iniPath.str().isEmpty()) return tellNoFolder();
    const QByteArray file = iniFile();
    core::PrivateIniSection options(file.constData(), section);
    for (StoredOption& o : stored) {
        if (!pending(o)) continue;
        // The first failure ends the save: the next option would only wait for the same lock.
        if (options.setValue(o.key, *o.flag ? "true" : "false") == 0)
            return tellFailedSave(faultText(options.lastError()));
        o.saved = Saved::Yes;
    }
}

void getIniOptions(MissingSettings missing) {
    for (StoredOption& o : stored)
        o.saved = Saved::Yes;
    const bool writes = missing == MissingSettings::WriteDefaults;
    if (writes && !iniPath.str().isEmpty()) core::removeLeftoverSaves(iniPath.str(), leftoverAge);
    if (!iniPath.isFile()) {
        takeDefaults(writes ? Saved::Pending : Saved::Yes);
        savePendingOptions();
    }
    const QByteArray file = iniFile();
    core::PrivateIniSection options(file.constData(), section);
    for (const StoredOption& o : stored)
        readFlag(options, o.key, *o.flag);
}

void doUseColors(CPWindow& window) {
    toggle(window, Stored::UseColors, useColors);
    recalc = 1;
}

void doBackgroundWhite(CPWindow& window) {
    toggle(window, Stored::WhiteBackground, whiteBackground);
    pickDisplayColors();
    update(window);
}

void doLineThick(CPWindow& window) {
    toggle(window, Stored::ThickLine, thickFieldLines);
    update(window);
}

void doFieldAsVector(CPWindow& window) {
    if (modus != grain) return;
    modus = vector;
    window.menu()->setMenuItemState(fieldAsVectors, CPMenuBase::grayed);
    window.menu()->setMenuItemState(fieldAsGrains, CPMenuBase::enabled);
    recalc = 1;
}

void doFieldAsGrain(CPWindow& window) {
    if (modus != vector) return;
    modus = grain;
    window.menu()->setMenuItemState(fieldAsVectors, CPMenuBase::enabled);
    window.menu()->setMenuItemState(fieldAsGrains, CPMenuBase::grayed);
    recalc = 1;
}

void doShowReadout(CPWindow& window) {
    toggle(window, Stored::ShowReadout, showReadout);
    applyReadout();
}
