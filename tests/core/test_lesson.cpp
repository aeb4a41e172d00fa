// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: what is written reads back as the same lesson, bit for bit, in any locale; a file
// that is not a lesson is refused with its first fault.
#include "core/lesson.h"
#include "core/scene_limits.h"
#include "support/named_rows.h"
#include "support/print_faults.h"
#include "support/under_locale.h"

#include <QLocale>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace {

using named_rows::PrintTo; // rows print as their names

// Checks the writer and the reader of lessons against each other and against text made by hand.
// The round trips send a lesson through core::lessonJson and core::parseLesson and hand both ends
// to expectSameLesson. The refusals build their text from small helpers, so that it differs from a
// whole lesson at a chosen place, and compare the fault found with the one in the table row. Very
// large lessons are kept as counts and turned into text only while their test runs. The locale
// test changes Qt's default locale, which the whole process shares, and sets it to the C locale
// before its first check.
core::Lesson sample() {
    core::Lesson l;
    // The amounts of the last two charges are the limits themselves, and 0.1 and 1.0 / 3.0 have no
    // exact binary form, so a writer that drops digits shows up. The 30.5 is also searched for as
    // text by the locale test; change both together.
    l.scene.charges = {{1000, 30.5, 50}, {-100000, 0.1, 1.0 / 3.0}, {100000, -12.25, 250.75}};
    // 5e-324 is the smallest double above zero; a writer or reader that flushes such numbers to
    // zero fails here.
    l.scene.probes = {{10, 20}, {142.857142857142861, 5e-324}};
    l.scene.grid = core::GridShown::yes;
    // The widest grid the reader takes: the table below has 301 refused.
    l.scene.gridWidth = 300;
    l.display = core::ProbeDisplay::grains;
    return l;
}

// Compares the bytes, since == calls 0.0 and -0.0 equal although their sign bits differ.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The comparisons with == come first and go on after a failure; the charges are then compared once
// more by their bits. A failed ASSERT returns from this helper alone, so the calling test carries
// on after it.
void expectSameLesson(const core::Lesson& read, const core::Lesson& written) {
    EXPECT_EQ(read.scene, written.scene);
    EXPECT_EQ(read.display, written.display);
    EXPECT_EQ(read.lines, written.lines);
    EXPECT_EQ(read.views, written.views);
    // The loop below indexes both lists by the length of the one read, so unequal lengths have to
    // stop here.
    ASSERT_EQ(read.scene.charges.size(), written.scene.charges.size());
    for (std::size_t i = 0; i < read.scene.charges.size(); ++i) {
        const core::SceneCharge &r = read.scene.charges[i], &w = written.scene.charges[i];
        EXPECT_TRUE(sameBits(r.q, w.q) && sameBits(r.x, w.x) && sameBits(r.y, w.y)) << i;
    }
}

// The ASSERT has to come before the lesson is dereferenced: a refused text leaves none, and the
// message then prints the fault that was given.
TEST(Lesson, ReadsBackWhatItWrote) {
    const core::Lesson written = sample();
    const core::LessonRead read = core::parseLesson(core::lessonJson(written));
    ASSERT_TRUE(read.lesson) << testing::PrintToString(read.fault);
    expectSameLesson(*read.lesson, written);
}

// The lines and views shown, in their order; the lessons above have none, and read back none.
TEST(Lesson, ReadsBackTheLinesAndViewsShown) {
    core::Lesson written = sample();
    // Both kinds of lines stand at their upper limits: the table below has a highest value of
    // 1000001 and 361 lines per charge refused.
    written.lines = {{core::ShownEquipotentials{1000000, 7, true}, core::ShownFieldLines{360}}};
    written.views = {{QStringLiteral("PotentialBackground"), QStringLiteral("LiveLines")}};
    const core::LessonRead read = core::parseLesson(core::lessonJson(written));
    ASSERT_TRUE(read.lesson) << testing::PrintToString(read.fault);
    expectSameLesson(*read.lesson, written);
    // A list with no entries and no list at all are separate cases: the lines get the first and
    // the views the second, and each has to come back as it was set.
    written.lines = std::vector<core::ShownLines>{};
    written.views = std::nullopt;
    const core::LessonRead none = core::parseLesson(core::lessonJson(written));
    ASSERT_TRUE(none.lesson);
    expectSameLesson(*none.lesson, written);
}

// A later version's kind of lines and name of a view are passed over.
TEST(Lesson, PassesOverLinesAndViewsNotKnownHere) {
    // The unknown kind stands before a known one, so a reader that stopped at it would lose the
    // field lines. One line per charge is the fewest taken; 0 is refused in the table below.
    const core::LessonRead read = core::parseLesson(QByteArray(
        R"({"version": 1, "charges": [], "probes": [], "grid": {"shown": false, "size": 15},
            "display": "arrows", "lines": [{"kind": "spirals", "turns": 3},
            {"kind": "fieldLines", "perCharge": 1}], "views": ["Hologram"], "later": {}})"));
    ASSERT_TRUE(read.lesson) << testing::PrintToString(read.fault);
    EXPECT_EQ(read.lesson->lines, (std::vector<core::ShownLines>{core::ShownFieldLines{1}}));
    // Unlike an unknown kind of lines, which is dropped from the list, an unknown view's name is
    // kept in it. Code that uses the views must therefore expect names it has no view for.
    EXPECT_EQ(read.lesson->views, (std::vector<QString>{QStringLiteral("Hologram")}));
}

// The seed is fixed, so each run draws the same numbers and a failure can be repeated.
TEST(Lesson, AnyDoubleKeepsItsBits) {
    std::mt19937_64 random(7);
    const auto anyFinite = [&random] {
        double x = 0;
        // Any 64 bits make a double, subnormals and -0.0 included. Those with all exponent bits
        // set are infinities or NaN, which JSON cannot write, so they are drawn again; that is
        // about one draw in 2048.
        do {
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
        } while (!std::isfinite(x));
        return x;
    };
    core::Lesson written;
    // As many charges as a scene holds, each with two positions drawn.
    for (int i = 0; i < core::maxCharges; ++i) {
        // The shift leaves 53 bits, as many as a double holds exactly, and ldexp scales them to at
        // least 0 and below 1. The amount then lies from -100000 up to 100000: 2^52 gives 0.5, and
        // so 0. The reader refuses a zero amount, so the line that stores the charge puts 1 in its
        // place.
        const double q = std::ldexp(double(random() >> 11), -53) * 200000 - 100000;
        const double x = anyFinite();
        written.scene.charges.push_back({q == 0 ? 1 : q, x, anyFinite()});
    }
    const core::LessonRead read = core::parseLesson(core::lessonJson(written));
    ASSERT_TRUE(read.lesson) << testing::PrintToString(read.fault);
    expectSameLesson(*read.lesson, written);
}

// A lesson as constructed, with nothing set, has to be one the reader accepts: its default grid
// width must lie within the limits too.
TEST(Lesson, EmptySceneAndArrows) {
    const core::Lesson written;
    const core::LessonRead read = core::parseLesson(core::lessonJson(written));
    ASSERT_TRUE(read.lesson) << testing::PrintToString(read.fault);
    expectSameLesson(*read.lesson, written);
}

class LessonUnderLocale : public UnderLocale {};

TEST_P(LessonUnderLocale, NumbersKeepTheirPoints) {
    // Set apart from the locale the fixture deals with, as Qt formats by a default of its own.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
    const QByteArray json = core::lessonJson(sample());
    // Reset before the checks, so that a failed ASSERT cannot return with the default still
    // changed for the tests that follow. The text is already written by now.
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(json.contains("30.5")) << json.toStdString();
    EXPECT_FALSE(json.contains("30,5"));
    const core::LessonRead read = core::parseLesson(json);
    ASSERT_TRUE(read.lesson);
    expectSameLesson(*read.lesson, sample());
}

INSTANTIATE_TEST_SUITE_P(German, LessonUnderLocale, testing::ValuesIn(germanLocales), localeName);

// A lesson with one part replaced: the file as written by hand.
std::string lessonWith(const std::string& charges, const std::string& rest = {}) {
    // `charges` is what goes between the brackets, without them; `rest` follows the display and
    // has to begin with its own comma. The first charge starts at byte 27, and the offsets
    // expected in the table count on that, so a change of spacing here moves them.
    return R"({"version": 1, "charges": [)" + charges +
           R"(], "probes": [], "grid": {"shown": false, "size": 15}, "display": "arrows")" + rest +
           "}";
}

// A lesson that is whole but for its version.
std::string lessonOfVersion(const std::string& version) {
    // The version goes in as raw JSON, so "-1" becomes a number and not a text. All else is valid,
    // which leaves the version as the one cause for refusal.
    return R"({"version": )" + version + R"(, "charges": [], "probes": [], )" +
           R"("grid": {"shown": false, "size": 15}, "display": "arrows"})";
}

// The text as an editor might save it in UTF-16 or UTF-32: each character of `ascii` in a unit of
// `width` bytes, after the byte order mark `bom`.
enum class Endian { little, big };
// Holds for ASCII only, where the byte is the character's whole value. With a width of 2, 'q'
// becomes 71 00 in little endian and 00 71 in big endian. A mark that begins with a zero byte
// needs its length given by the caller, since a string_view made from the bare literal would end
// at that zero.
std::string widened(std::string_view bom, const std::string& ascii, std::size_t width,
                    Endian endian) {
    std::string out(bom);
    for (const char c : ascii) {
        // Starts as all zeros, so one assignment at the low-order end completes the unit.
        std::string unit(width, '\0');
        unit[endian == Endian::little ? 0 : width - 1] = c;
        out += unit;
    }
    return out;
}

using Kind = core::LessonFault::Kind;
using Object = core::LessonFault::Object;
using Of = core::LessonFault::Of;

// The offset counts bytes from 0. In the row "nan" the charge starts at 27 and its N stands at 33,
// the offset expected. In "infinite" the number 1e999 fills bytes 41 to 45 and the offset expected
// is 46, just past it.
core::LessonFault jsonFault(QJsonParseError::ParseError error, int offset) {
    return {.kind = Kind::notJson, .jsonError = error, .byteOffset = offset};
}

constexpr Of theLesson{.object = Object::lesson}, theGrid{.object = Object::grid};

// Entries count from 1, not 0: a bad charge placed after `good` is charge(2).
constexpr Of charge(qsizetype n) {
    return {Object::charge, n};
}
constexpr Of lines(qsizetype n) {
    return {Object::lines, n};
}

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores.
struct BadRow {
    const char* name;
    // A std::string and not a C string, because the UTF-16 and UTF-32 rows hold zero bytes, which
    // would cut the text short.
    std::string bytes;
    core::LessonFault fault; // the first one
};

class BadLesson : public testing::TestWithParam<BadRow> {};

TEST_P(BadLesson, IsRefusedWithItsFirstFault) {
    const BadRow& r = GetParam();
    const core::LessonRead read = core::parseLesson(QByteArray::fromStdString(r.bytes));
    EXPECT_FALSE(read.lesson);
    // Compares the fault as a whole, so a row fixes where the fault lies and which key and value
    // it names, not just its kind.
    EXPECT_EQ(read.fault, r.fault);
}

// Used both as a valid neighbour to bad entries and to fill the lists of the size tests. The row
// "cut_short" depends on its spelling: the first 40 bytes of the lesson end with the quote that
// opens "x", which is why the string is the thing left unterminated.
const std::string good = R"({"q": 1000, "x": 1, "y": 2})";
// The row "utf16_be" expects this without a byte order mark. Its bytes are zeros and ASCII, which
// taken one by one are valid UTF-8, so a reader that waits for a decoding error would miss it.
const core::LessonFault notUtf8{.kind = Kind::notUtf8};

// Many rows leave out whatever comes after their fault, which works because the reader goes in a
// fixed order: encoding, JSON, version, charges, probes, grid, display. "unknown_version" has a
// wrong list of charges as well and must still report the version; "no_grid" lacks the display too
// and must report the grid. Checking in another order changes the faults these rows expect.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLesson,
    testing::Values(
        BadRow{"empty", "", jsonFault(QJsonParseError::IllegalValue, 0)},
        BadRow{"not_json", "charges: 1000 at 30, 50\n",
               jsonFault(QJsonParseError::IllegalValue, 1)},
        BadRow{"cut_short", lessonWith(good).substr(0, 40),
               jsonFault(QJsonParseError::UnterminatedString, 41)},
        BadRow{"utf16_le_with_bom", widened("\xFF\xFE", lessonWith(good), 2, Endian::little),
               notUtf8},
        BadRow{"utf16_be", widened("", lessonWith(good), 2, Endian::big), notUtf8},
        BadRow{"utf32_be_with_bom",
               widened(std::string_view("\0\0\xFE\xFF", 4), lessonWith(good), 4, Endian::big),
               notUtf8},
        BadRow{"invalid_utf8", lessonWith(good, ", \"comment\": \"caf\xE9\""), notUtf8},
        BadRow{"a_list", "[1, 2]", {.kind = Kind::noObject}},
        BadRow{"no_version",
               R"({"charges": []})",
               {.kind = Kind::missing, .of = theLesson, .key = "version"}},
        BadRow{"version_as_text",
               R"({"version": "1"})",
               {.kind = Kind::wrongType,
                .of = theLesson,
                .key = "version",
                .expected = QJsonValue::Double}},
        BadRow{"unknown_version",
               R"({"version": 2, "charges": "first fault is the version"})",
               {.kind = Kind::unknownVersion, .value = 2}},
        BadRow{"version_zero", lessonOfVersion("0"), {.kind = Kind::unknownVersion, .value = 0}},
        BadRow{
            "version_negative", lessonOfVersion("-1"), {.kind = Kind::unknownVersion, .value = -1}},
        BadRow{"no_charges",
               R"({"version": 1, "probes": []})",
               {.kind = Kind::missing, .of = theLesson, .key = "charges"}},
        BadRow{"charges_not_a_list",
               R"({"version": 1, "charges": {}})",
               {.kind = Kind::wrongType,
                .of = theLesson,
                .key = "charges",
                .expected = QJsonValue::Array}},
        BadRow{"charge_not_an_object",
               lessonWith(good + ", 5"),
               {.kind = Kind::notAnObject, .of = charge(2)}},
        BadRow{"amount_missing",
               lessonWith(R"({"x": 1, "y": 2})"),
               {.kind = Kind::missing, .of = charge(1), .key = "q"}},
        BadRow{
            "amount_as_text",
            lessonWith(R"({"q": "1000", "x": 1, "y": 2})"),
            {.kind = Kind::wrongType, .of = charge(1), .key = "q", .expected = QJsonValue::Double}},
        BadRow{"amount_zero",
               lessonWith(good + R"(, {"q": 0, "x": 1, "y": 2})"),
               {.kind = Kind::amountOutOfRange, .of = charge(2), .value = 0}},
        BadRow{"amount_too_large",
               lessonWith(R"({"q": 100000.5, "x": 1, "y": 2})"),
               {.kind = Kind::amountOutOfRange, .of = charge(1), .value = 100000.5}},
        BadRow{"amount_too_small",
               lessonWith(R"({"q": -100001, "x": 1, "y": 2})"),
               {.kind = Kind::amountOutOfRange, .of = charge(1), .value = -100001}},
        BadRow{"nan", lessonWith(R"({"q": NaN, "x": 1, "y": 2})"),
               jsonFault(QJsonParseError::IllegalNumber, 33)},
        BadRow{"infinite", lessonWith(R"({"q": 1, "x": 1e999, "y": 2})"),
               jsonFault(QJsonParseError::IllegalNumber, 46)},
        BadRow{"position_missing",
               lessonWith(R"({"q": 1, "x": 1})"),
               {.kind = Kind::missing, .of = charge(1), .key = "y"}},
        BadRow{"probe_without_x",
               R"({"version": 1, "charges": [], "probes": [{"y": 3}], "grid": {}})",
               {.kind = Kind::missing, .of = {Object::probe, 1}, .key = "x"}},
        BadRow{"no_grid",
               R"({"version": 1, "charges": [], "probes": []})",
               {.kind = Kind::missing, .of = theLesson, .key = "grid"}},
        BadRow{
            "grid_shown_as_number",
            R"({"version": 1, "charges": [], "probes": [], "grid": {"shown": 1, "size": 15}})",
            {.kind = Kind::wrongType, .of = theGrid, .key = "shown", .expected = QJsonValue::Bool}},
        BadRow{"grid_too_small",
               R"({"version": 1, "charges": [], "probes": [], "grid": {"shown": true, "size": 1}})",
               {.kind = Kind::gridSizeOutOfRange, .value = 1}},
        BadRow{
            "grid_too_large",
            R"({"version": 1, "charges": [], "probes": [], "grid": {"shown": true, "size": 301}})",
            {.kind = Kind::gridSizeOutOfRange, .value = 301}},
        BadRow{
            "grid_not_whole",
            R"({"version": 1, "charges": [], "probes": [], "grid": {"shown": true, "size": 2.5}})",
            {.kind = Kind::gridSizeOutOfRange, .value = 2.5}},
        BadRow{"unknown_display",
               R"({"version": 1, "charges": [], "probes": [], "grid": {"shown": true, "size": 15},
                   "display": "dots"})",
               {.kind = Kind::unknownDisplay}},
        BadRow{"lines_not_a_list",
               lessonWith(good, R"(, "lines": {})"),
               {.kind = Kind::wrongType,
                .of = theLesson,
                .key = "lines",
                .expected = QJsonValue::Array}},
        BadRow{"lines_entry_not_an_object",
               lessonWith(good, R"(, "lines": [3])"),
               {.kind = Kind::notAnObject, .of = lines(1)}},
        BadRow{"lines_without_kind",
               lessonWith(good, R"(, "lines": [{"perCharge": 3}])"),
               {.kind = Kind::missing, .of = lines(1), .key = "kind"}},
        BadRow{"no_lines_per_charge",
               lessonWith(good, R"(, "lines": [{"kind": "fieldLines", "perCharge": 0}])"),
               {.kind = Kind::lineCountOutOfRange, .of = lines(1), .key = "perCharge", .value = 0}},
        BadRow{
            "too_many_lines_per_charge",
            lessonWith(good, R"(, "lines": [{"kind": "fieldLines", "perCharge": 361}])"),
            {.kind = Kind::lineCountOutOfRange, .of = lines(1), .key = "perCharge", .value = 361}},
        BadRow{
            "difference_not_whole",
            lessonWith(good, R"(, "lines": [{"kind": "fieldLines", "perCharge": 3},
                   {"kind": "equipotentials", "highest": 50, "difference": 2.5,
                    "preview": false}])"),
            {.kind = Kind::scanValueOutOfRange, .of = lines(2), .key = "difference", .value = 2.5}},
        BadRow{"highest_too_high",
               lessonWith(good, R"(, "lines": [{"kind": "equipotentials", "highest": 1000001,
                   "difference": 5, "preview": false}])"),
               {.kind = Kind::scanValueOutOfRange,
                .of = lines(1),
                .key = "highest",
                .value = 1000001}},
        BadRow{"preview_missing",
               lessonWith(good, R"(, "lines": [{"kind": "equipotentials", "highest": 50,
                   "difference": 5}])"),
               {.kind = Kind::missing, .of = lines(1), .key = "preview"}},
        BadRow{"view_not_a_text",
               lessonWith(good, R"(, "views": ["LiveLines", 1])"),
               {.kind = Kind::wrongType,
                .of = {Object::view, 2},
                .key = "views",
                .expected = QJsonValue::String}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lessons at and beyond the most charges and probes a scene holds, written in the test.
enum class Entries { valid, notObjects };

// Holds counts in place of the text, which for 100001 probes runs to megabytes; lessonOfSize makes
// it when the row's test runs.
struct SizeRow {
    const char* name;
    int charges, probes;     // probes placed by hand
    // When shown, the grid uses up 300 x 300 = 90000 of the 100000 probes allowed, which leaves
    // 10000 to place by hand. When hidden it uses none.
    core::GridShown grid;    // of 300 x 300
    core::LessonFault fault; // none: accepted
    // With notObjects each entry is the number 5, which would be refused as no object if it were
    // read. Such a row expects the fault of too many entries, so the count has to be checked
    // first.
    Entries entries = Entries::valid;
};

// Joins without a trailing comma, which JSON forbids: 3 times "5" gives "5, 5, 5". A count of 0
// gives an empty text, and so an empty list between the caller's brackets.
std::string entries(int count, const std::string& each) {
    std::string all;
    // Two bytes more per entry for the comma and the space, so the text never has to grow while it
    // is built.
    all.reserve(std::size_t(count) * (each.size() + 2));
    for (int i = 0; i < count; ++i)
        all += (i == 0 ? "" : ", ") + each;
    return all;
}

std::string lessonOfSize(const SizeRow& r) {
    const bool valid = r.entries == Entries::valid;
    // The size is written as 300 even for a hidden grid, so the rows with it hidden show that its
    // width alone takes no probes away.
    return R"({"version": 1, "charges": [)" + entries(r.charges, valid ? good : "5") +
           R"(], "probes": [)" + entries(r.probes, valid ? R"({"x": 1, "y": 2})" : "5") +
           R"(], "grid": {"shown": )" + (r.grid == core::GridShown::yes ? "true" : "false") +
           R"(, "size": 300}, "display": "arrows"})";
}

constexpr core::GridShown shown = core::GridShown::yes, hidden = core::GridShown::no;
// Relies on a fault's default kind being Kind::none: the test below takes that kind as the sign
// that the row is to be accepted.
const core::LessonFault accepted;

class LessonSize : public testing::TestWithParam<SizeRow> {};

TEST_P(LessonSize, IsKeptWithinTheScenesLimits) {
    const SizeRow& r = GetParam();
    const core::LessonRead read = core::parseLesson(QByteArray::fromStdString(lessonOfSize(r)));
    if (r.fault.kind == Kind::none) {
        ASSERT_TRUE(read.lesson) << testing::PrintToString(read.fault);
        EXPECT_EQ(read.lesson->scene.charges.size(), std::size_t(r.charges));
        // Only the probes placed by hand are in the list; those of the grid count towards the
        // limit but are not stored here, so the row with the grid shown expects 10000 and not
        // 100000.
        EXPECT_EQ(read.lesson->scene.probes.size(), std::size_t(r.probes));
        return;
    }
    EXPECT_FALSE(read.lesson);
    EXPECT_EQ(read.fault, r.fault);
}

// Each limit is tried at its last accepted value and one above. With the grid shown, 10001 by hand
// and 90000 of the grid make the 100001 reported as the count. The limits stand here as plain
// numbers, so changing them in the program means changing these rows.
INSTANTIATE_TEST_SUITE_P(
    Table, LessonSize,
    testing::Values(
        SizeRow{"most_charges", 1000, 0, hidden, accepted},
        SizeRow{
            "one_charge_too_many", 1001, 0, hidden, {.kind = Kind::tooManyCharges, .count = 1001}},
        SizeRow{"charges_counted_before_they_are_read",
                1001,
                0,
                hidden,
                {.kind = Kind::tooManyCharges, .count = 1001},
                Entries::notObjects},
        SizeRow{"one_probe_by_hand_too_many",
                0,
                100001,
                hidden,
                {.kind = Kind::tooManyProbes, .count = 100001}},
        SizeRow{"probes_counted_before_they_are_read",
                0,
                100001,
                hidden,
                {.kind = Kind::tooManyProbes, .count = 100001},
                Entries::notObjects},
        SizeRow{"most_probes_with_the_grid", 0, 10000, shown, accepted},
        SizeRow{"one_probe_too_many_with_the_grid",
                0,
                10001,
                shown,
                {.kind = Kind::tooManyProbes, .count = 100001, .ofGrid = 90000}},
        SizeRow{"most_probes_with_the_grid_hidden", 0, 100000, hidden, accepted}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the UTF-8 mark is skipped; the marks of UTF-16 and UTF-32 lead to a refusal in the table
// above.
TEST(Lesson, AUtf8ByteOrderMarkIsPassedOver) {
    const core::LessonRead read = core::parseLesson("\xEF\xBB\xBF" + core::lessonJson(sample()));
    ASSERT_TRUE(read.lesson) << testing::PrintToString(read.fault);
    expectSameLesson(*read.lesson, sample());
}

// The range of the amount includes both its ends, while the table has 100000.5 and -100001
// refused. Positions are not held to that range, as the 1e300 shows.
TEST(Lesson, LimitsOfTheAmountAreAccepted) {
    const core::LessonRead read = core::parseLesson(QByteArray::fromStdString(
        lessonWith(R"({"q": 100000, "x": -5, "y": 1e300}, {"q": -100000, "x": 0, "y": 0})",
                   R"(, "comment": "other keys are passed over")")));
    ASSERT_TRUE(read.lesson) << testing::PrintToString(read.fault);
    EXPECT_EQ(read.lesson->scene.charges,
              (std::vector<core::SceneCharge>{{100000, -5, 1e300}, {-100000, 0, 0}}));
}

} // namespace
