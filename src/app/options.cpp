// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include "app/color.h"
#include "app/globals.h"
#include "app/menu_ids.h"
#include "app/readout.h"
#include "app/scene.h"
#include "core/ini_file.h"
#include "platform/cp.h"
#include "platform/cpmenu.h"
#include "platform/cpwindow.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <strings.h>

namespace {

constexpr const char* section = "Options";
constexpr int valueBufferSize = 64;

QByteArray iniFile() {
    return QFile::encodeName(iniPath.str());
}

// The first failed save of a run is told, naming the file and the reason; the option applies
// all the same, and later failures say nothing more.
void tellFailedSave(const QString& reason) {
    if (iniSaveFailureTold) return;
    iniSaveFailureTold = 1;
    CP::warning(QStringLiteral("The options could not be saved in %1:\n%2\n\n"
                               "They apply until Voltaris is closed.")
                    .arg(QDir::toNativeSeparators(iniPath.str()), reason));
}

void readFlag(core::PrivateIniSection& options, const char* key, int& flag) {
    char buffer[valueBufferSize];
    if (options.queryValue(key, buffer, valueBufferSize) > 0)
        flag = strcasecmp(core::trim(buffer), "true") == 0 ? 1 : 0;
}

// Flips a persistent option: flag, check mark and settings file.
void toggle(CPWindow& window, int& flag, MenuId id, const char* key) {
    flag = !flag;
    window.menu()->setMenuItemState(id, flag ? CPMenuBase::checked : CPMenuBase::unchecked);
    setIniOption(key, flag ? "true" : "false");
}

} // namespace

void setIniOption(const char* key, const char* value) {
    const QByteArray file = iniFile();
    core::PrivateIniSection options(file.constData(), section);
    if (options.setValue(key, value) == 0) tellFailedSave(options.lastError());
}

void getIniOptions(MissingSettings missing) {
    if (missing == MissingSettings::WriteDefaults && !iniPath.isFile()) {
        setIniOption("UseColors", "true");
        setIniOption("WhiteBackground", "false");
        setIniOption("ThickLine", "false");
    }
    const QByteArray file = iniFile();
    core::PrivateIniSection options(file.constData(), section);
    readFlag(options, "UseColors", colors);
    readFlag(options, "WhiteBackground", isBackgroundWhite);
    readFlag(options, "ThickLine", isLineThick);
    readFlag(options, "ShowReadout", isReadoutShown);
}

void doUseColors(CPWindow& window) {
    toggle(window, colors, useColors, "UseColors");
    recalc = 1;
}

void doBackgroundWhite(CPWindow& window) {
    toggle(window, isBackgroundWhite, whiteBackground, "WhiteBackground");
    pickDisplayColors();
    update(window);
}

void doLineThick(CPWindow& window) {
    toggle(window, isLineThick, thickFieldLines, "ThickLine");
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
    toggle(window, isReadoutShown, showReadout, "ShowReadout");
    applyReadout();
}
