// The widget that shows a canvas: it paints from the backing picture and forwards mouse and key
// events; it draws nothing of its own.
#pragma once

#include <QWidget>
#include <functional>

class CPCanvas;

class CanvasView : public QWidget {
    Q_OBJECT
public:
    enum class Button { Left, Right };
    enum class MouseAction { Move, Press, Release };
    using MouseSink = std::function<void(MouseAction, Button, QPoint pixel)>;
    // Returns true when the key was handled.
    using KeySink = std::function<bool(QKeyEvent*, bool press)>;

    explicit CanvasView(CPCanvas& canvas, QWidget* parent = nullptr);

    void setMouseSink(MouseSink sink) { _mouse = std::move(sink); }
    void setKeySink(KeySink sink) { _key = std::move(sink); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void forward(QMouseEvent* event, MouseAction action);

    CPCanvas& _canvas;
    MouseSink _mouse;
    KeySink _key;
};
