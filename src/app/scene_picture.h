// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on screen as vectors, for Save Picture As SVG or PDF: the background, the probe
// vectors, what the long commands drew since the scene redraw (field lines as segments,
// equipotentials as an image of their marks at the canvas's resolution) and the charges on top.
#pragma once

class QPainter;
struct Program;

// Paints onto a page of platform::pageOf the main window's canvas.
void paintScene(const Program& program, QPainter& painter);
