// SPDX-License-Identifier: GPL-3.0-or-later
// The example lessons that ship: each opens as a lesson with its charges well inside the world,
// and the program draws each with --render, as a picture of the asked size.
#include "app/commands/lesson_file.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The lessons File > Open Example lists, by file name.
constexpr const char* exampleNames[] = {
    "dipole",    "like_charges", "capacitor", "quadrupole",
    "gauss_law", "triangle",     "ring",      "image_charge",
};

QString examplePath(const char* name) {
    return QDir(QStringLiteral(VOLTARIS_EXAMPLES)).filePath(QString::fromUtf8(name) + ".voltaris");
}

class Example : public ::testing::TestWithParam<const char*> {};

TEST(Examples, TheFolderHoldsTheListedLessonsOnly) {
    const QStringList found = QDir(QStringLiteral(VOLTARIS_EXAMPLES))
                                  .entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    QStringList listed;
    for (const char* name : exampleNames)
        listed << QString::fromUtf8(name) + ".voltaris";
    listed.sort();
    EXPECT_EQ(found, listed);
}

// The narrowest world is about 130 units wide (a 4:3 canvas) and 100 high.
TEST_P(Example, OpensWithItsChargesWellInsideTheWorld) {
    const core::LessonRead read = readLessonFile(examplePath(GetParam()));
    ASSERT_TRUE(read.lesson) << GetParam();
    const core::Scene& scene = read.lesson->scene;
    EXPECT_GE(scene.charges.size(), std::size_t{2});
    for (const core::SceneCharge& c : scene.charges) {
        EXPECT_TRUE(c.x >= 10 && c.x <= 120 && c.y >= 5 && c.y <= 95)
            << GetParam() << ": a charge at " << c.x << ", " << c.y;
    }
}

TEST_P(Example, RendersAsAPictureOfTheAskedSize) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        env.remove(name);
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("XDG_STATE_HOME", home.filePath(".state"));
    const QString picture = home.filePath("example.png");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.start(QStringLiteral(VOLTARIS_PROGRAM),
                  {"--render", examplePath(GetParam()), "--output", picture, "--size", "640x480"});
    ASSERT_TRUE(process.waitForFinished(60'000)) << GetParam();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(QImage(picture).size(), QSize(640, 480)) << GetParam();
    // A picture writes no recovery file.
    EXPECT_FALSE(QDir(home.filePath(".state/voltaris")).exists());
}

INSTANTIATE_TEST_SUITE_P(Shipped, Example, ::testing::ValuesIn(exampleNames),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
