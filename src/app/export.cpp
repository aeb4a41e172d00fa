// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export To Mathematica: the potential of the charges as a notebook, written to the file
// the user chooses. Cancel writes nothing; a failed write is reported and the old file kept.
#include "app/charge.h"
#include "app/commands.h"
#include "app/globals.h"
#include "core/notebook.h"
#include "platform/cppath.h"
#include "platform/cpsave.h"
#include "platform/cpwindow.h"

void doExport(CPWindow& window) {
    CPPath path;
    if (path.saveFileDialog(&window, QStringLiteral("Notebooks (*.nb)|*.nb|")) == CPPath::cancelled)
        return;
    core::ChargeArray all;
    gatherCharges(all);
    const std::string text = core::notebookText(all, {XMIN, XMAX, YMIN, YMAX});
    CP::saveChosenFile(&window, path.str(), QByteArrayView(text.data(), qsizetype(text.size())));
}
