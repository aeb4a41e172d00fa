// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window, offscreen, keeping its scene for a start after a crash, with one charge
// placed as the mouse places it; then its main loop, until a test kills it.
//   recovery_child <settings file>
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "app/start/voltaris.h"
#include "platform/kit/cp_main.h"

#include <QCoreApplication>

namespace {

int run(const QStringList& args) {
    if (args.size() != 2) return 2;
    Program program;
    startUp(program,
            {StartAbout::Skip, args[1], StartMode::Window, std::nullopt, {}, KeepRecovery::yes});
    insertCharge(0, {1000, 40, 50}, program);
    while (!program.quit)
        mainLoopPass(program, Wait::UntilEvent);
    shutDown(program);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return CP_WinMain(argc, argv, [] { return run(QCoreApplication::arguments()); });
}
