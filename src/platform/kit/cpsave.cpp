// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpsave.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QWidget>

namespace CP {

namespace {

QString reasonAlone(const core::SaveFault& fault) {
    return fault.reason;
}

// Never null: it starts as reasonAlone, and setSaveFaultWords puts that back when given null, so
// reportWriteFailure calls it unchecked.
SaveFaultWords saveFaultWords = reasonAlone;

} // namespace

Saved saveChosenFile(QWidget* owner, const QString& path, QByteArrayView bytes) {
    const core::SaveResult result = core::saveFileAtomically(path, bytes);
    if (result) return Saved::Yes;
    reportWriteFailure(owner, path, result.fault);
    return Saved::No;
}

void reportWriteFailure(QWidget* owner, const QString& path, const core::SaveFault& fault) {
    // The title without the window's modified mark.
    const QString title =
        owner ? owner->window()->windowTitle().remove(QStringLiteral("[*]")) : QString();
    // The call blocks until the box is closed, so saveChosenFile returns No only after that. Both
    // values go into one arg call, so a "%2" within the path is kept and not replaced by the
    // reason.
    QMessageBox::warning(
        owner, title,
        QCoreApplication::translate("platform", "The file %1 could not be written:\n%2")
            .arg(QDir::toNativeSeparators(path), saveFaultWords(fault)));
}

void setSaveFaultWords(SaveFaultWords words) {
    saveFaultWords = words ? words : reasonAlone;
}

} // namespace CP
