// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reaches on the canvas: each charge a child of it, in the list's order,
// named by its amount and place ("Charge +1000 at x 30.0, y 50.0"), the keyboard's selected one
// focused; and what it is told as the keys act.
#pragma once

#include "core/lesson.h"

#include <QString>

class Charge;
struct Program;

// "Charge +1000 at x 30.0, y 50.0", numbers in the interface's form.
QString chargeName(const Charge& charge);
// Gives the canvas its children and their focus as the scene stands.
void showChargeAccess(Program& program);

// What a screen reader is told of a charge.
enum class ChargeNews { Placed, Moved, AmountChanged, Deleted };
void announceCharge(Program& program, ChargeNews news, const Charge& charge);
// With the readout there (the probe's own is drawn at the next pass).
void announceProbePlaced(Program& program, core::ScenePoint at);
// The keyboard's cursor where it stands, and the readout there.
void announceCursor(Program& program);
