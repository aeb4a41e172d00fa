// SPDX-License-Identifier: GPL-3.0-or-later
// The note beside the pointer: below and to its right, or on the other side where the view's
// edge would cut it off.
#include "platform/kit/pointer_note.h"
#include "support/named_rows.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using named_rows::PrintTo; // rows print as their names

struct Row {
    const char* name;
    QPoint pointer;
    bool right, below; // of the pointer
};

constexpr QSize view{400, 300};

class NoteArea : public ::testing::TestWithParam<Row> {};

TEST_P(NoteArea, BesideThePointerAndWithinTheView) {
    const Row& r = GetParam();
    const QRect area = platform::noteArea(QStringLiteral("|E| = 25 at 0\u00b0\n\u03c6 = 100"),
                                          r.pointer, view, QFontMetrics(QApplication::font()));
    EXPECT_TRUE(QRect(QPoint(0, 0), view).contains(area));
    EXPECT_FALSE(area.contains(r.pointer));
    EXPECT_EQ(area.left() > r.pointer.x(), r.right);
    EXPECT_EQ(area.top() > r.pointer.y(), r.below);
}

INSTANTIATE_TEST_SUITE_P(Pointers, NoteArea,
                         ::testing::Values(Row{"top_left", {10, 10}, true, true},
                                           Row{"right_edge", {395, 10}, false, true},
                                           Row{"bottom_edge", {10, 295}, true, false},
                                           Row{"bottom_right_corner", {399, 299}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
