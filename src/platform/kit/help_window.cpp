// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/help_window.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QToolBar>

namespace platform {

namespace {
// Shows a manual's pages in a window of their own, with back, forward and home. The constructor
// loads the home page last, when the style sheet, the toolbar and the title connection are in
// place. From then on the browser's sourceChanged leads to showTitle, which composes the window
// title, and the browser's loadResource turns SVG pictures into images of the screen's density.
constexpr int defaultWidth = 720, defaultHeight = 640;

// The pages' look: the system's font, a little air around the text.
constexpr const char* pageStyle = "body { margin: 8px; } h1 { margin-bottom: 12px; } "
                                  "h2 { margin-top: 18px; } th { background-color: #e8e8e8; }";
} // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // The test of the ending heeds case: a path ending in ".SVG" goes to Qt's own loading.
    if (type != QTextDocument::ImageResource || !name.path().endsWith(QLatin1String(".svg")))
        return QTextBrowser::loadResource(type, name);
    QSvgRenderer svg(QTextBrowser::loadResource(type, name).toByteArray());
    // Missing data arrives here as an empty array, which is no valid SVG either.
    if (!svg.isValid()) return {};
    const qreal ratio = devicePixelRatioF();
    // A drawing of 100 x 50 at ratio 2 gets 200 x 100 pixels.
    QImage image(svg.defaultSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the drawing paints nothing.
    image.fill(Qt::transparent);
    // Set before the painter opens, which then works in logical units; so the target below is the
    // unscaled size.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(svg.defaultSize())));
    return image;
}

HelpWindow::HelpWindow(const QUrl& home) : _browser(new HelpBrowser(this)), _home(home) {
    // Closing deletes the window, so a plain pointer to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // A default style sheet acts only on HTML set after it, so it must precede setSource.
    _browser->document()->setDefaultStyleSheet(QString::fromLatin1(pageStyle));
    _browser->setOpenExternalLinks(true);
    // A screen reader hears the manual by its name; Tab moves between its links, Return follows
    // one.
    _browser->setAccessibleName(tr("Manual"));
    _browser->setTabChangesFocus(false);
    _browser->setTextInteractionFlags(Qt::TextBrowserInteraction);
    setCentralWidget(_browser);
    addNavigation();
    connect(_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::showTitle);
    resize(defaultWidth, defaultHeight);
    _browser->setSource(_home);
}

void HelpWindow::showHome() {
    _browser->setSource(_home);
}

// The contents page names the book; other pages show their own title before it.
void HelpWindow::showTitle(const QUrl& page) {
    // The home page comes first, so _book is filled before another page needs it: "Files" in the
    // book "Manual" gives "Files - Manual".
    if (page == _home) _book = _browser->documentTitle();
    setWindowTitle(page == _home ? _book
                                 : _browser->documentTitle() + QStringLiteral(" - ") + _book);
}

// The desktop's icon of that name, else the style's own.
QIcon HelpWindow::icon(const char* themeName, QStyle::StandardPixmap fallback) const {
    return QIcon::fromTheme(QString::fromLatin1(themeName), style()->standardIcon(fallback));
}

void HelpWindow::addNavigation() {
    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = bar->addAction(icon("go-previous", QStyle::SP_ArrowBack), tr("&Back"), _browser,
                                   &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    connect(_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(icon("go-next", QStyle::SP_ArrowForward), tr("&Forward"),
                                      _browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    connect(_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QAction* home = bar->addAction(icon("go-home", QStyle::SP_DirHomeIcon), tr("&Home"), this,
                                   &HelpWindow::showHome);
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    // The two signals tell only of changes in the history, so the empty history of a new window is
    // set by hand.
    back->setEnabled(false);
    forward->setEnabled(false);
    // In no toolbar: adding it to the window is what makes its shortcuts work.
    auto* close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

} // namespace platform
