// SPDX-License-Identifier: GPL-3.0-or-later
// The menu kit: a check mark is the handler's business, not the click's; an item's text marks
// its letters with '&', and is shown without the marks.
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpwindow.h"
#include "platform/kit/menu_letters.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// A menu of items made here, instead of from a menu resource.
class ItemsMenu : public CPMenuBase {
public:
    using CPMenuBase::addAction;
};

constexpr int itemId = 1;
QAction* seenItem = nullptr;
bool checkedWhileRunning = false;
void recordCheckMark(CPWindow&) {
    checkedWhileRunning = seenItem->isChecked();
}

TEST(MenuCheckMark, ClickLeavesItToTheHandler) {
    CPWindow window(QStringLiteral("Menu"), nullptr, CPSize{20, 20});
    ItemsMenu menu;
    menu.setWindow(&window);
    QAction item;
    seenItem = &item;
    menu.addAction(itemId, &item);
    menu.registerMenuItem(itemId, recordCheckMark, CPMenuBase::grayWhileRunning);
    for (const bool mark : {true, false}) {
        SCOPED_TRACE(mark ? "checked" : "not checked");
        item.setCheckable(true);
        item.setChecked(mark);
        item.trigger();
        EXPECT_EQ(checkedWhileRunning, mark) << "as the handler found it";
        EXPECT_EQ(item.isChecked(), mark) << "as the handler left it";
    }
    seenItem = nullptr;
}

struct MarkRow {
    const char* text;
    const char* letters; // case-folded
    const char* shown;
};
const MarkRow marks[] = {
    {"&Show &Field...", "sf", "Show Field..."},
    {"C&lear Field && Charges", "l", "Clear Field & Charges"},
    {"Save Pict&ure As...", "u", "Save Picture As..."},
    {"Export To Mathematica...", "", "Export To Mathematica..."},
    {"a&&&b&&", "b", "a&b&"},
    {"Last &", "", "Last "},
};

TEST(MenuMarks, LettersAndShownText) {
    for (const MarkRow& r : marks) {
        SCOPED_TRACE(r.text);
        const QString text = QString::fromUtf8(r.text);
        EXPECT_EQ(platform::markedLetters(text), QString::fromUtf8(r.letters));
        EXPECT_EQ(platform::withoutMarks(text), QString::fromUtf8(r.shown));
    }
}

} // namespace
