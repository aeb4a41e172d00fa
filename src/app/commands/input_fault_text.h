// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a refused number field, beside fault_text.h: what was typed, why it is refused,
// and what the field takes, with the range written so that the field itself takes it.
#pragma once

#include "app/commands/number_field.h"
#include "core/numbers.h"

#include <QString>

// Two sentences: the typed text and its fault, then what the field takes, in the form.
QString inputFaultText(const InputFault& fault, const QString& typed, NumberField field,
                       core::NumberForm form);

// A number as a person writes it in the form: a minus of U+2212, from 10 000 on groups of three
// after U+00A0, the form's decimal mark (1234.5 -> "1234,5" in German, -100000 -> "−100 000").
QString typedNumberText(double value, core::NumberForm form);
