// SPDX-License-Identifier: GPL-3.0-or-later
// A window's picture painted as vectors, for a file of its own or a printed page
// (CPWindow::setVectorPicture).
#pragma once

#include <functional>

class QPainter;

namespace platform {

// What the picture is painted for: a file of its own (SVG or PDF) or a printed page, which may
// show some of it as the screen's pixels.
enum class PictureUse { File, Print };
// Paints the picture onto a page of pageOf's size (platform/picture/vector_picture.h).
using PicturePainter = std::function<void(QPainter&, PictureUse)>;

} // namespace platform
