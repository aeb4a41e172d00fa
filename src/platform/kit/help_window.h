// SPDX-License-Identifier: GPL-3.0-or-later
// The help window behind CPHelp: one per program, with its own history.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

// A browser of pages in the resources; SVG pictures are drawn at the screen's density.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(const QUrl& home);
    void showHome();

private:
    void addNavigation();
    QIcon icon(const char* themeName, QStyle::StandardPixmap fallback) const;
    void showTitle(const QUrl& page);

    HelpBrowser* _browser;
    QUrl _home;
    QString _book; // the contents page's title
};

} // namespace platform
