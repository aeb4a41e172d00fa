// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/language.h"
#include "app/start/command_line.h"
#include "app/start/run.h"
#include "app/start/voltaris.h"
#include "platform/kit/cp_main.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Read before any window system is asked for: help, the version and a usage error need no
// display.
StartCommand startCommand(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const Translation translation(chosenLanguage(defaultIniPath()));
    return readCommandLine(QCoreApplication::arguments());
}

// A picture run prints nothing but its own fault: Qt's notes (such as a missing runtime folder)
// are dropped, its errors kept, as Qt would print them.
void keepQtErrors(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
}

} // namespace

int main(int argc, char** argv) {
    // The settings folder, the lock's owner and the warnings' title.
    QCoreApplication::setApplicationName(QStringLiteral("voltaris"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Voltaris"));
    const StartCommand command = startCommand(argc, argv);
    if (command.run == Run::Exit) return command.exitStatus;
    // A picture is drawn without a display, over ssh and in scripts too.
    if (command.run == Run::Picture) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepQtErrors);
    }
    return CP_WinMain(argc, argv, [&command] {
        const Translation translation(chosenLanguage(defaultIniPath()));
        return CP_gmain(command);
    });
}
