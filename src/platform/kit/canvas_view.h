// SPDX-License-Identifier: GPL-3.0-or-later
// The widget that shows a canvas: it paints from the backing picture and forwards mouse and key
// events. Of its own it draws only the note beside the pointer, the marks and the centre text its
// owner sets, over the picture on the screen.
// A screen reader hears it as a canvas, with the name, description, value and items its owner
// gives (canvas_access.h). A finger on it (touch_gestures.h) comes to the owner's touch sink; a
// pen that reports as a mouse is a mouse.
#pragma once

#include "platform/kit/canvas_access.h"
#include "platform/kit/canvas_marks.h"
#include "platform/kit/touch_gestures.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class CPCanvas;
class QMimeData;

class CanvasView : public QWidget, public platform::AccessibleCanvas {
    Q_OBJECT
public:
    enum class Button { Left, Right };
    enum class MouseAction { Move, Press, Release };
    using MouseSink = std::function<void(MouseAction, Button, QPoint pixel)>;
    // Returns true when the key was handled. Tab and Shift+Tab come here too, not to the focus.
    using KeySink = std::function<bool(QKeyEvent*, bool press)>;
    // A single local file dropped on the view; its path goes to the sink once the drop is over.
    using FileDropSink = std::function<void(const QString& path)>;
    enum class Drops { Taken, Refused };
    // Whether a drop is taken now: asked as a drag enters and moves, and again before the sink.
    using DropGate = std::function<Drops()>;

    // The view's new size in logical pixels, after its layout gave it one.
    using ResizeSink = std::function<void(QSize logical)>;

    explicit CanvasView(CPCanvas& canvas, QWidget* parent = nullptr);

    void setMouseSink(MouseSink sink) { _mouse = std::move(sink); }
    void setKeySink(KeySink sink) { _key = std::move(sink); }
    void setResizeSink(ResizeSink sink) { _resized = std::move(sink); }
    void setFileDrop(FileDropSink sink, DropGate gate);

    // The note beside the pointer (platform/kit/pointer_note.h); an empty text shows none. It goes
    // when the pointer leaves the view.
    void setNote(const QString& text);
    const QString& note() const { return _note; }

    // Marks at world points (canvas_marks.h), shown while the view has the keyboard focus.
    void setMarks(std::vector<platform::CanvasMark> marks);
    const std::vector<platform::CanvasMark>& marks() const { return _marks; }

    // A text in the middle of the view, in a muted grey; an empty text shows none.
    void setCentreText(const QString& text);
    const QString& centreText() const { return _centreText; }

    // What a screen reader tells of the picture: its name and what it shows. Accessibility
    // clients hear of each change (NameChanged, DescriptionChanged); the same texts again are no
    // change.
    void describe(const QString& name, const QString& description);
    // The things a screen reader reaches as the canvas's children, in order, and the one that has
    // the focus while the view has the keyboard. Clients hear of items come, gone and renamed,
    // and of the focus moved.
    void setItems(std::vector<platform::CanvasItem> items, std::optional<std::size_t> focused);
    const std::vector<platform::CanvasItem>& items() const override { return _items; }
    std::optional<std::size_t> focusedItem() const override { return _focusedItem; }
    QRect itemArea(std::size_t index) const override;
    // The canvas's accessible value, as a text; clients hear of each change.
    void setValueText(const QString& text);
    const QString& valueText() const override { return _valueText; }
    // Tells a screen reader this sentence now.
    void announce(const QString& text);
    const QString& announcement() const override { return _announcement; }

    // Where the note beside the pointer stands instead, in logical pixels; none: by the pointer.
    void setNoteAnchor(std::optional<QPoint> anchor);

    // A finger's gesture at a canvas (device) pixel.
    using TouchSink = std::function<void(platform::Touch, QPoint pixel)>;
    void setTouchSink(TouchSink sink);
    // The pixel under the pointer while it is over the view, and the canvas's (device) pixel.
    std::optional<QPoint> pointer() const { return _pointer; }
    std::optional<QPoint> pointerPixel() const { return _pointerPixel; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The file of a drop that would be taken now.
    std::optional<QString> droppedFile(const QMimeData* data) const;
    void forward(QMouseEvent* event, MouseAction action);
    QPoint devicePixel(QPointF logical) const;

    CPCanvas& _canvas;
    MouseSink _mouse;
    KeySink _key;
    ResizeSink _resized;
    FileDropSink _fileDrop;
    DropGate _dropGate;
    QString _note;
    QRect _noteArea;
    std::vector<platform::CanvasMark> _marks;
    QString _centreText;
    std::optional<QPoint> _pointer, _pointerPixel;
    std::optional<QPoint> _noteAnchor;
    std::vector<platform::CanvasItem> _items;
    std::optional<std::size_t> _focusedItem;
    QString _valueText, _announcement;
    platform::TouchGestures _touch;
};
