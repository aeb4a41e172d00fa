// SPDX-License-Identifier: GPL-3.0-or-later
// The hint on an empty scene: shown at the start, gone with the first charge or probe, back when
// the scene is cleared; on the screen only, never in the saved picture; German when German is
// the interface's language.
#include "app/app_fixture.h"

#include "app/commands/language.h"
#include "app/model/scene_state.h"
#include "app/views/empty_scene_hint.h"
#include "platform/kit/canvas_view.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString english = QStringLiteral(
    "Right-click to place a charge \u00b7 Left-click to place a probe \u00b7 F1 for help");

class EmptySceneHint : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        pass();
    }
    const QString& hint() { return wnd().view()->centreText(); }
};

TEST_F(EmptySceneHint, GoesWithTheFirstChargeAndComesBackWhenCleared) {
    EXPECT_EQ(hint(), english);
    addCharge(50, 50, 1000);
    pass();
    EXPECT_TRUE(hint().isEmpty());
    menuItem(MenuId::clearFieldAndCharges)->trigger();
    pass();
    EXPECT_EQ(hint(), english);
}

TEST_F(EmptySceneHint, GoesWithTheFirstProbe) {
    newProbe(50, 60, program());
    pass();
    EXPECT_TRUE(hint().isEmpty());
}

// The view on the screen shows the hint; the picture and the saved file do not.
TEST_F(EmptySceneHint, IsOnTheScreenButNotInTheSavedPicture) {
    ASSERT_EQ(hint(), english);
    const QImage picture = wnd().canvas().image().convertToFormat(QImage::Format_RGB32);
    const QImage screen = wnd().view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(screen.scaled(picture.size()), picture);
    QTemporaryDir out;
    DialogScript script({{out.filePath("scene").toStdString(), ok}});
    QTest::keyClick(wnd().view(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(script.shown(), 1);
    const QImage saved(out.filePath("scene.png"), "png");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), picture);
}

// A lesson opened at the start has charges: the hint is gone before the first pass, under a
// question the start may ask.
class HintAtStart : public AppTest {};

TEST_F(HintAtStart, GoneWithALessonOpenedAtTheStart) {
    QTemporaryDir files;
    const QString lesson = files.filePath("l.voltaris");
    QFile f(lesson);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"version": 1, "charges": [{"q": 1000, "x": 40, "y": 50}], "probes": [],
        "grid": {"shown": false, "size": 6}, "display": "arrows"})");
    f.close();
    startUp(program(), {StartAbout::Skip, iniFile(), StartMode::Window, {}, lesson});
    ASSERT_EQ(charges.count(), 1u);
    EXPECT_TRUE(wnd().view()->centreText().isEmpty());
}

TEST_F(EmptySceneHint, IsGermanWhenGermanIsInstalled) {
    const Translation german(Language::German);
    EXPECT_EQ(emptySceneHint(program()),
              QStringLiteral("Rechtsklick setzt eine Ladung \u00b7 Linksklick setzt einen "
                             "Messpunkt \u00b7 F1 f\u00fcr die Hilfe"));
}

} // namespace
