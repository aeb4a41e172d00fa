// SPDX-License-Identifier: GPL-3.0-or-later
// The menu kit: a check mark is the handler's business, not the click's, and an item once marked
// stays checkable; a radio group has one mark; an item's text marks its letters with '&', and is
// shown without the marks.
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpwindow.h"
#include "platform/kit/letter_menu.h"
#include "platform/kit/menu_letters.h"

#include <QAction>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A menu of items made here, instead of from a menu resource, in a popup of the kit's.
class ItemsMenu : public CPMenuBase {
public:
    using CPMenuBase::addAction;
    // For id 1 the text is "Item &1", which marks the digit. The popup makes the action, then the
    // base's addAction ties it to the id that registerMenuItem and setMenuItemState go by.
    QAction* add(int id) {
        QAction* item = _popup.addAction(QStringLiteral("Item &%1").arg(id));
        addAction(id, item);
        return item;
    }
    platform::LetterMenu _popup{QStringLiteral("Popup")};
};

constexpr int itemId = 1, otherId = 2;
// The handler is handed only the window, so the item and what it saw pass through these two
// variables. seenItem must be set before a trigger, since the handler dereferences it.
QAction* seenItem = nullptr;
bool checkedWhileRunning = false;
void recordCheckMark(CPWindow&) {
    checkedWhileRunning = seenItem->isChecked();
}

TEST(MenuCheckMark, ClickLeavesItToTheHandler) {
    CPWindow window(QStringLiteral("Menu"), nullptr, CPSize{20, 20});
    ItemsMenu menu;
    menu.setWindow(&window);
    QAction& item = *menu.add(itemId);
    seenItem = &item;
    menu.registerMenuItem(itemId, recordCheckMark, CPMenuBase::grayWhileRunning);
    // Qt flips a checkable action before it signals the trigger, so with the mark on, the handler
    // would find false unless the kit had put it back. The pass without a mark comes second, to
    // show that the item stays checkable after losing one.
    for (const bool mark : {true, false}) {
        SCOPED_TRACE(mark ? "checked" : "not checked");
        menu.setMenuItemState(itemId, mark ? CPMenuBase::checked : CPMenuBase::unchecked);
        item.trigger();
        EXPECT_EQ(checkedWhileRunning, mark) << "as the handler found it";
        EXPECT_EQ(item.isChecked(), mark) << "as the handler left it";
        EXPECT_TRUE(item.isCheckable()) << "an item off is still an option";
    }
    seenItem = nullptr;
}

class MenuRadioGroup : public ::testing::Test {
protected:
    void SetUp() override {
        menu.setWindow(&window);
        for (const int id : {itemId, otherId}) {
            items.push_back(menu.add(id));
            menu.registerMenuItem(
                id, [] {}, CPMenuBase::keepState);
        }
        menu.makeRadioGroup({itemId, otherId});
    }
    // The items' marks, checked as 1.
    std::vector<int> marks() const { return {items[0]->isChecked(), items[1]->isChecked()}; }

    // Declared before the menu and so destroyed after it, because SetUp gives the menu this
    // window's address.
    CPWindow window{QStringLiteral("Menu"), nullptr, CPSize{20, 20}};
    ItemsMenu menu;
    std::vector<QAction*> items;
};

TEST_F(MenuRadioGroup, CheckingOneUnchecksTheOther) {
    EXPECT_TRUE(items[0]->isCheckable() && items[1]->isCheckable());
    EXPECT_EQ(marks(), (std::vector{0, 0}));
    menu.setMenuItemState(itemId, CPMenuBase::checked);
    EXPECT_EQ(marks(), (std::vector{1, 0}));
    menu.setMenuItemState(otherId, CPMenuBase::checked);
    EXPECT_EQ(marks(), (std::vector{0, 1}));
}

TEST_F(MenuRadioGroup, AClickOfAHandlerThatChangesNothingMovesNoMark) {
    menu.setMenuItemState(itemId, CPMenuBase::checked);
    // The unmarked item is clicked first: left to Qt, that click would move the mark and give {0,
    // 1}.
    for (QAction* clicked : {items[1], items[0]}) {
        clicked->trigger();
        EXPECT_EQ(marks(), (std::vector{1, 0}));
    }
}

struct MarkRow {
    const char* text;
    const char* letters; // case-folded
    const char* shown;
};
// In "a&&&b&&" the first pair stands for a plain '&', the third marks b, and the last pair is
// plain again, which gives "a&b&". A single '&' at the end marks nothing and is dropped, while the
// space before it stays.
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
