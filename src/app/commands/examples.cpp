// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/examples.h"

#include "app/commands/menu_ids.h"
#include "app/commands/unsaved_changes.h"
#include "app/commands/version.h"
#include "app/model/program.h"
#include "core/installation.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// The installation's folder, or the source tree's for a program run from its build folder.
QString installedExamples() {
    const QString exeDir = CPPath::executable().directory();
    const QString data = QString::fromUtf8(dataFromProgram);
    // The examples are looked up relative to the running program, so an installed tree finds its
    // own data wherever it lies; cleanPath folds any ".." of the joined path.
    if (core::installationOf(exeDir, data) == core::Installation::Installed)
        return QDir::cleanPath(QDir(exeDir).filePath(data + QStringLiteral("/examples")));
    return QString::fromUtf8(sourceExamples);
}

} // namespace

const std::vector<ExampleLesson>& exampleLessons() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. QT_TRANSLATE_NOOP only marks a title for translation; the stored text is the source
    // text, which exampleTitle looks up later.
    static const std::vector<ExampleLesson> all{
        {"dipole.voltaris", QT_TRANSLATE_NOOP("Example", "Dipole")},
        {"like_charges.voltaris", QT_TRANSLATE_NOOP("Example", "Two like charges")},
        {"capacitor.voltaris", QT_TRANSLATE_NOOP("Example", "Parallel-plate capacitor")},
        {"quadrupole.voltaris", QT_TRANSLATE_NOOP("Example", "Quadrupole")},
        {"gauss_law.voltaris", QT_TRANSLATE_NOOP("Example", "Gauss's law: +2q and −q")},
        {"triangle.voltaris", QT_TRANSLATE_NOOP("Example", "Three charges on a triangle")},
        {"ring.voltaris", QT_TRANSLATE_NOOP("Example", "Ring of charges")},
        {"image_charge.voltaris",
         QT_TRANSLATE_NOOP("Example", "Charge beside a grounded plane (image charge)")},
    };
    return all;
}

QString examplesFolder(const Program& program) {
    const QString& chosen = program.document.examplesFolder;
    return chosen.isEmpty() ? installedExamples() : chosen;
}

std::vector<ExampleLesson> examplesIn(const QString& folder) {
    std::vector<ExampleLesson> found;
    const QDir dir(folder);
    // A missing file, or a folder of that name, is passed over silently; a folder that does not
    // exist gives an empty list.
    for (const ExampleLesson& e : exampleLessons())
        if (QFileInfo(dir.filePath(QString::fromUtf8(e.file))).isFile()) found.push_back(e);
    return found;
}

QString exampleTitle(const ExampleLesson& example) {
    // The context must match the one in exampleLessons, or the lookup finds nothing and gives the
    // source text back.
    return QCoreApplication::translate("Example", example.title);
}

void fillExampleMenu(Program& program) {
    QMenu* menu =
        program.objects.menu ? program.objects.menu->submenu(MenuId::openExample) : nullptr;
    if (!menu) return;
    // Clearing also deletes the menu's own old actions with their connections, so filling again
    // does not pile up entries.
    menu->clear();
    const QDir dir(examplesFolder(program));
    const std::vector<ExampleLesson> found = examplesIn(dir.path());
    for (std::size_t i = 0; i < found.size(); ++i) {
        QString title = exampleTitle(found[i]);
        const QString path = dir.filePath(QString::fromUtf8(found[i].file));
        // The digit counts the examples found, not all lessons: without the dipole's file, the
        // like charges become "&1 Two like charges". An "&" in a title is doubled so that it shows
        // instead of marking a shortcut.
        QAction* item = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(title.replace('&', QStringLiteral("&&"))));
        // The path and the lesson are captured by value because `dir` and `found` end with this
        // call; `program` is held by reference and must outlive the menu. The title is translated
        // again when the entry is chosen.
        QObject::connect(item, &QAction::triggered, menu, [&program, path, e = found[i]] {
            if (!program.busy) openExampleAsked(program, path, exampleTitle(e));
        });
    }
    if (found.empty()) {
        QAction* none = menu->addAction(QCoreApplication::translate("Menu", "No examples found"));
        none->setEnabled(false);
    }
}
