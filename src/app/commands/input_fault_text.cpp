// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/input_fault_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {

// The translation context.
struct InputFaults {
    Q_DECLARE_TR_FUNCTIONS(InputFaults)
};

QString faultSentence(const InputFault& fault, const QString& typed) {
    // Any other kind of fault held by the variant gets the general sentence, as TooLarge does
    // below.
    const auto* number = std::get_if<core::NumberFault>(&fault);
    if (!number) return InputFaults::tr("“%1” is not a number this field takes.").arg(typed);
    switch (*number) {
    case core::NumberFault::Empty:
        return InputFaults::tr("The field is empty.");
    case core::NumberFault::NotANumber:
        return InputFaults::tr("“%1” is not a number.").arg(typed);
    case core::NumberFault::Ambiguous:
        return InputFaults::tr("“%1” can be read as two different numbers.").arg(typed);
    case core::NumberFault::Fraction:
        return InputFaults::tr("“%1” is not a whole number.").arg(typed);
    case core::NumberFault::TooLarge:
        break;
    }
    return InputFaults::tr("“%1” is not a number this field takes.").arg(typed);
}

QString acceptedSentence(NumberField field, core::NumberForm form) {
    const FieldRange range = rangeOf(field);
    // Written by typedNumberText in the field's own form, so the limits look the way the user
    // would type them.
    const QString lowest = typedNumberText(range.lowest, form),
                  highest = typedNumberText(range.highest, form);
    if (field == NumberField::Amount)
        return InputFaults::tr("The charge must lie between %1 and %2 and must not be 0.")
            .arg(lowest, highest);
    return InputFaults::tr("Type a whole number from %1 to %2.").arg(lowest, highest);
}

// The digits of a whole magnitude, in groups of three from 10 000 on.
QString groupedDigits(const QString& digits) {
    // Four digits stay together: 1234, not 1 234.
    if (digits.size() <= 4) return digits;
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A space goes in where the digits still to come are a multiple of three: 10000 is split
        // at i = 2, with three left, into 10 000. The test i > 0 keeps 100000, six digits, from
        // starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += QChar(0x00a0);
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

QString inputFaultText(const InputFault& fault, const QString& typed, NumberField field,
                       core::NumberForm form) {
    return faultSentence(fault, typed.trimmed()) + QLatin1Char(' ') + acceptedSentence(field, form);
}

QString typedNumberText(double value, core::NumberForm form) {
    // The sign is left off here and put back at the end, so it is not counted as a digit in the
    // grouping.
    const QString plain = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    // Without a decimal point, point is -1, and left(-1) returns the whole string.
    QString text = groupedDigits(plain.left(point));
    if (point >= 0) text += QChar(form.decimalMark) + plain.mid(point + 1);
    // In German form -1234.5 goes from "1234.5" to "1234", then "1234,5", and gets its minus here.
    return value < 0 ? QChar(0x2212) + text : text;
}
