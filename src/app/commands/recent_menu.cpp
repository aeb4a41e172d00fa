// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/recent_menu.h"

#include "app/commands/menu_ids.h"
#include "app/commands/recent_lessons.h"
#include "app/commands/unsaved_changes.h"
#include "app/model/program.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpmenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// "&1 dipole.voltaris": the number chooses it; an ampersand of the name is shown as one.
QString itemText(int index, const QString& path) {
    QString name = QFileInfo(path).fileName();
    // Doubled before the number's own ampersand is added, or that one would be doubled too: index
    // 0 with "a&b.voltaris" gives "&1 a&&b.voltaris".
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The number goes in first, so a "%1" or "%2" inside a file name is left as it stands.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

} // namespace

void fillRecentMenu(Program& program) {
    QMenu* menu =
        program.objects.menu ? program.objects.menu->submenu(MenuId::openRecent) : nullptr;
    if (!menu) return;
    // Clearing deletes the actions the menu owns, and their connections go with them, so refilling
    // never leaves an item twice.
    menu->clear();
    const QStringList list = recentLessons(program);
    for (int i = 0; i < list.size(); ++i) {
        QAction* item = menu->addAction(itemText(i, list[i]));
        item->setStatusTip(QDir::toNativeSeparators(list[i]));
        // The path is captured by value because the list is gone when the item is chosen; the
        // program is captured by reference and must outlive the menu's items.
        QObject::connect(item, &QAction::triggered, menu,
                         [&program, path = list[i]] { openRecentLesson(program, path); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(QCoreApplication::translate("Menu", "&Clear List"));
    // With no recent lessons the menu still shows this item, but grayed.
    clear->setEnabled(!list.isEmpty());
    QObject::connect(clear, &QAction::triggered, menu, [&program] { clearRecentLessons(program); });
}

void openRecentLesson(Program& program, const QString& path) {
    if (program.busy) return;
    // A folder that now bears the name counts as gone too, since only a regular file passes.
    if (!QFileInfo(path).isFile()) {
        forgetLesson(program, path);
        CP::warning(QCoreApplication::translate(
                        "Lesson", "The lesson %1 no longer exists. It is removed from the list.")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openLessonAsked(program, path);
}
