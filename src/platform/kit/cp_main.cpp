// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cp_main.h"

#include <QApplication>

int CP_WinMain(int argc, char** argv, const std::function<int()>& programEntry) {
    QApplication app(argc, argv);
    // The program ends when its entry returns, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    return programEntry();
}
