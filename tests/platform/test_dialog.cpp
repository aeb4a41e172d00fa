// Dialog templates are found by name without regard to case; a missing one ends the program.
#include "platform/cpdialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(DialogTemplateDeathTest, MissingTemplateShowsTheErrorAndExitsWithOne) {
    EXPECT_EXIT(
        {
            // Report the box's text, then dismiss it as the user would.
            QTimer::singleShot(0, [] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box) {
                    std::fprintf(stderr, "%s", box->text().toUtf8().constData());
                    box->accept();
                }
            });
            CPModalDialog dialog(QStringLiteral("NoSuchDialog"), CPSize{0, 0});
        },
        ::testing::ExitedWithCode(1),
        "Error in 'CPDialog\\(\\)'\nDialog resource 'NoSuchDialog' not found.");
}

} // namespace
