// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/recent_lessons.h"

#include "app/model/program.h"
#include "core/ini_file.h"

#include <string>

namespace {

// Indexes count from 0 and keys from 1: index 0 is "Lesson1".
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
        // Past the end of a list value(i) is an empty string, so positions empty in both are
        // skipped. Going from A, B, C to B, A, C writes the first two keys and leaves the third.
        if (before.value(i) == now.value(i)) continue;
        const std::string key = keyOf(i);
        // A position past the end of a shortened list has its key deleted, not set to an empty
        // value.
        if (i < now.size())
            section.setValue(key.c_str(), now[i].toUtf8().constData());
        else
            section.deleteValue(key.c_str());
    }
}

} // namespace

QStringList recentLessons(const Program& program) {
    QStringList list;
    for (int i = 0; i < maxRecentLessons; ++i) {
        const std::optional<std::string> value =
            core::privateIniValue(program.settings.path, recentLessonsSection, keyOf(i));
        if (!value || value->empty()) continue;
        const QString path = QString::fromStdString(*value);
        // Of equal paths the first is kept, which is the newest.
        if (!list.contains(path)) list << path;
    }
    return list;
}

void rememberLesson(Program& program, const QString& path) {
    QStringList list = recentLessons(program);
    // Removing the path before prepending it moves a known lesson to the front without a
    // duplicate. A new path on a full list of eight makes nine, and mid drops the last.
    list.removeAll(path);
    list.prepend(path);
    writeList(program, list.mid(0, maxRecentLessons));
}

void forgetLesson(Program& program, const QString& path) {
    QStringList list = recentLessons(program);
    // A path that is not in the list leaves it unchanged, and writeList then writes nothing.
    list.removeAll(path);
    writeList(program, list);
}

void clearRecentLessons(Program& program) {
    writeList(program, {});
}
