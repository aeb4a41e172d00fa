// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/fault_text.h"

#include "app/commands/input_fault_text.h"
#include "app/commands/language.h"
#include "core/scene_limits.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonParseError>
#include <QLocale>

namespace {

// The translation contexts.
struct Faults {
    // The struct's name is the context its texts are looked up under, so renaming it detaches them
    // from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(Faults)
};
struct SceneLimits {
    Q_DECLARE_TR_FUNCTIONS(SceneLimits)
};

using Lesson = core::LessonFault;

// Numbers as they are written in the file.
QString shown(double value) {
    // The fewest digits that read back as the same double: 0.1 gives "0.1", not a long tail of
    // digits. QString::number writes a decimal point whatever the user's locale.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString typeName(QJsonValue::Type type) {
    switch (type) {
    case QJsonValue::Double:
        return Faults::tr("a number");
    case QJsonValue::Array:
        return Faults::tr("a list");
    case QJsonValue::Object:
        return Faults::tr("an object");
    case QJsonValue::Bool:
        return Faults::tr("true or false");
    // String lands here, and so would Null and Undefined.
    default:
        return Faults::tr("a text");
    }
}

QString objectName(Lesson::Of of) {
    // The names begin in lower case because they also stand inside sentences; faultText raises the
    // first letter where one opens the text.
    switch (of.object) {
    case Lesson::Object::charge:
        return Faults::tr("charge %1").arg(of.entry);
    case Lesson::Object::probe:
        return Faults::tr("probe %1").arg(of.entry);
    case Lesson::Object::grid:
        return Faults::tr("the grid");
    case Lesson::Object::lines:
        return Faults::tr("entry %1 of \"lines\"").arg(of.entry);
    case Lesson::Object::view:
        return Faults::tr("entry %1 of \"views\"").arg(of.entry);
    case Lesson::Object::lesson:
        break;
    }
    return Faults::tr("the lesson");
}

QString tooManyText(const Lesson& f) {
    const QString count = QString::number(f.count);
    // Any kind other than tooManyCharges is worded as probes, so contentText must pass only the
    // two tooMany kinds.
    if (f.kind == Lesson::Kind::tooManyCharges)
        return Faults::tr("It holds %1 charges.").arg(count) + QLatin1Char(' ') + chargeLimitText();
    // The grid's share is named only when there is one, since the probes of the field grid count
    // towards the same limit as the others.
    const QString held = f.ofGrid == 0 ? Faults::tr("It holds %1 probes.").arg(count)
                                       : Faults::tr("It holds %1 probes, %2 of them in the field "
                                                    "grid.")
                                             .arg(count, QString::number(f.ofGrid));
    return held + QLatin1Char(' ') + probeLimitText();
}

// What is wrong inside the file's JSON.
QString contentText(const Lesson& f) {
    const QString of = objectName(f.of);
    switch (f.kind) {
    case Lesson::Kind::missing:
        // Both texts go into one arg call, which replaces the places in a single pass: a "%2"
        // inside the first text would stay as it is.
        return Faults::tr("%1 has no \"%2\".").arg(of, f.key);
    case Lesson::Kind::wrongType:
        // An entry of "views" is itself the value of the wrong type, so no key is named. With
        // entry 2 and String expected, the user reads: Entry 2 of "views" is not a text.
        if (f.of.object == Lesson::Object::view)
            return Faults::tr("%1 is not %2.").arg(of, typeName(f.expected));
        return Faults::tr("\"%1\" of %2 is not %3.").arg(f.key, of, typeName(f.expected));
    case Lesson::Kind::notFinite:
        return Faults::tr("\"%1\" of %2 is not a finite number.").arg(f.key, of);
    case Lesson::Kind::notAnObject:
        return Faults::tr("%1 is not an object.").arg(of);
    case Lesson::Kind::unknownVersion:
        // The version found is a double and is shown unrounded: 1.5 reads as "1.5", not as a whole
        // version that might look known.
        return Faults::tr("Its version %1 is not known; this program reads version %2.")
            .arg(shown(f.value))
            .arg(core::lessonVersion);
    case Lesson::Kind::amountOutOfRange:
        // The faulty amount appears as a number in the file would, while the limits are written in
        // the form given by typedNumberForm(). The range is symmetric about 0, and 0 itself is
        // excluded in words.
        return Faults::tr("The amount of %1 is %2; an amount lies between %3 and %4 and is not 0.")
            .arg(of, shown(f.value), typedNumberText(-core::maxChargeAmount, typedNumberForm()),
                 typedNumberText(core::maxChargeAmount, typedNumberForm()));
    case Lesson::Kind::gridSizeOutOfRange:
        // Shown unrounded, so a size of 10.5 explains itself even when it lies between the limits.
        return Faults::tr("The grid size %1 is not a whole number from %2 to %3.")
            .arg(shown(f.value))
            .arg(core::minGridWidth)
            .arg(core::maxGridWidth);
    case Lesson::Kind::tooManyCharges:
    case Lesson::Kind::tooManyProbes:
        return tooManyText(f);
    case Lesson::Kind::lineCountOutOfRange:
        return Faults::tr("The lines per charge of %1 are %2, not a whole number from %3 to %4.")
            .arg(of, shown(f.value))
            .arg(core::minLinesPerCharge)
            .arg(core::maxLinesPerCharge);
    case Lesson::Kind::scanValueOutOfRange:
        return Faults::tr("\"%1\" of %2 is %3, not a whole number from 1 to %4.")
            .arg(f.key, of, shown(f.value))
            .arg(core::maxScanValue);
    case Lesson::Kind::unknownDisplay:
        return Faults::tr("\"display\" is neither \"arrows\" nor \"grains\".");
    // The kinds that faultText words itself would end here; the empty text is what it tests for
    // before touching the first letter.
    default:
        return {};
    }
}

} // namespace

// These texts carry no full stop, so that a caller can set them into a longer message; the lesson
// overload adds its own. Kind::none gives an empty text.
QString faultText(const core::FileFault& fault) {
    using Kind = core::FileFault::Kind;
    switch (fault.kind) {
    case Kind::none:
        return {};
    case Kind::system:
        return fault.systemText;
    case Kind::notRegularFile:
        return Faults::tr("It is not a regular file");
    case Kind::tooLarge:
        return Faults::tr("The file is larger than %1 bytes").arg(fault.maxBytes);
    case Kind::notWhole:
        return Faults::tr("The file could not be read whole");
    }
    // Reached only by a value outside the cases above. Without a default in the switch, compilers
    // can warn when a new kind has no text.
    return {};
}

QString faultText(const core::SaveFault& fault) {
    using Kind = core::SaveFault::Kind;
    switch (fault.kind) {
    case Kind::none:
        return {};
    case Kind::folderNotMade:
        // Paths are kept with "/" inside Qt; the user sees the platform's own separators.
        return Faults::tr("Cannot create the folder %1")
            .arg(QDir::toNativeSeparators(fault.folder));
    case Kind::notRegularFile:
        return Faults::tr("It is not a regular file");
    case Kind::linkNotOwned:
        return Faults::tr("The link %1 belongs to another user and is not followed")
            .arg(QDir::toNativeSeparators(fault.link));
    case Kind::replaced:
        return Faults::tr("It was replaced while it was being saved");
    case Kind::failed:
        // The reason is passed on as it stands, without translation here.
        return fault.reason;
    }
    return {};
}

QString faultText(const core::IniFault& fault) {
    using Kind = core::IniFault::Kind;
    switch (fault.kind) {
    case Kind::none:
        return {};
    case Kind::badNameOrValue:
        return Faults::tr("The name or the value cannot be stored");
    case Kind::noKeyNamed:
        return Faults::tr("No file, section or key is named");
    case Kind::noSectionNamed:
        return Faults::tr("No file or section is named");
    case Kind::lockNotAFile:
        return Faults::tr("The lock file %1 is not a plain file")
            .arg(QDir::toNativeSeparators(fault.path));
    case Kind::locked:
        return Faults::tr("Another program is saving it and keeps it locked");
    case Kind::lockFailed:
        return fault.systemText;
    case Kind::unreadable:
        // The fault of the inner step is held whole in the IniFault, and the overload for its type
        // words it, so reading and saving settings give the same texts as other files do.
        return faultText(fault.read);
    case Kind::notSaved:
        return faultText(fault.save);
    }
    return {};
}

QString faultText(const core::LessonFault& fault) {
    // Faults of the file as a whole are worded here; everything about the values inside the JSON
    // goes on to contentText.
    switch (fault.kind) {
    case Lesson::Kind::none:
        return {};
    case Lesson::Kind::noFile:
        return Faults::tr("The file does not exist.");
    case Lesson::Kind::unreadableFile:
        // The FileFault texts end without a full stop, and a lesson's fault is a full sentence.
        return faultText(fault.file) + QLatin1Char('.');
    case Lesson::Kind::notUtf8:
        return Faults::tr("It is not UTF-8 text.");
    case Lesson::Kind::notJson:
        // The parse error is rebuilt from its stored offset and code only to get Qt's description
        // of it; the offset is then given separately, as a byte position and not a line.
        return Faults::tr("It is not a JSON file: %1 at byte %2.")
            .arg(QJsonParseError{fault.byteOffset, fault.jsonError}.errorString())
            .arg(fault.byteOffset);
    case Lesson::Kind::noObject:
        return Faults::tr("It holds no JSON object.");
    default:
        break;
    }
    // A sentence of its own, though it may begin with the name of what it is about.
    QString text = contentText(fault);
    // Indexing needs a character to be there, hence the test. A text such as: charge 3 has no "x".
    // becomes: Charge 3 has no "x". One that opens with a quotation mark stays unchanged.
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// Also the second sentence of tooManyText, so the limit reads the same wherever it is reported.
QString chargeLimitText() {
    return SceneLimits::tr("A scene holds at most %1 charges.").arg(core::maxCharges);
}

QString probeLimitText() {
    return SceneLimits::tr("A scene holds at most %1 probes, the field grid's included.")
        .arg(core::maxProbes);
}

namespace {

QString keptLimitText() {
    // The shift divides by 1048576 and drops the remainder: 268435456 bytes would read as 256 MB.
    return SceneLimits::tr("What the long commands keep for saved and printed pictures may take at "
                           "most %1 MB; what was drawn so far is shown.")
        .arg(core::maxKeptBytes >> 20);
}

} // namespace

QString fieldLinesStoppedText(std::size_t drawn, std::size_t total) {
    return SceneLimits::tr("Show Field Lines stopped after %1 of %2 lines.").arg(drawn).arg(total) +
           QLatin1Char(' ') + keptLimitText();
}

// Progress is counted in columns of pixels here, not in lines; the closing sentence about memory
// is shared with fieldLinesStoppedText.
QString equipotentialsStoppedText(int columns, int total) {
    return SceneLimits::tr("Show Equipotentials stopped after %1 of %2 columns of pixels.")
               .arg(columns)
               .arg(total) +
           QLatin1Char(' ') + keptLimitText();
}
