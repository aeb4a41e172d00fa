// SPDX-License-Identifier: GPL-3.0-or-later
// The number fields of the dialogs: what each takes, and the reading of its text.
#pragma once

#include "core/numbers.h"

#include <QStringView>
#include <variant>

// Each field that takes a number: the amount of a new charge, Show Field's grid points, Show
// Field Lines' lines per charge, and each of Show Equipotentials' two values.
enum class NumberField { Amount, GridPoints, LinesPerCharge, ScanValue };

enum class Zero { Taken, Refused };

// What a field takes: a number of this kind from lowest to highest, with or without 0.
struct FieldRange {
    core::NumberKind kind;
    double lowest, highest;
    Zero zero;
};

FieldRange rangeOf(NumberField field);

// A number read whole, but one the field does not take.
struct OutOfRange {};
using InputFault = std::variant<core::NumberFault, OutOfRange>;

// The field's number in the text, written in the form, or why it is refused.
std::variant<double, InputFault> readNumberField(QStringView text, NumberField field,
                                                 core::NumberForm form);
