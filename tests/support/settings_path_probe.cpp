// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the settings file that the program would use when started from where this probe lies,
// as the bytes of its path.
#include "app/start/voltaris.h"
#include "platform/kit/cp_main.h"

#include <QFile>
#include <cstdio>

namespace {
int printSettingsPath() {
    std::fputs(QFile::encodeName(defaultIniPath()).constData(), stdout);
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    return CP_WinMain(argc, argv, printSettingsPath);
}
