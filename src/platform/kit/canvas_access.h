// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on a canvas view (canvas_view.h): the view, heard as a canvas with
// its owner's name, description and value text, has the owner's items as its children, in their
// order, the focused one focused while the view has the keyboard; after them one notice, whose
// text is the last announcement and whose showing a screen reader speaks. Qt from 6.8 on
// announces directly and has no notice.
#pragma once

#include <QRect>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace platform {

// A thing on the canvas a screen reader reaches: its name, and where it lies in world units.
struct CanvasItem {
    QString name;
    double x = 0, y = 0, radius = 0;
    bool operator==(const CanvasItem&) const = default;
};

// What a view gives its interface.
class AccessibleCanvas {
public:
    virtual ~AccessibleCanvas() = default;
    virtual const std::vector<CanvasItem>& items() const = 0;
    virtual std::optional<std::size_t> focusedItem() const = 0;
    // The item's place on the screen, in global logical pixels.
    virtual QRect itemArea(std::size_t index) const = 0;
    virtual const QString& valueText() const = 0;
    virtual const QString& announcement() const = 0;
};

// Qt's factory of the views' interfaces (a widget that is an AccessibleCanvas), installed once by
// the first view.
QAccessibleInterface* canvasAccess(const QString& className, QObject* object);

// Tells the clients what changed on the view: items gone or come (from `from` on), renamed, the
// focus moved, the value text, an announcement.
void tellItemsChanged(QWidget& view, std::size_t before, std::size_t now);
void tellItemRenamed(QWidget& view, std::size_t index);
void tellFocus(QWidget& view, std::optional<std::size_t> focused);
void tellValue(QWidget& view, const QString& text);
void tellAnnouncement(QWidget& view, const QString& text);

} // namespace platform
