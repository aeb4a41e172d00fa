// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpwindow.h"

#include "platform/kit/canvas_view.h"
#include "platform/kit/cpkeyboard.h"
#include "platform/kit/cpmenu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <utility>

CPWindow::CPWindow(const QString& title, CPMenu* menu, CPSize clientSize, CPPosition position,
                   Showing showing)
    : _canvas(std::make_unique<CPCanvas>(clientSize,
                                         showing == Showing::OnScreen ? screenPixelRatio() : 1.0)),
      _menu(menu), _title(title) {
    setWindowTitle(title);
    _view = new CanvasView(*_canvas, this);
    setCentralWidget(_view);
    if (_menu) {
        setMenuBar(_menu->menuBar());
        _menu->setWindow(this);
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    _windowSize = _canvas->logicalSize();
    _view->setResizeSink([this](QSize logical) {
        resizeCanvas(CPSize{logical.width(), logical.height()});
    });
    if (!position.isDontCare()) move(position.x, position.y);
    if (showing == Showing::PictureOnly) return;
    show();
    _view->setFocus();
}

CPWindow::~CPWindow() {
    // From here on the menu's commands do nothing, as the menu calls no handler without a window.
    if (_menu) _menu->setWindow(nullptr);
    // The view shows the canvas, so it goes first.
    delete takeCentralWidget();
    _view = nullptr;
}

void CPWindow::showDocument(const QString& name, Changes changes) {
    setWindowTitle(name.isEmpty() ? _title : name + QStringLiteral("[*]"));
    // The window's own title has no place for the mark.
    setWindowModified(!name.isEmpty() && changes == Changes::Unsaved);
}

QString CPWindow::caption() const {
    return windowTitle().remove(QStringLiteral("[*]"));
}

CPMenuBase* CPWindow::menu() const {
    return _menu;
}

double CPWindow::screenPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

int CPWindow::maxWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size falls back to 640 by 480, the height coming from maxHeight().
    return screen ? screen->availableGeometry().width() : 640;
}

int CPWindow::maxHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 480;
}

void CPWindow::showOn(Screen screen) {
    if (screen == _shownOn) return;
    _shownOn = screen;
    if (screen == Screen::Window) {
        // Fixed again before the window manager sees the normal window, which it would otherwise
        // frame as one that can be resized.
        _view->setFixedSize(_windowSize.width, _windowSize.height);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
        showNormal();
        return;
    }
    // The fixed size goes, so that the layout gives the view all the screen's room.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    _view->setMinimumSize(1, 1);
    _view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
}

void CPWindow::redraw() {
    _canvas->redraw();
    if (const std::optional<CPSize> size = std::exchange(_pendingSize, std::nullopt))
        resizeCanvas(*size);
}

void CPWindow::resizeCanvas(CPSize logical) {
    if (_canvas->isFrozen()) {
        _pendingSize = logical;
        return;
    }
    if (_canvas->resize(logical) == CPCanvas::Resized::Unchanged) return;
    if (_onResize) _onResize();
}

void CPWindow::attach(CPKeyboard& keyboard) {
    // The keyboard is held by reference, so it must live as long as the view can still pass keys
    // to it.
    _view->setKeySink([this, &keyboard](QKeyEvent* event, bool press) {
        return keyboard.deliver(event, press, *this) != 0;
    });
}

void CPWindow::activate() {
    activateWindow();
    raise();
    _view->setFocus();
}

// A black outline, no shadow, the title above.
CPWindow::PrintFrame CPWindow::printFrame() {
    return {CPColor::toRGB(0), CPColor::transparent(), Caption::Title};
}

void CPWindow::closeEvent(QCloseEvent* event) {
    // The program decides when the window goes; the close box only tells it.
    event->ignore();
    if (_onClose) _onClose();
}
