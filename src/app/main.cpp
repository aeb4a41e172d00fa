// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp_main.h"

// Hands the command line and CP_gmain to CP_WinMain, whose result becomes the exit code.
int main(int argc, char** argv) {
    return CP_WinMain(argc, argv, CP_gmain);
}
