// SPDX-License-Identifier: GPL-3.0-or-later
// Printing, saving and copying the window's picture: the kit's own commands, which the program
// puts on items of its window's menu (on Linux a program cannot add to the window's system menu).
// Each works on the picture as it stands, field lines and all.
#pragma once

#include "core/safe_save.h"

#include <QString>
#include <optional>

class CPWindow;
class QPrinter;

namespace platform {

// The print dialog, then the page of printOn.
void printPicture(CPWindow& window);
// A file dialog offering PNG (the default), BMP and JPEG, and SVG and PDF when the window draws
// its picture as vectors (CPWindow::setVectorPicture); an image file holds the picture pixel for
// pixel (JPEG as near as it can). The file is written whole or not at all; a failure is told.
void savePicture(CPWindow& window);
// The picture onto the clipboard, as an image.
void copyPicture(CPWindow& window);

// The types of picture file that Save Picture As writes; SVG and PDF need a window that draws
// its picture as vectors.
enum class PictureType { Png, Bmp, Jpeg, Svg, Pdf };
// The type that the file's extension names (.png, .bmp, .jpg, .jpeg, .svg or .pdf, in any case).
std::optional<PictureType> pictureTypeOf(const QString& path);
// The window's picture as it stands, written into the file as Save Picture As writes it: whole
// or not at all. A failure gives the reason and is not told here; a picture that could not be
// made fails with the reason as Qt or the kit gives it.
core::SaveResult writePicture(CPWindow& window, const QString& path, PictureType type);

// One page, landscape for a picture wider than tall, else portrait: the window's title as a
// caption above the picture (if the print frame asks for it), the picture scaled to fit the page
// with its aspect kept, and the print frame around it. The picture is the window's vector picture
// where it has one (CPWindow::setVectorPicture), else its pixels without loss. A PDF file is
// written whole or not at all, as every file; a failure is told. AsChosen keeps the orientation
// that the print dialog, turned to the picture first, came back with.
enum class PageTurn { ToThePicture, AsChosen };
void printOn(QPrinter& printer, CPWindow& window, PageTurn turn = PageTurn::ToThePicture);

} // namespace platform
