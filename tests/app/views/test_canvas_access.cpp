// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the canvas: each charge a child, in the list's order, named by its
// amount and place, the selected one focused; each key action told; the readout at the keyboard's
// cursor as the canvas's value. (Offscreen Qt tells no client of events: what they would be told
// is read from the interfaces.)
#include "app/app_fixture.h"

#include "app/commands/language.h"
#include "platform/kit/canvas_view.h"
#include "support/named_rows.h"

#include <QAccessible>
#include <QTest>

namespace {

using named_rows::PrintTo; // rows print as their names

// The notice after the charges, where Qt has no announcements of its own.
constexpr int noticeCount = QT_VERSION < QT_VERSION_CHECK(6, 8, 0) ? 1 : 0;

class CanvasAccess : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        focusCanvas();
        addCharge(20, 30, 100);
        addCharge(50, 60, -200);
        addCharge(80, 40, 300);
        pass();
    }
    QAccessibleInterface* canvas() { return QAccessible::queryAccessibleInterface(wnd().view()); }
    void press(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
        QTest::keyClick(wnd().view(), key, held);
    }
    // The names of the canvas's charges, in order.
    std::vector<QString> childNames() {
        std::vector<QString> names;
        for (int i = 0; i < canvas()->childCount() - noticeCount; ++i)
            names.push_back(canvas()->child(i)->text(QAccessible::Name));
        return names;
    }
};

TEST_F(CanvasAccess, EveryChargeIsAChildInTheListsOrder) {
    EXPECT_EQ(childNames(), (std::vector<QString>{"Charge +100 at x 20.0, y 30.0",
                                                  "Charge -200 at x 50.0, y 60.0",
                                                  "Charge +300 at x 80.0, y 40.0"}));
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* child = canvas()->child(i);
        EXPECT_EQ(child->role(), QAccessible::Graphic);
        EXPECT_EQ(child->parent(), canvas());
        EXPECT_EQ(canvas()->indexOfChild(child), i);
        const Charge c = charges.at(std::size_t(i));
        const QPoint at = wnd().view()->mapToGlobal(QPoint(map().column(c.x()), map().row(c.y())) /
                                                    wnd().canvas().pixelRatio());
        EXPECT_TRUE(child->rect().contains(at)) << i;
        EXPECT_EQ(canvas()->childAt(at.x(), at.y()), child);
    }
}

TEST_F(CanvasAccess, NamesAreInTheInterfacesLanguageAndNumberForm) {
    {
        const Translation german(Language::German);
        charges.moveTo(2, 80.25, 40);
        program().markForRecompute();
        pass();
        EXPECT_EQ(childNames()[0], "Ladung +100 bei x 20,0; y 30,0");
        EXPECT_EQ(childNames()[2], "Ladung +300 bei x 80,3; y 40,0");
    }
    charges.moveTo(2, 80, 40);
    program().markForRecompute();
    pass();
    EXPECT_EQ(childNames()[2], "Charge +300 at x 80.0, y 40.0");
}

TEST_F(CanvasAccess, ChildrenFollowTheChargesMovedAddedAndGone) {
    charges.moveTo(0, 25.04, 30);
    addCharge(10, 10, 7);
    pass();
    EXPECT_EQ(childNames().size(), 4u);
    EXPECT_EQ(childNames()[0], "Charge +100 at x 25.0, y 30.0");
    EXPECT_EQ(childNames()[3], "Charge +7 at x 10.0, y 10.0");
    deleteCharge(1, program());
    deleteCharge(1, program());
    pass();
    EXPECT_EQ(childNames(), (std::vector<QString>{"Charge +100 at x 25.0, y 30.0",
                                                  "Charge +7 at x 10.0, y 10.0"}));
}

TEST_F(CanvasAccess, TheSelectedChargeHasTheFocus) {
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QAccessibleInterface* second = canvas()->child(1);
    EXPECT_TRUE(second->state().focused);
    EXPECT_FALSE(canvas()->child(0)->state().focused);
    EXPECT_EQ(canvas()->focusChild(), second);
    press(Qt::Key_Escape);
    EXPECT_FALSE(second->state().focused);
    EXPECT_EQ(canvas()->focusChild(), nullptr);
}

// Each key action, from the first charge selected, and what a screen reader is told of it (the
// start of it, where the readout follows).
struct NewsRow {
    const char* name;
    std::vector<Qt::Key> keys;
    std::optional<DialogAnswer> answer;
    const char* told;
};

class KeyNews : public CanvasAccess, public ::testing::WithParamInterface<NewsRow> {};

TEST_P(KeyNews, AreAnnounced) {
    const NewsRow& r = GetParam();
    press(Qt::Key_Tab);
    std::optional<DialogScript> script;
    if (r.answer) script.emplace(std::deque<DialogAnswer>{*r.answer});
    for (Qt::Key key : r.keys)
        press(key);
    const QString news = wnd().view()->announcement();
    EXPECT_TRUE(news.startsWith(r.told)) << news.toStdString();
    // The cursor and a new probe tell the readout there: the field, at the potential last.
    EXPECT_EQ(news.contains("; \u03c6 = "), QString(r.told).endsWith("|E| = "));
    if (noticeCount) {
        // The notice, the canvas's last child, shows with the news.
        QAccessibleInterface* notice = canvas()->child(canvas()->childCount() - 1);
        EXPECT_EQ(notice->role(), QAccessible::Notification);
        EXPECT_EQ(notice->text(QAccessible::Name), news);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyNews,
    ::testing::Values(
        NewsRow{"moved", {Qt::Key_Right, Qt::Key_Up}, {}, "Charge +100 moved to x 21.0, y 31.0"},
        NewsRow{"cursor", {Qt::Key_Escape, Qt::Key_Left}, {}, "Cursor at x 19.0, y 30.0: |E| = "},
        NewsRow{"placed",
                {Qt::Key_Escape, Qt::Key_Down, Qt::Key_Insert},
                DialogAnswer{"-2.5", ok},
                "Charge -2.5 placed at x 20.0, y 29.0"},
        NewsRow{"probe",
                {Qt::Key_Escape, Qt::Key_Up, Qt::Key_P},
                {},
                "Probe placed at x 20.0, y 31.0: |E| = "},
        NewsRow{"amount",
                {Qt::Key_Return},
                DialogAnswer{"450", ok},
                "Charge at x 20.0, y 30.0 changed to +450"},
        NewsRow{"deleted", {Qt::Key_Delete}, {}, "Charge +100 at x 20.0, y 30.0 deleted"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasAccess, TheReadoutAtTheCursorIsTheCanvasValue) {
    press(Qt::Key_Tab);
    EXPECT_EQ(canvas()->text(QAccessible::Value), "q = 100");
    press(Qt::Key_Up, Qt::ControlModifier);
    pass();
    const QString value = canvas()->text(QAccessible::Value);
    EXPECT_TRUE(value.startsWith("q = 100")) << "the charge moved with the cursor";
    press(Qt::Key_Escape);
    press(Qt::Key_Right, Qt::ControlModifier);
    const QString field = canvas()->text(QAccessible::Value);
    EXPECT_TRUE(field.startsWith("|E| = ")) << field.toStdString();
    EXPECT_TRUE(field.contains("; \u03c6 = ")) << field.toStdString();
}

} // namespace
