// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export To Mathematica: the potential of the charges as a notebook, written to the file
// the user chooses, ".nb" added to a name without extension. Cancel writes nothing; a failed write
// is reported and the old file kept.
#include "app/commands/commands.h"
#include "app/model/program.h"
#include "core/notebook.h"
#include "platform/kit/cppath.h"
#include "platform/kit/cpsave.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>

void doExport(Program& program) {
    CPWindow& window = *program.window();
    CPPath path;
    const QString notebooks = QCoreApplication::translate("Export", "Notebooks (*.nb)|*.nb|");
    const QString title = QCoreApplication::translate("Export", "Export To Mathematica");
    if (path.saveFileDialog(&window, title, notebooks, {}, CPPath::DefaultExtension::OfFileType) ==
        CPPath::cancelled)
        return;
    const std::string text =
        core::notebookText(program.charges.array(), window.canvas().mapping().world());
    CP::saveChosenFile(&window, path.str(), QByteArrayView(text.data(), qsizetype(text.size())));
}
