// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/number_field.h"

#include "core/scene_limits.h"

FieldRange rangeOf(NumberField field) {
    using core::NumberKind;
    switch (field) {
    case NumberField::Amount:
        // The range runs through 0, so its bounds cannot keep 0 out; Zero::Refused does.
        return {NumberKind::Decimal, -core::maxChargeAmount, core::maxChargeAmount, Zero::Refused};
    case NumberField::GridPoints:
        return {NumberKind::Whole, core::minGridWidth, core::maxGridWidth, Zero::Taken};
    case NumberField::LinesPerCharge:
        return {NumberKind::Whole, core::minLinesPerCharge, core::maxLinesPerCharge, Zero::Taken};
    case NumberField::ScanValue:
        // Leaves the switch for the return below, where the lowest value of 1 already excludes 0.
        break;
    }
    return {NumberKind::Whole, 1, double(core::maxScanValue), Zero::Taken};
}

// A fault in the text itself is passed on as it is; a number that was read but does not fit
// becomes OutOfRange.
std::variant<double, InputFault> readNumberField(QStringView text, NumberField field,
                                                 core::NumberForm form) {
    const FieldRange range = rangeOf(field);
    const core::TypedNumber read = core::readTypedNumber(text, range.kind, form);
    if (const auto* fault = std::get_if<core::NumberFault>(&read)) return InputFault(*fault);
    const double value = std::get<double>(read);
    // Both bounds are themselves accepted. An amount of 0 passes here and is refused by the next
    // test, as is -0, which compares equal to 0.
    if (value < range.lowest || value > range.highest) return InputFault(OutOfRange{});
    if (value == 0 && range.zero == Zero::Refused) return InputFault(OutOfRange{});
    return value;
}
