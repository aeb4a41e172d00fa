// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' number fields in both languages: a refused text is told by one warning, naming it
// and what the field takes, and the dialog comes back with the text selected; an accepted text
// places or draws.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/language.h"
#include "app/commands/new_charge.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo; // rows print as their names

// Runs four dialog commands on typed numbers and checks both outcomes, a refusal and an
// acceptance. A table row gives the language, the command and a scripted answer. The fixture
// starts the program in that language with one charge in the scene, then run() calls the command
// while a DialogScript plays the user. Refused rows are judged by the warning, the second showing
// and a scene left unchanged. Accepted rows are judged by reading the typed number back from the
// charges, probes or kept drawings that the command left behind.
enum class Command { NewCharge, ShowField, FieldLines, Equipotentials };

void run(Command command, Program& program) {
    switch (command) {
    case Command::NewCharge:
        return newCharge(30, 40, program);
    case Command::ShowField:
        return doShowField(program);
    case Command::FieldLines:
        return doFieldLines(program);
    case Command::Equipotentials:
        return doEquipotentials(program);
    }
}

// The answer typing `text` into the dialog's field, or both of Show Equipotentials' values.
DialogAnswer typed(std::string text) {
    // Sets just the first member, the text, and leaves the others at their defaults. Refused reads
    // it back as answer.text.
    return {std::move(text)};
}
// The two values are given by field name, so the text stays empty. For these rows Refused skips
// its check of the text as typed.
DialogAnswer values(std::string highest, std::string difference) {
    return {std::nullopt,
            ok,
            {{EquipotentialsDialog::highest, std::move(highest)},
             {EquipotentialsDialog::difference, std::move(difference)}}};
}

class NumberFields : public AppTest {
protected:
    // The translation is in place before start(), so whatever start() builds is built under the
    // row's language. The one charge placed here is the baseline of the counts: one after a
    // refusal, two after a new charge is accepted.
    void startIn(Language language) {
        _translation.emplace(language);
        start();
        addCharge(60, 50, 1000);
        pass();
    }
    // The reverse of startIn: the language is let go only after the base fixture has torn down
    // what was started under it.
    void TearDown() override {
        AppTest::TearDown();
        _translation.reset();
    }
    std::optional<Translation> _translation;
};

struct RefusedRow {
    const char* name;
    Language language;
    Command command;
    DialogAnswer answer;
    std::string warning;
    std::string selected; // the edit field with the text selected at the second showing
};

class Refused : public NumberFields, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(Refused, IsToldThenAskedAgainWithTheTextSelected) {
    const RefusedRow& r = GetParam();
    startIn(r.language);
    // The state is noted after startIn and before the command, so the starting charge belongs to
    // it and the comparisons at the end see the command's work alone.
    const std::size_t keptBefore = program().kept.size();
    const short widthBefore = gridWidth;
    // copy() takes pixels of its own, so drawing on the canvas later cannot reach this picture.
    const QImage before = wnd().canvas().image().copy();
    // The first answer is the text to be refused, the second cancels the dialog when it comes
    // back. That makes two showings and one warning.
    DialogScript script({r.answer, {std::nullopt, cancel}});
    run(r.command, program());
    EXPECT_EQ(script.warnings(), 1);
    EXPECT_EQ(script.lastWarning(), r.warning);
    // An ASSERT, because back() further down needs a recorded showing to read.
    ASSERT_EQ(script.shown(), 2);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(script.selectedEdits().back(), r.selected);
    if (r.answer.text) {
        EXPECT_EQ(script.lastSeenText(), *r.answer.text) << "the text as typed";
    }
    // Cancel then changes nothing.
    EXPECT_EQ(charges.count(), 1u);
    EXPECT_EQ(gridWidth, widthBefore);
    EXPECT_EQ(program().kept.size(), keptBefore);
    EXPECT_TRUE(wnd().canvas().image() == before);
}

constexpr Language en = Language::English, de = Language::German;
// The names are copied from data() up to the first null byte, so they must be null-terminated.
// They tell which edit field holds the selection, which matters most where a dialog has two.
const std::string amount = ChargesDialog::amount.data(), count = FieldLinesDialog::count.data(),
                  grid = FieldDialog::gridWidth.data(),
                  highest = EquipotentialsDialog::highest.data(),
                  difference = EquipotentialsDialog::difference.data();

// The rows cover the different reasons for a refusal: not a number, ambiguous, not whole, out of
// range and empty. "1.000" in German could be one thousand or one with three decimals, so it is
// refused rather than guessed. "1e999" is beyond the largest double, about 1.8e308, and is told as
// a number the field does not take.
INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    ::testing::Values(
        RefusedRow{
            "letters_place_no_charge", en, Command::NewCharge, typed("abc"),
            "“abc” is not a number. The charge must lie between −100\u00a0000 and 100\u00a0000 "
            "and must not be 0.",
            amount},
        RefusedRow{"zero_charge", de, Command::NewCharge, typed("0"),
                   "„0“ ist keine Zahl, die dieses Feld annimmt. Die Ladung muss zwischen "
                   "−100\u00a0000 und 100\u00a0000 liegen und darf nicht 0 sein.",
                   amount},
        RefusedRow{"german_thousand_is_ambiguous", de, Command::NewCharge, typed("1.000"),
                   "„1.000“ lässt sich als zwei verschiedene Zahlen lesen. Die Ladung muss "
                   "zwischen −100\u00a0000 und 100\u00a0000 liegen und darf nicht 0 sein.",
                   amount},
        RefusedRow{"comma_fraction_in_english", en, Command::ShowField, typed("1,5"),
                   "“1,5” is not a number. Type a whole number from 2 to 300.", grid},
        RefusedRow{"fraction_of_grid_points", de, Command::ShowField, typed("20,7"),
                   "„20,7“ ist keine ganze Zahl. Geben Sie eine ganze Zahl von 2 bis 300 ein.",
                   grid},
        RefusedRow{"too_many_lines", en, Command::FieldLines, typed("400"),
                   "“400” is not a number this field takes. Type a whole number from 1 to 360.",
                   count},
        RefusedRow{"no_lines_typed", de, Command::FieldLines, typed(" "),
                   "Das Feld ist leer. Geben Sie eine ganze Zahl von 1 bis 360 ein.", count},
        RefusedRow{"highest_beyond_any_double", en, Command::Equipotentials, values("1e999", "5"),
                   "“1e999” is not a number this field takes. Type a whole number from 1 to "
                   "1\u00a0000\u00a0000.",
                   highest},
        RefusedRow{
            "decimal_difference", de, Command::Equipotentials, values("50", "0,5"),
            "„0,5“ ist keine ganze Zahl. Geben Sie eine ganze Zahl von 1 bis 1\u00a0000\u00a0000 "
            "ein.",
            difference}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcceptedRow {
    const char* name;
    Language language;
    Command command;
    DialogAnswer answer;
    double value; // the charge's amount, the grid points, lines per charge, the difference
};

class Accepted : public NumberFields, public ::testing::WithParamInterface<AcceptedRow> {
protected:
    // What the command made of the value.
    double made(Command command) {
        // A missing result gives 0, a value no row expects, so it fails the comparison.
        switch (command) {
        case Command::NewCharge:
            // The count guards the value: the starting charge is 1000 as well, so without it the
            // row typing "1,000" could pass with no charge placed.
            return charges.count() == 2 ? charges.tail().q() : 0;
        case Command::ShowField:
            // The width counts only if the probes fill the whole square: 10 needs 100 probes, 300
            // needs 90,000.
            return probes.count() == std::size_t(gridWidth) * std::size_t(gridWidth) ? gridWidth
                                                                                     : 0;
        case Command::FieldLines:
            if (program().kept.empty()) return 0;
            // With a single charge in the scene, all lines together are the lines per charge.
            // std::get throws if the last thing kept is not a set of field lines, which fails the
            // test.
            return double(std::get<KeptLines>(program().kept.back()).lines.size());
        case Command::Equipotentials:
            break;
        }
        if (program().kept.empty()) return 0;
        const auto& levels = std::get<KeptMarks>(program().kept.back()).levels;
        // Of the two values typed, the difference is the one compared.
        return levels ? levels->difference : 0;
    }
};

TEST_P(Accepted, PlacesOrDraws) {
    const AcceptedRow& r = GetParam();
    startIn(r.language);
    DialogScript script({r.answer});
    run(r.command, program());
    EXPECT_EQ(script.shown(), 1);
    EXPECT_EQ(script.warnings(), 0) << script.lastWarning();
    EXPECT_DOUBLE_EQ(made(r.command), r.value);
}

// "010" must give ten, not eight as an octal reading would. "1.000.000" is accepted where "1.000"
// is refused, since two points can only separate groups. The lowest charge is typed with the minus
// sign and no-break space of the warning, so a limit copied from there is understood.
INSTANTIATE_TEST_SUITE_P(
    Table, Accepted,
    ::testing::Values(
        AcceptedRow{"english_thousands", en, Command::NewCharge, typed("1,000"), 1000},
        AcceptedRow{"german_decimal_comma", de, Command::NewCharge, typed("1,5"), 1.5},
        AcceptedRow{"lowest_as_the_warning_writes_it", de, Command::NewCharge,
                    typed("−100\u00a0000"), -100000},
        AcceptedRow{"leading_zero_is_decimal", en, Command::ShowField, typed("010"), 10},
        AcceptedRow{"most_grid_points", de, Command::ShowField, typed(" 300 "), 300},
        AcceptedRow{"lines_with_a_leading_zero", de, Command::FieldLines, typed("05"), 5},
        AcceptedRow{"lines_by_exponent", en, Command::FieldLines, typed("1e1"), 10},
        AcceptedRow{"difference", en, Command::Equipotentials, values("50", "5"), 5},
        AcceptedRow{"german_groups", de, Command::Equipotentials, values("1.000.000", "250"), 250}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
