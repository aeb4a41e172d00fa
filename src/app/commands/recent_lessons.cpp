// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/recent_lessons.h"

#include "app/commands/lesson_file.h"
#include "app/commands/menu_ids.h"
#include "app/model/program.h"
#include "core/ini_file.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpmenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <string>

namespace {

std::string keyOf(int index) {
    return "Lesson" + std::to_string(index + 1);
}

// Writes only the keys that change; the list is a convenience, so a failed write is not told.
void writeList(const Program& program, const QStringList& now) {
    const QString& ini = program.settings.path;
    if (ini.isEmpty()) return;
    const QStringList before = recentLessons(program);
    core::PrivateIniSection section =
        core::privateIniSection(ini, std::string(recentLessonsSection));
    for (int i = 0; i < maxRecentLessons; ++i) {
        if (before.value(i) == now.value(i)) continue;
        const std::string key = keyOf(i);
        if (i < now.size())
            section.setValue(key.c_str(), now[i].toUtf8().constData());
        else
            section.deleteValue(key.c_str());
    }
}

void forgetLesson(Program& program, const QString& path) {
    QStringList list = recentLessons(program);
    list.removeAll(path);
    writeList(program, list);
}

// "&1 dipole.voltaris": the number chooses it; an ampersand of the name is shown as one.
QString itemText(int index, const QString& path) {
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

} // namespace

QStringList recentLessons(const Program& program) {
    QStringList list;
    for (int i = 0; i < maxRecentLessons; ++i) {
        const std::optional<std::string> value =
            core::privateIniValue(program.settings.path, recentLessonsSection, keyOf(i));
        if (!value || value->empty()) continue;
        const QString path = QString::fromStdString(*value);
        if (!list.contains(path)) list << path;
    }
    return list;
}

void rememberLesson(Program& program, const QString& path) {
    QStringList list = recentLessons(program);
    list.removeAll(path);
    list.prepend(path);
    writeList(program, list.mid(0, maxRecentLessons));
}

void fillRecentMenu(Program& program) {
    QMenu* menu =
        program.objects.menu ? program.objects.menu->submenu(MenuId::openRecent) : nullptr;
    if (!menu) return;
    menu->clear();
    const QStringList list = recentLessons(program);
    for (int i = 0; i < list.size(); ++i) {
        QAction* item = menu->addAction(itemText(i, list[i]));
        item->setStatusTip(QDir::toNativeSeparators(list[i]));
        QObject::connect(item, &QAction::triggered, menu,
                         [&program, path = list[i]] { openRecentLesson(program, path); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(QCoreApplication::translate("Menu", "&Clear List"));
    clear->setEnabled(!list.isEmpty());
    QObject::connect(clear, &QAction::triggered, menu, [&program] { clearRecentLessons(program); });
}

void openRecentLesson(Program& program, const QString& path) {
    if (program.busy) return;
    if (!QFileInfo(path).isFile()) {
        forgetLesson(program, path);
        CP::warning(QCoreApplication::translate(
                        "Lesson", "The lesson %1 no longer exists. It is removed from the list.")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openLessonAsked(program, path);
}

void clearRecentLessons(Program& program) {
    writeList(program, {});
}
