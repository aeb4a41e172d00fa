// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/ask.h"

#include "app/commands/input_fault_text.h"
#include "app/commands/language.h"

ReadOrRefused<double> readField(const CPEdit& edit, NumberField field) {
    const QString typed = QString::fromStdString(edit.text());
    // Fetched once, so that a refusal is worded for the same number form the text was read with.
    const core::NumberForm form = typedNumberForm();
    const std::variant<double, InputFault> read = readNumberField(typed, field, form);
    // Past this line the variant holds an InputFault, so std::get cannot throw.
    if (const auto* value = std::get_if<double>(&read)) return *value;
    return Refused{inputFaultText(std::get<InputFault>(read), typed, field, form), edit.name()};
}
