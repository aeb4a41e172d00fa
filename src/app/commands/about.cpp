// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/about.h"

#include "app/commands/commands.h"
#include "app/commands/dialog_controls.h"
#include "app/commands/version.h"
#include "app/model/program.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace {

// "December 2026", in the interface's language.
QString monthOfRelease() {
    // The day defaults to 1, so "2026-12" reads as 1 December 2026; text in another form gives an
    // invalid date and an empty result.
    const QDate month = QDate::fromString(QLatin1String(releaseMonth), QStringLiteral("yyyy-MM"));
    return QLocale().toString(month, QStringLiteral("MMMM yyyy"));
}

} // namespace

void fillAbout(CPDialog& about) {
    // Both values go into one arg call, so a "%2" inside the version would not be taken for a
    // placeholder.
    CPStatic(about, AboutDialog::version)
        .setText(QCoreApplication::translate("About", "Version %1\n%2")
                     .arg(QLatin1String(programVersion), monthOfRelease()));
}

// Modal, centred over the main window.
void doAbout(Program& program) {
    CPWindow& window = *program.window();
    CPModalDialog about(AboutDialog::templateName, CPSize{0, 0});
    fillAbout(about);
    const QRect owner = window.frameGeometry();
    // An owner at x 100, 1000 wide, puts a 400 wide box at 400; a box wider than the owner
    // overhangs both sides equally.
    about.showModal(window, CPPosition{owner.x() + (owner.width() - about.frameWidth()) / 2,
                                       owner.y() + (owner.height() - about.frameHeight()) / 2});
}
