// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the core's faults, word for word as the user has always read them, and the
// kit's warning of a failed save worded with them.
#include "app/app_fixture.h"

#include "app/commands/fault_text.h"
#include "platform/kit/cpsave.h"
#include "support/named_rows.h"

#include <QFile>
#include <variant>

namespace {

using named_rows::PrintTo; // rows print as their names

// Sentences are checked by one table: a row holds a fault in a variant, std::visit hands the
// alternative it holds to textOf, and the result is compared with the row's text. Core faults go
// on to faultText, while the two scene limits, which have no fault object, are mapped to their own
// functions. A last test takes the longer way round, through a real save that cannot succeed, and
// reads the warning the kit gives. This enum exists only to give the limits a place in the same
// variant.
enum class Limit { charges, probes };
using Fault =
    std::variant<core::FileFault, core::SaveFault, core::IniFault, core::LessonFault, Limit>;

// For a Limit this overload and the template below match equally well, and the language then
// prefers the one that is not a template. Without it a Limit would reach faultText in the
// template. Any value other than charges gives the probe sentence, so a third limit needs its own
// branch here.
QString textOf(Limit limit) {
    return limit == Limit::charges ? chargeLimitText() : probeLimitText();
}

// Passes each core fault to the faultText overload for its type. A fault type added to the variant
// needs such an overload, but no change here.
template <class Of> QString textOf(const Of& fault) {
    return faultText(fault);
}

struct TextRow {
    const char* name;
    // Holds exactly one alternative; the rows name the type they build, so the variant picks it
    // without ambiguity.
    Fault fault;
    const char* text;
};

// Derives from the plain gtest class, not from AppTest, because wording a fault takes no window
// and no scene.
class FaultText : public ::testing::TestWithParam<TextRow> {};

TEST_P(FaultText, IsTodaysSentence) {
    const TextRow& r = GetParam();
    // The visitor is compiled for every alternative, so a fault type without a textOf that accepts
    // it stops the build, even if no row uses it. toStdString gives UTF-8, which is what the
    // literals with a real minus sign or a no-break space are compared in.
    EXPECT_EQ(std::visit([](const auto& f) { return textOf(f); }, r.fault).toStdString(), r.text);
}

using File = core::FileFault;
using Save = core::SaveFault;
using Ini = core::IniFault;
using Lesson = core::LessonFault;
using LK = Lesson::Kind;
using Object = Lesson::Object;
// These two leave the number unset, as their sentences say just "the lesson" or "the grid".
// Numbered objects are written out in the rows, and their number is printed as given:
// {Object::charge, 1} reads "Charge 1", with nothing added.
constexpr Lesson::Of theLesson{.object = Object::lesson}, theGrid{.object = Object::grid};

// File, save and ini sentences have no final full stop, while lesson sentences do: the system text
// "Permission denied" inside a lesson fault becomes "Permission denied." A nested read or save
// fault is passed on in its own words. Counts sit one past their limit, such as 1001 charges
// against 1000 and 361 lines against 360. With ofGrid unset the probe sentence leaves out the
// grid's part; with 90000 it adds "90000 of them in the field grid". A wrong type in a view names
// the entry alone, "Entry 3 of \"views\"", not a key of it.
INSTANTIATE_TEST_SUITE_P(
    Table, FaultText,
    ::testing::Values(
        TextRow{"file_system", File{.kind = File::Kind::system, .systemText = "Input/output error"},
                "Input/output error"},
        TextRow{"file_not_regular", File{.kind = File::Kind::notRegularFile},
                "It is not a regular file"},
        TextRow{"file_too_large", File{.kind = File::Kind::tooLarge, .maxBytes = 1048576},
                "The file is larger than 1048576 bytes"},
        TextRow{"file_not_whole", File{.kind = File::Kind::notWhole},
                "The file could not be read whole"},
        TextRow{"save_folder", Save{.kind = Save::Kind::folderNotMade, .folder = "/tmp/a/b"},
                "Cannot create the folder /tmp/a/b"},
        TextRow{"save_not_regular", Save{.kind = Save::Kind::notRegularFile},
                "It is not a regular file"},
        TextRow{"save_link_not_owned", Save{.kind = Save::Kind::linkNotOwned, .link = "/p/v.ini"},
                "The link /p/v.ini belongs to another user and is not followed"},
        TextRow{"save_replaced", Save{.kind = Save::Kind::replaced},
                "It was replaced while it was being saved"},
        TextRow{"save_failed", Save{.kind = Save::Kind::failed, .reason = "File too large"},
                "File too large"},
        TextRow{"ini_bad_name", Ini{.kind = Ini::Kind::badNameOrValue},
                "The name or the value cannot be stored"},
        TextRow{"ini_no_key", Ini{.kind = Ini::Kind::noKeyNamed},
                "No file, section or key is named"},
        TextRow{"ini_no_section", Ini{.kind = Ini::Kind::noSectionNamed},
                "No file or section is named"},
        TextRow{"ini_lock_not_a_file",
                Ini{.kind = Ini::Kind::lockNotAFile, .path = "/c/v.ini.lock"},
                "The lock file /c/v.ini.lock is not a plain file"},
        TextRow{"ini_locked", Ini{.kind = Ini::Kind::locked},
                "Another program is saving it and keeps it locked"},
        TextRow{"ini_lock_failed", Ini{.kind = Ini::Kind::lockFailed, .systemText = "Read-only"},
                "Read-only"},
        TextRow{"ini_unreadable",
                Ini{.kind = Ini::Kind::unreadable, .read = {.kind = File::Kind::notWhole}},
                "The file could not be read whole"},
        TextRow{"ini_not_saved",
                Ini{.kind = Ini::Kind::notSaved,
                    .save = {.kind = Save::Kind::folderNotMade, .folder = "/c"}},
                "Cannot create the folder /c"},
        TextRow{"lesson_no_file", Lesson{.kind = LK::noFile}, "The file does not exist."},
        TextRow{"lesson_unreadable",
                Lesson{.kind = LK::unreadableFile,
                       .file = {.kind = File::Kind::system, .systemText = "Permission denied"}},
                "Permission denied."},
        TextRow{"not_utf8", Lesson{.kind = LK::notUtf8}, "It is not UTF-8 text."},
        TextRow{"not_json",
                Lesson{.kind = LK::notJson,
                       .jsonError = QJsonParseError::IllegalValue,
                       .byteOffset = 1},
                "It is not a JSON file: illegal value at byte 1."},
        TextRow{"no_object", Lesson{.kind = LK::noObject}, "It holds no JSON object."},
        TextRow{"lesson_lacks", Lesson{.kind = LK::missing, .of = theLesson, .key = "version"},
                "The lesson has no \"version\"."},
        TextRow{"charge_lacks", Lesson{.kind = LK::missing, .of = {Object::charge, 1}, .key = "q"},
                "Charge 1 has no \"q\"."},
        TextRow{"probe_lacks", Lesson{.kind = LK::missing, .of = {Object::probe, 1}, .key = "x"},
                "Probe 1 has no \"x\"."},
        TextRow{"not_a_number",
                Lesson{.kind = LK::wrongType,
                       .of = theLesson,
                       .key = "version",
                       .expected = QJsonValue::Double},
                "\"version\" of the lesson is not a number."},
        TextRow{"not_a_list",
                Lesson{.kind = LK::wrongType,
                       .of = theLesson,
                       .key = "charges",
                       .expected = QJsonValue::Array},
                "\"charges\" of the lesson is not a list."},
        TextRow{"not_an_object",
                Lesson{.kind = LK::wrongType,
                       .of = theLesson,
                       .key = "grid",
                       .expected = QJsonValue::Object},
                "\"grid\" of the lesson is not an object."},
        TextRow{
            "not_true_or_false",
            Lesson{
                .kind = LK::wrongType, .of = theGrid, .key = "shown", .expected = QJsonValue::Bool},
            "\"shown\" of the grid is not true or false."},
        TextRow{"not_a_text",
                Lesson{.kind = LK::wrongType,
                       .of = theLesson,
                       .key = "display",
                       .expected = QJsonValue::String},
                "\"display\" of the lesson is not a text."},
        TextRow{"not_finite", Lesson{.kind = LK::notFinite, .of = {Object::charge, 3}, .key = "x"},
                "\"x\" of charge 3 is not a finite number."},
        TextRow{"entry_not_an_object", Lesson{.kind = LK::notAnObject, .of = {Object::charge, 2}},
                "Charge 2 is not an object."},
        TextRow{"unknown_version", Lesson{.kind = LK::unknownVersion, .value = -1},
                "Its version -1 is not known; this program reads version 1."},
        TextRow{"amount",
                Lesson{.kind = LK::amountOutOfRange, .of = {Object::charge, 1}, .value = 100000.5},
                "The amount of charge 1 is 100000.5; an amount lies between −100\u00a0000 and "
                "100\u00a0000 and is not 0."},
        TextRow{"grid_size", Lesson{.kind = LK::gridSizeOutOfRange, .value = 2.5},
                "The grid size 2.5 is not a whole number from 2 to 300."},
        TextRow{"too_many_charges", Lesson{.kind = LK::tooManyCharges, .count = 1001},
                "It holds 1001 charges. A scene holds at most 1000 charges."},
        TextRow{"too_many_probes", Lesson{.kind = LK::tooManyProbes, .count = 100001},
                "It holds 100001 probes. A scene holds at most 100000 probes, the field grid's "
                "included."},
        TextRow{"too_many_probes_with_the_grid",
                Lesson{.kind = LK::tooManyProbes, .count = 100001, .ofGrid = 90000},
                "It holds 100001 probes, 90000 of them in the field grid. A scene holds at most "
                "100000 probes, the field grid's included."},
        TextRow{"unknown_display", Lesson{.kind = LK::unknownDisplay},
                "\"display\" is neither \"arrows\" nor \"grains\"."},
        TextRow{"lines_per_charge",
                Lesson{.kind = LK::lineCountOutOfRange, .of = {Object::lines, 2}, .value = 361},
                "The lines per charge of entry 2 of \"lines\" are 361, not a whole number from "
                "1 to 360."},
        TextRow{"scan_value",
                Lesson{.kind = LK::scanValueOutOfRange,
                       .of = {Object::lines, 1},
                       .key = "difference",
                       .value = 2.5},
                "\"difference\" of entry 1 of \"lines\" is 2.5, not a whole number from 1 to "
                "1000000."},
        TextRow{"view_not_a_text",
                Lesson{.kind = LK::wrongType,
                       .of = {Object::view, 3},
                       .key = "views",
                       .expected = QJsonValue::String},
                "Entry 3 of \"views\" is not a text."},
        TextRow{"charge_limit", Limit::charges, "A scene holds at most 1000 charges."},
        TextRow{"probe_limit", Limit::probes,
                "A scene holds at most 100000 probes, the field grid's included."}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the table, this test needs the application fixture, for its window and its temporary
// folder.
class KitSave : public AppTest {};

// The kit's own warning gives the reason in the program's words, not an empty line.
TEST_F(KitSave, WarningGivesTheReasonInTheProgramsWords) {
    // The window has to be up first, since the save below is given it.
    start();
    // The path treats a plain file as its folder. No folder can be made where a file already
    // stands, so the save fails for every user, root included, which taking away permissions would
    // not achieve.
    const QString blocker = _dir.filePath("blocker"), path = blocker + "/p.voltaris";
    QFile file(blocker);
    // Opening for writing is enough to create the file; it stays empty, as only its presence
    // matters.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // No answers are queued: the path is passed in directly, so no file dialog has to be answered,
    // and the failure is counted by warnings().
    DialogScript script({});
    // The result must be No as well, so a caller can tell that nothing was saved and not rely on
    // the message alone.
    EXPECT_EQ(CP::saveChosenFile(&wnd(), path, "x"), CP::Saved::No);
    EXPECT_EQ(script.warnings(), 1);
    // The first line names the whole path, the second only the folder that could not be made. In a
    // temporary folder /t that is "The file /t/blocker/p.voltaris could not be written:" and then
    // "Cannot create the folder /t/blocker", the same wording as the save_folder row and likewise
    // without a full stop.
    EXPECT_EQ(script.lastWarning(), "The file " + path.toStdString() +
                                        " could not be written:\nCannot create the folder " +
                                        blocker.toStdString());
}

} // namespace
