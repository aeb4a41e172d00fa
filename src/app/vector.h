// SPDX-License-Identifier: GPL-3.0-or-later
// A probe point with the field of all charges computed there, drawn as an arrow (the field vector
// itself, one world unit per unit of field, with barbs of length 1) or as a grain.
//
// Two ways to draw probes. Vector::show draws one probe through the canvas's move, draw and
// putPixel calls: the figure of a probe as the program defines it, easy to read and to change.
// showVectors draws all probes at once, on every core; the scene redraw (update) uses it, since
// drawing 90 000 probes one by one takes far too long. The batch must leave exactly the picture
// of the show calls made one after the other, and the app tests hold the two equal; a change to
// a probe's figure is made in core/arrow.h, which both use.
#pragma once

#include "app/globals.h"
#include "platform/stroke_batch.h"

#include <cstddef>

class CPCanvas;
class CPWindow;
class ProbeArrays;

class Vector {
public:
    Vector(double xPos, double yPos, CPWindow& window);

    double xPos() const { return _xPos; }
    double yPos() const { return _yPos; }
    // The field at the probe from the last recomputeField; (0, 0) for a probe placed since.
    double xComp() const;
    double yComp() const;

    // As an arrow.
    void show();
    // As a grain: a segment of the given length along the field, centred on the probe.
    void show(double length);

private:
    friend class ProbeArrays; // the field lives there, in the probe's slot

    static constexpr std::size_t noSlot = ~std::size_t(0);

    double _xPos;
    double _yPos;
    std::size_t _slot = noSlot;
    CPWindow& _theWnd;
};

// Places a probe at (x, y); it is drawn by the next pass of the main loop.
void newVector(double x, double y, CPWindow& window);

// The field of all charges at every probe vector: E = sum k q (P - c) / |P - c|^3, each charge's
// factor bounded above by 1e10.
void recomputeField();

// Every probe vector, oldest first, as arrows or grains of the given length: the picture their
// show calls would draw, drawn on every core.
void showVectors(CPCanvas& canvas, Modus mode, double grainLength);

// The figures of every probe vector, oldest first, as a batch of drawing takes them: three
// segments an arrow (a pixel for a probe without field), one a grain.
platform::StrokeBatch::Figures probeFigures(Modus mode, double grainLength);
