// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/canvas_view.h"

#include "platform/kit/cpcanvas.h"
#include "platform/kit/pointer_note.h"

#include <QAccessibleWidget>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTouchEvent>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A grey that reads on a black and on a white picture alike (about 4 : 1 against either).
constexpr QRgb mutedGrey = qRgb(0x80, 0x80, 0x80);

// Restores the painter, so the grey pen does not reach the note and marks painted after it.
void paintCentreText(QPainter& painter, const QRect& area, const QString& text) {
    painter.save();
    painter.setPen(QColor(mutedGrey));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}

} // namespace

CanvasView::CanvasView(CPCanvas& canvas, QWidget* parent) : QWidget(parent), _canvas(canvas) {
    // A static local, so the factory is installed once however many views are made. The comma
    // gives the void call a value to initialise it with.
    [[maybe_unused]] static const bool heardAsCanvas =
        (QAccessible::installFactory(platform::canvasAccess), true);
    const CPSize logical = canvas.logicalSize();
    setFixedSize(logical.width, logical.height);
    // The backing picture covers every pixel; while the canvas is frozen the screen keeps the
    // last picture, so nothing may be erased behind our back.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held, and the pointer's place
    // would go stale.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Without this Qt would send a finger's touch as mouse events, and _touch would get nothing.
    setAttribute(Qt::WA_AcceptTouchEvents);
    canvas.setView(this);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    // Leaves before a painter is made, so the screen keeps its pixels and markShown is not called
    // for a picture that was not painted.
    if (_canvas.isFrozen()) return;
    QPainter painter(this);
    const QRectF shown(event->rect());
    const double r = _canvas.pixelRatio();
    // The target is in logical pixels, the source in the picture's own. At ratio 2, a 10 by 10
    // area at (20, 30) is read as 20 by 20 from (40, 60).
    painter.drawImage(shown, _canvas.image(), QRectF(shown.topLeft() * r, shown.size() * r));
    if (!_centreText.isEmpty()) paintCentreText(painter, rect(), _centreText);
    if (!_note.isEmpty() && event->rect().intersects(_noteArea))
        platform::paintNote(painter, _noteArea, _note);
    if (hasFocus() && !_marks.empty())
        platform::paintMarks(painter, _marks, _canvas.mapping(), _canvas.pixelRatio());
    _canvas.markShown();
}

// The anchor wins over the pointer. With neither, or with an empty text, the area is empty and the
// stored note becomes empty too, so note() tells what is shown and not what was asked for.
void CanvasView::setNote(const QString& text) {
    const std::optional<QPoint> at = _noteAnchor ? _noteAnchor : _pointer;
    const QRect area =
        text.isEmpty() || !at ? QRect() : platform::noteArea(text, *at, size(), fontMetrics());
    if (text == _note && area == _noteArea) return;
    // Only the note's old and new place are painted again, from the picture.
    update(_noteArea);
    update(area);
    _note = area.isEmpty() ? QString() : text;
    _noteArea = area;
}

void CanvasView::setCentreText(const QString& text) {
    if (text == _centreText) return;
    _centreText = text;
    update();
}

void CanvasView::setMarks(std::vector<platform::CanvasMark> marks) {
    if (marks == _marks) return;
    _marks = std::move(marks);
    update();
}

void CanvasView::focusInEvent(QFocusEvent* event) {
    // Marks show only with the focus, so gaining or losing it needs a repaint if there are any.
    if (!_marks.empty()) update();
    QWidget::focusInEvent(event);
    // After the canvas, which Qt tells once this returns, the item that has the focus within it.
    if (_focusedItem)
        QMetaObject::invokeMethod(
            this, [this] { platform::tellFocus(*this, _focusedItem); }, Qt::QueuedConnection);
}

void CanvasView::focusOutEvent(QFocusEvent* event) {
    if (!_marks.empty()) update();
    QWidget::focusOutEvent(event);
}

void CanvasView::describe(const QString& name, const QString& description) {
    // QWidget tells the clients of each change it is given.
    if (name != accessibleName()) setAccessibleName(name);
    if (description != accessibleDescription()) setAccessibleDescription(description);
}

void CanvasView::setItems(std::vector<platform::CanvasItem> items,
                          std::optional<std::size_t> focused) {
    const std::size_t before = _items.size();
    // The new list goes in before any client is told, because the interfaces read items() live.
    // The old one is kept for comparing names.
    std::vector<platform::CanvasItem> old = std::exchange(_items, std::move(items));
    if (before != _items.size()) platform::tellItemsChanged(*this, before, _items.size());
    // Only places present in both lists are compared; the others were told as come or gone. A
    // changed position or radius raises no event, as itemArea works it out when asked.
    for (std::size_t i = 0; i < std::min(before, _items.size()); ++i)
        if (old[i].name != _items[i].name) platform::tellItemRenamed(*this, i);
    // A focus beyond the end of the new list counts as none.
    if (focused && *focused >= _items.size()) focused.reset();
    if (focused == _focusedItem) return;
    _focusedItem = focused;
    platform::tellFocus(*this, focused);
}

// A square of the item's radius, at least a few pixels wide, round the pixel of its centre.
QRect CanvasView::itemArea(std::size_t index) const {
    const platform::CanvasItem& item = _items.at(index);
    const core::WorldMapping& map = _canvas.mapping();
    const double ratio = _canvas.pixelRatio();
    const QPointF centre((map.column(item.x) + 0.5) / ratio, (map.row(item.y) + 0.5) / ratio);
    // An item whose radius comes to less than 2 logical pixels still gets a square 4 pixels wide.
    const double r = std::max(2.0, item.radius / map.unitsPerPixel() / ratio);
    const QRectF area(centre - QPointF(r, r), centre + QPointF(r, r));
    return QRect(mapToGlobal(area.topLeft().toPoint()), area.size().toSize());
}

void CanvasView::setValueText(const QString& text) {
    if (text == _valueText) return;
    // Stored before the event, so a client that asks for the value in answer to it reads the new
    // text.
    _valueText = text;
    platform::tellValue(*this, text);
}

// Unlike the value, the same text again is told again. It is stored first because the notice reads
// it back through announcement().
void CanvasView::announce(const QString& text) {
    _announcement = text;
    platform::tellAnnouncement(*this, text);
}

// Only stores the place; a note already shown moves at the next setNote.
void CanvasView::setNoteAnchor(std::optional<QPoint> anchor) {
    _noteAnchor = anchor;
}

void CanvasView::leaveEvent(QEvent* event) {
    _pointer.reset();
    _pointerPixel.reset();
    // An anchored note does not depend on the pointer, so it stays.
    if (!_noteAnchor) setNote({});
    QWidget::leaveEvent(event);
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (_resized) _resized(event->size());
}

// The canvas's pixels are the device's.
QPoint CanvasView::devicePixel(QPointF logical) const {
    const QPointF p = logical * _canvas.pixelRatio();
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

void CanvasView::setTouchSink(TouchSink sink) {
    // An empty sink is passed on as empty. Wrapped in the lambda below it would look set, and
    // calling it would throw.
    if (!sink) return _touch.setSink({});
    _touch.setSink([this, sink = std::move(sink)](platform::Touch touch, QPointF logical) {
        sink(touch, devicePixel(logical));
    });
}

// For a move the button is Left as a filler and tells nothing about what is held. A press or
// release of a button other than left or right changes no state and does not reach the sink.
void CanvasView::forward(QMouseEvent* event, MouseAction action) {
    Button button = Button::Left;
    if (action != MouseAction::Move) {
        if (event->button() == Qt::LeftButton)
            button = Button::Left;
        else if (event->button() == Qt::RightButton)
            button = Button::Right;
        else
            return;
    }
    event->accept();
    const QPointF p = event->position();
    const QPoint pixel(int(std::floor(p.x())), int(std::floor(p.y())));
    // A held button keeps the mouse, and its moves come from outside the view too.
    _pointer = rect().contains(pixel) ? std::optional(pixel) : std::nullopt;
    _pointerPixel = _pointer ? std::optional(devicePixel(p)) : std::nullopt;
    // The sink gets the pixel even when it lies outside the view, so a drag can be followed past
    // the edge; only _pointer and _pointerPixel are cleared there.
    if (_mouse) _mouse(action, button, devicePixel(p));
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    forward(event, MouseAction::Press);
}
// A double click's second press arrives as a plain press.
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    forward(event, MouseAction::Press);
}
void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    forward(event, MouseAction::Release);
}
void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    forward(event, MouseAction::Move);
}

// Tab and Shift+Tab go to the key sink first; what it leaves moves the focus, as in any widget.
bool CanvasView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (_touch.take(static_cast<QTouchEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt reports Shift+Tab as Key_Backtab. Both are caught here because QWidget::event would
        // use them to move the focus before keyPressEvent saw them.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && _key && _key(key, true)) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CanvasView::keyPressEvent(QKeyEvent* event) {
    if (_key && _key(event, true))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void CanvasView::keyReleaseEvent(QKeyEvent* event) {
    if (_key && _key(event, false))
        event->accept();
    else
        QWidget::keyReleaseEvent(event);
}

void CanvasView::setFileDrop(FileDropSink sink, DropGate gate) {
    _fileDrop = std::move(sink);
    _dropGate = std::move(gate);
    // An empty sink switches drops off for the view. An empty gate refuses nothing.
    setAcceptDrops(bool(_fileDrop));
}

// The one test behind entering, moving and dropping, so all three agree. It gives nothing without
// a sink, when the gate refuses, for two or more URLs, or for a URL that is not a local file.
std::optional<QString> CanvasView::droppedFile(const QMimeData* data) const {
    if (!_fileDrop || !data || (_dropGate && _dropGate() == Drops::Refused)) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    return urls.front().toLocalFile();
}

void CanvasView::dragEnterEvent(QDragEnterEvent* event) {
    // A drag must be accepted on entering for its moves and drop to follow, so both events are
    // answered alike.
    dragMoveEvent(event);
}

void CanvasView::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CanvasView::dropEvent(QDropEvent* event) {
    const std::optional<QString> file = droppedFile(event->mimeData());
    if (!file) return event->ignore();
    event->acceptProposedAction();
    // The drag's source waits for the drop to end; what the file starts (a message, say) waits.
    QMetaObject::invokeMethod(
        this,
        [this, path = *file] {
            // Sink and gate are asked again because either may have changed since the drop was
            // accepted. The path was copied, as the event and its data are gone by now.
            if (_fileDrop && (!_dropGate || _dropGate() == Drops::Taken)) _fileDrop(path);
        },
        Qt::QueuedConnection);
}
