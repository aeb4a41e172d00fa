// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: a canvas with a menu bar, of a fixed size or filling the screen.
#pragma once

#include "platform/kit/cpcanvas.h"
#include "platform/kit/picture_painter.h"
#include "platform/raster/cpcolor.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class CanvasView;
class CPKeyboard;
class CPMenu;
class CPMenuBase;

class CPWindow : public QMainWindow {
    Q_OBJECT
public:
    // OnScreen: shown at once, its canvas in the screen's device pixels. PictureOnly: never
    // shown, one canvas pixel a logical pixel, for drawing a picture without a display.
    enum class Showing { OnScreen, PictureOnly };
    // clientSize is the canvas size; the user cannot resize the window, only make it full screen.
    CPWindow(const QString& title, CPMenu* menu, CPSize clientSize, CPPosition position = {},
             Showing showing = Showing::OnScreen);
    ~CPWindow() override;

    CPCanvas& canvas() { return *_canvas; }
    CanvasView* view() const { return _view; }
    CPMenuBase* menu() const;

    // freeze(true): drawing goes to the picture only; redraw() ends the freeze and shows it.
    void freeze(bool on) { _canvas->freeze(on); }
    void redraw();

    // Client size of a full-screen window on the primary screen.
    static int maxWidth();
    static int maxHeight();
    // Device pixels to one logical pixel on the primary screen: 2 on a 4K screen at 200 %.
    static double screenPixelRatio();

    // The document the window shows: its name in the title, marked while it has changes that are
    // not saved (Qt's window-modified mark); an empty name shows the window's own title, unmarked.
    enum class Changes { Saved, Unsaved };
    void showDocument(const QString& name, Changes changes);
    // The title as the window shows it, without the mark: for captions and message boxes.
    QString caption() const;

    // Window: the canvas at the window's own size, the one it was made with. Full: the window
    // fills the screen it is on, and the canvas the window below the menu bar. The canvas takes
    // its new size once the window has it (resizeCanvas).
    enum class Screen { Window, Full };
    void showOn(Screen screen);
    Screen shownOn() const { return _shownOn; }
    // The canvas gets a new picture of this logical size, at its pixel ratio, and the resize
    // handler hears of it; nothing when the picture has this size already. The view calls it when
    // it is laid out anew. While the canvas is frozen (long work may draw into it), the new size
    // waits for the redraw that ends the freeze.
    void resizeCanvas(CPSize logical);
    void registerResize(std::function<void()> callback) { _onResize = std::move(callback); }

    void registerClose(std::function<void()> callback) { _onClose = std::move(callback); }
    void attach(CPKeyboard& keyboard);
    void activate();

    // Frame drawn around a printed window picture, and whether the title is printed above it.
    enum class Caption { None, Title };
    struct PrintFrame {
        CPColor outline, shadow; // transparent: none
        Caption caption;
    };
    static PrintFrame printFrame();

    // Draws the picture as it stands as vectors; with one, Save Picture As also offers SVG and
    // PDF.
    void setVectorPicture(platform::PicturePainter painter) { _vectorPicture = std::move(painter); }
    const platform::PicturePainter& vectorPicture() const { return _vectorPicture; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CPCanvas> _canvas;
    CanvasView* _view = nullptr;
    CPMenu* _menu = nullptr;
    QString _title;
    std::function<void()> _onClose, _onResize;
    Screen _shownOn = Screen::Window;
    CPSize _windowSize; // the canvas's logical size in the window
    std::optional<CPSize> _pendingSize;
    platform::PicturePainter _vectorPicture;
};
