// SPDX-License-Identifier: GPL-3.0-or-later
// A recovery file is a lesson with the name of the lesson it came from: it reads back with the
// name, and as a lesson without it.
#include "core/recovery_file.h"

#include <gtest/gtest.h>

namespace {

core::FileRead fileOf(QByteArray bytes) {
    return {core::FileState::Read, std::move(bytes), {}};
}

TEST(RecoveryFile, ReadsBackWithTheLessonItCameFrom) {
    const core::Lesson lesson{{{{-1000, 30.25, 60}}, {{10, 20}}, core::GridShown::yes, 21},
                              core::ProbeDisplay::grains};
    for (const QString& from : {QStringLiteral("/home/ada/Dipol ä.voltaris"), QString()}) {
        const QByteArray bytes = core::recoveryJson(lesson, from);
        const core::RecoveryRead read = core::parseRecovery(fileOf(bytes));
        ASSERT_TRUE(read.read.lesson);
        EXPECT_EQ(read.read.lesson->scene, lesson.scene);
        EXPECT_EQ(read.read.lesson->display, lesson.display);
        EXPECT_EQ(read.from, from);
        // A lesson reader opens it as the same lesson.
        const core::LessonRead asLesson = core::parseLesson(bytes);
        ASSERT_TRUE(asLesson.lesson);
        EXPECT_EQ(asLesson.lesson->scene, lesson.scene);
    }
}

} // namespace
