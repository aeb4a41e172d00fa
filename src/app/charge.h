// SPDX-License-Identifier: GPL-3.0-or-later
// A point charge of the scene, drawn as a disc of radius 1 world unit: red when positive, blue
// when negative, outlined in black.
#pragma once

#include "core/field.h"
#include "platform/cpcolor.h"

class CPWindow;

class Charge {
public:
    // Draws the charge at once.
    Charge(double x, double y, double q, CPWindow& window);

    void show();
    // Euclidean distance from the charge to (x, y), in world units.
    double distance(double x, double y) const;

    double xPos() const { return _x; }
    double yPos() const { return _y; }
    double getQ() const { return _q; }
    void setPosition(double x, double y) {
        _x = x;
        _y = y;
    }

private:
    double _q;
    double _x;
    double _y;
    CPWindow& _theWnd;
};

// The fill of a charge's disc; its outline is black.
CPColor chargeColor(double q);

// Asks for the amount in the "New Electrical Charge" dialog and places the charge at (x, y); with
// the most charges a scene holds, warns instead and places nothing.
void newCharge(double x, double y, CPWindow& window);

// Every charge of `charges`, oldest first, into contiguous arrays (emptied first).
void gatherCharges(core::ChargeArray& into);
