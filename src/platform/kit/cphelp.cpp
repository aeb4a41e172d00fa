// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cphelp.h"

#include "platform/kit/cp.h"
#include "platform/kit/cpwindow.h"
#include "platform/kit/help_window.h"

#include <QPointer>

namespace {
// One window for the whole program. The pointer turns null when the window is deleted, and the
// next call then makes a new one.
QPointer<platform::HelpWindow> openHelp;
}

void CPHelp::showContents(CPWindow& owner, const QString& contentsPage) {
    const QString path = CP::findResource(QStringLiteral("help"), contentsPage);
    if (path.isEmpty()) return;
    if (openHelp) {
        openHelp->showHome();
    } else {
        openHelp = new platform::HelpWindow(QUrl(QStringLiteral("qrc") + path));
        platform::HelpWindow* help = openHelp;
        // With `help` as context, the connection goes when the window does, so it is not deleted
        // twice.
        QObject::connect(&owner, &QObject::destroyed, help, [help] { delete help; });
    }
    openHelp->show();
    openHelp->raise();
    openHelp->activateWindow();
}
