// SPDX-License-Identifier: GPL-3.0-or-later
// Help: F1 (also with Shift or Ctrl) opens the manual in one help window; the manual's pages
// link only to pages and pictures that exist, and every page can be reached.
#include "app/app_fixture.h"

#include "platform/kit/canvas_view.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <set>

namespace {

// Starts the program with the focus on the canvas, so that each test's first key arrives where a
// user's would.
class Help : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        focusCanvas();
    }
    // Sends one press and release to the canvas, even when a help window is open.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(wnd().view(), key, modifiers);
    }
};

class HelpKey : public Help, public ::testing::WithParamInterface<Qt::KeyboardModifier> {};

// Counting the windows first makes front() valid. The URL alone says only which page was asked
// for; the document check shows that its text was loaded.
TEST_P(HelpKey, OpensTheContents) {
    press(Qt::Key_F1, GetParam());
    const auto open = helpWindows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.front()->source(), QUrl("qrc:/help/contents.html"));
    EXPECT_FALSE(open.front()->document()->isEmpty());
}

INSTANTIATE_TEST_SUITE_P(F1, HelpKey,
                         ::testing::Values(Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier),
                         [](const auto& info) {
                             // Whatever is neither NoModifier nor ShiftModifier is called "ctrl",
                             // so another modifier in the list needs a name of its own here:
                             // GoogleTest rejects duplicate names.
                             return std::string(info.param == Qt::NoModifier      ? "alone"
                                                : info.param == Qt::ShiftModifier ? "shift"
                                                                                  : "ctrl");
                         });

// One check after all five presses is enough, since a help window opened by one of them would
// still be there.
TEST_F(Help, AltF1AndOtherKeysOpenNothing) {
    press(Qt::Key_F1, Qt::AltModifier);
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_H, Qt::Key_Question, Qt::Key_Help})
        press(key);
    EXPECT_TRUE(helpWindows().empty());
}

TEST_F(Help, SecondF1BringsTheOpenWindowBackToItsContents) {
    press(Qt::Key_F1);
    ASSERT_EQ(helpWindows().size(), 1u);
    QTextBrowser* first = helpWindows().front();
    // Leaves the contents page, otherwise the second F1 would have nothing to bring back and the
    // source check would prove nothing.
    first->setSource(QUrl("qrc:/help/keyboard.html"));
    wnd().activateWindow();
    press(Qt::Key_F1);
    ASSERT_EQ(helpWindows().size(), 1u);
    // The same pointer means the window was reused. Its history then runs contents, keyboard,
    // contents, which is why a step back must be available; a fresh window would have none.
    EXPECT_EQ(helpWindows().front(), first);
    EXPECT_EQ(first->source(), QUrl("qrc:/help/contents.html"));
    EXPECT_TRUE(first->isBackwardAvailable()) << "the page read before is one step back";
}

// A screen reader hears the manual by its name; Tab goes from link to link and Return follows
// the link it is on.
TEST_F(Help, TheManualIsNamedAndItsLinksFollowByKeyboard) {
    press(Qt::Key_F1);
    ASSERT_EQ(helpWindows().size(), 1u);
    QTextBrowser* manual = helpWindows().front();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(manual);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->text(QAccessible::Name), "Manual");
    manual->window()->activateWindow();
    // activateWindow() only asks the window system, which may act later. Qt is told directly as
    // well, because setFocus() gives real focus only in the active window and the Tab presses
    // depend on it.
    QApplication::setActiveWindow(manual->window());
    manual->setFocus();
    // Tab in a QTextBrowser moves the text cursor onto the next link, so the format at the cursor
    // tells which link is current. Off any link the result is empty.
    const auto linkAtCursor = [&] { return manual->textCursor().charFormat().anchorHref(); };
    QTest::keyClick(manual, Qt::Key_Tab);
    const QString first = linkAtCursor();
    ASSERT_FALSE(first.isEmpty());
    QTest::keyClick(manual, Qt::Key_Tab);
    const QString second = linkAtCursor();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
    EXPECT_TRUE(manual->hasFocus()) << "Tab stays among the links";
    QTest::keyClick(manual, Qt::Key_Return);
    // The second link is followed, not the first, which shows that Return obeys the cursor. Its
    // address is relative, so it is resolved against the contents page, as the browser does it.
    EXPECT_EQ(manual->source(), QUrl("qrc:/help/contents.html").resolved(QUrl(second)));
}

// The windows are counted directly after shutDown(), with no event handling by the test in
// between, so closing the manual can't be left for later.
TEST_F(Help, WindowGoesWithTheProgram) {
    press(Qt::Key_F1);
    ASSERT_EQ(helpWindows().size(), 1u);
    shutDown(program());
    EXPECT_TRUE(helpWindows().empty());
}

// Every link and picture of a page, as the page's URL resolves it.
std::vector<QUrl> targetsOf(const QUrl& page, const QString& html) {
    // Qt's own parser reads the page, so the links found are those the help window would offer,
    // not whatever a text search turns up.
    QTextDocument document;
    document.setHtml(html);
    std::vector<QUrl> targets;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A place that is only the goal of links is an anchor too, but without an address; an
            // empty one would resolve to the page itself and count as a link. The picture test
            // stands apart from the link test, so a picture within a link can give both targets.
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor() && !f.anchorHref().isEmpty())
                targets.push_back(page.resolved(QUrl(f.anchorHref())));
            if (f.isImageFormat()) targets.push_back(page.resolved(QUrl(f.toImageFormat().name())));
        }
    return targets;
}

// An unreadable file gives an empty string. The callers then fail by themselves: such a page has
// no targets, and no fragment is found in it.
QString textOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Each language's manual: its pages link within it, and to pictures shared by all of them.
class HelpPages : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpPages, EveryLinkResolvesAndEveryPageIsReached) {
    // The parameter is empty or "de/", giving "/help/" or "/help/de/". The same path serves as a
    // URL after "qrc:" and as a file name after ":".
    const QString folder = QStringLiteral("/help/") + GetParam();
    const QStringList pages = QDir(":" + folder).entryList({"*.html"}, QDir::Files);
    ASSERT_TRUE(pages.contains("contents.html"));
    // Paths are kept without the colon, in the form target.path() returns. The contents page is
    // entered beforehand because F1 opens it, so no page has to link to it.
    std::set<QString> reached{folder + "contents.html"};
    for (const QString& name : pages) {
        const QUrl page("qrc:" + folder + name);
        const std::vector<QUrl> targets = targetsOf(page, textOf(":" + folder + name));
        EXPECT_FALSE(targets.empty()) << name.toStdString() << " links nowhere";
        for (const QUrl& target : targets) {
            const std::string where = name.toStdString() + " -> " + target.toString().toStdString();
            // Asserted before the path is used: with another scheme, the path would say nothing
            // about the resources.
            ASSERT_EQ(target.scheme(), "qrc") << where;
            const QString file = ":" + target.path();
            ASSERT_TRUE(QFile::exists(file)) << where;
            if (file.endsWith(".html")) {
                // From the German manual, "../contents.html" resolves to ":/help/", not
                // ":/help/de/", and fails although the file exists. Pictures are exempt, as the
                // manuals share them.
                EXPECT_EQ(QFileInfo(file).path() + "/", ":" + folder) << where << " leaves it";
            }
            if (target.hasFragment()) {
                // The fragment is sought in the page's source as name="...", so link goals must be
                // written with that attribute and double quotes.
                EXPECT_TRUE(textOf(file).contains("name=\"" + target.fragment() + "\"")) << where;
            }
            reached.insert(target.path());
        }
    }
    for (const QString& name : pages)
        EXPECT_TRUE(reached.count(folder + name))
            << name.toStdString() << " is linked from no page";
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPages, ::testing::Values("", "de/"), [](const auto& info) {
    return std::string(*info.param ? "german" : "english");
});

// The German manual has the same pages as the English one.
TEST(HelpPagesGerman, HasEveryEnglishPage) {
    // QDir sorts by name unless told otherwise, so equal lists mean equal sets of names: a page
    // missing from or added to either side fails. Subfolders aren't searched, which keeps the
    // German pages out of the English list.
    const QStringList english = QDir(":/help").entryList({"*.html"}, QDir::Files);
    EXPECT_EQ(QDir(":/help/de").entryList({"*.html"}, QDir::Files), english);
}

} // namespace
