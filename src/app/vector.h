// A probe point with the field of all charges computed there, drawn as an arrow (the field vector
// itself, one world unit per unit of field, with barbs of length 1) or as a grain.
#pragma once

#include "app/globals.h"

class CPCanvas;
class CPWindow;

class Vector {
public:
    Vector(double xPos, double yPos, CPWindow& window);

    void setComps(double x, double y) {
        _xComp = x;
        _yComp = y;
    }
    double xPos() const { return _xPos; }
    double yPos() const { return _yPos; }
    double xComp() const { return _xComp; }
    double yComp() const { return _yComp; }

    // As an arrow.
    void show();
    // As a grain: a segment of the given length along the field, centred on the probe.
    void show(double length);

private:
    double _xPos;
    double _yPos;
    double _xComp = 0;
    double _yComp = 0;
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
