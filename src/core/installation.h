// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the running program was installed (by `cmake --install` to any prefix, or by the
// package) or runs from its build folder or a portable copy. The install step puts a marker file
// in the program's data folder; a build folder or a copied program has none.
#pragma once

#include <QString>

namespace core {

enum class Installation { Portable, Installed };

// The marker's name inside the data folder (<prefix>/share/voltaris/).
inline constexpr const char* installMarkerName = "installed";

// exeDir is the program's absolute folder; dataFromExe the data folder relative to it, as the
// build laid it out ("../share/voltaris"). An empty or relative exeDir is taken as portable.
Installation installationOf(const QString& exeDir, const QString& dataFromExe);

} // namespace core
