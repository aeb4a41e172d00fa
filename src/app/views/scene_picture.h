// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on screen as vectors, for Save Picture As SVG or PDF and for Print: the background,
// the probe vectors, what the long commands drew since the scene redraw (field lines as segments,
// equipotentials as lines in a file, as an image of their marks at the canvas's resolution in
// print), the charges with their signs and amounts as text, and the potential legend over all.
#pragma once

#include "platform/picture/vector_picture.h"

class QPainter;
struct Program;

// Paints onto a page of platform::pageOf the main window's canvas.
void paintScene(const Program& program, QPainter& painter,
                platform::PictureUse use = platform::PictureUse::File);
