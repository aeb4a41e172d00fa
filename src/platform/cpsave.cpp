// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cpsave.h"

#include "core/safe_save.h"

#include <QDir>
#include <QMessageBox>
#include <QWidget>

namespace CP {

// The failure is reported here, and the warning box is closed by the time Saved::No comes back, so
// a caller need not report it again.
Saved saveChosenFile(QWidget* owner, const QString& path, QByteArrayView bytes) {
    const core::SaveResult result = core::saveFileAtomically(path, bytes);
    if (result) return Saved::Yes;
    reportWriteFailure(owner, path, result.error);
    return Saved::No;
}

void reportWriteFailure(QWidget* owner, const QString& path, const QString& reason) {
    // The title comes from the top-level window that holds owner; without an owner it is empty.
    const QString title = owner ? owner->window()->windowTitle() : QString();
    QMessageBox::warning(owner, title,
                         QStringLiteral("The file %1 could not be written:\n%2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace CP
