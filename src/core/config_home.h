// SPDX-License-Identifier: GPL-3.0-or-later
// The user's configuration folder, by the XDG base directory rules: $XDG_CONFIG_HOME when it is
// an absolute path, else <home>/.config, where home is $HOME when that is an absolute path, else
// the home folder that the password database gives the real user. No result is ever relative.
// The state folder follows the same rules with $XDG_STATE_HOME and <home>/.local/state.
#pragma once

#include <QString>

namespace core {

// What the decision depends on; an empty text stands for an unset variable or a missing entry.
struct ConfigSources {
    QString xdgConfigHome;
    QString home;
    QString passwordHome;
};

// The configuration folder ("/home/ada/.config"); empty when no source names an absolute folder.
QString configHome(const ConfigSources& sources);

// The state folder ("/home/ada/.local/state"), from $XDG_STATE_HOME (empty: unset) and the
// sources of the home; empty when none names an absolute folder.
QString stateHome(const QString& xdgStateHome, const ConfigSources& sources);
// The state folder of this process.
QString currentStateHome();

// The sources of this process. The password database is asked only when $HOME is of no use; a
// value that is not valid in the file names' encoding counts as unset.
ConfigSources currentConfigSources();

} // namespace core
