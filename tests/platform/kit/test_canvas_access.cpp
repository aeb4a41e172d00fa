// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader hears the canvas view as a canvas, with the name and description its owner
// gives, and the latest of them.
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpcanvas.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {

TEST(CanvasAccess, HeardAsACanvasWithTheLatestNameAndDescription) {
    CPCanvas canvas(CPSize{16, 12});
    CanvasView view(canvas);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Canvas);
    EXPECT_TRUE(access->state().focusable);

    for (const QString& description : {QStringLiteral("Two charges"), QStringLiteral("None")}) {
        view.describe(QStringLiteral("Picture"), description);
        EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Picture"));
        EXPECT_EQ(access->text(QAccessible::Description), description);
    }
}

} // namespace
