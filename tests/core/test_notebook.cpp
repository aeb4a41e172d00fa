// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook text: nine lines with CR LF, one term per charge, numbers as a stream writes them
// in the classic locale, also when the process runs under a locale with decimal commas.
#include "core/notebook.h"
#include "support/named_rows.h"
#include "support/under_locale.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

struct Q {
    double x, y, q;
};

core::ChargeArray chargesOf(const std::vector<Q>& list) {
    core::ChargeArray a;
    for (const Q& c : list)
        a.push(c.x, c.y, c.q);
    return a;
}

const core::WorldRect world{0, 1000.0 / 7.0, 0, 100}; // XMAX = 142.857142...

const std::string workedExample =
    "(**)\r\n"
    "Notebook[{\r\n"
    "Cell[BoxData[\r\n"
    "\\(v = +1000/Sqrt[(x-30)^2+(y-50)^2]+-500/Sqrt[(x-70.25)^2+(y-42.5)^2]\\)], \"Input\"],\r\n"
    "Cell[BoxData[\r\n"
    "\\(Plot3D[v, {x, 0, 142.857}, {y, 0, 100}, PlotPoints->40]\\)], \"Input\"],\r\n"
    "Cell[BoxData[\r\n"
    "\\(ContourPlot[v, {x, 0, 142.857}, {y, 0, 100}, PlotPoints->40]\\)], \"Input\"]}]\r\n"
    "(**)\r\n";

const std::vector<Q> workedCharges = {{30, 50, 1000}, {70.25, 42.5, -500}};

TEST(Notebook, WorkedExampleByteForByte) {
    EXPECT_EQ(core::notebookText(chargesOf(workedCharges), world), workedExample);
}

// Everything but line 4 is the worked example's; line 4 is "\(v = " TERMS "\)], "Input"],".
struct TermsRow {
    const char* name;
    std::vector<Q> charges;
    const char* terms;
};

class NotebookTerms : public testing::TestWithParam<TermsRow> {};

TEST_P(NotebookTerms, LineFourHoldsOneTermPerCharge) {
    const TermsRow& r = GetParam();
    std::string expected = workedExample;
    const std::string oldLine4 = "+1000/Sqrt[(x-30)^2+(y-50)^2]+-500/Sqrt[(x-70.25)^2+(y-42.5)^2]";
    expected.replace(expected.find(oldLine4), oldLine4.size(), r.terms);
    EXPECT_EQ(core::notebookText(chargesOf(r.charges), world), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotebookTerms,
    testing::Values(
        TermsRow{"no_charges", {}, ""},
        TermsRow{"one_charge", {{10, 20, 1000}}, "+1000/Sqrt[(x-10)^2+(y-20)^2]"},
        TermsRow{"negative_gets_plus_then_minus", {{5, 6, -500}}, "+-500/Sqrt[(x-5)^2+(y-6)^2]"},
        TermsRow{"six_significant_digits",
                 {{12.345678, 99.999999, 12.345678}},
                 "+12.3457/Sqrt[(x-12.3457)^2+(y-100)^2]"},
        TermsRow{"largest_amounts_and_fractions",
                 {{0.5, 0, 100000}, {142.857142, 0.25, -100000}},
                 "+100000/Sqrt[(x-0.5)^2+(y-0)^2]+-100000/Sqrt[(x-142.857)^2+(y-0.25)^2]"},
        // Mathematica reads 1e-05 as 1 e - 5, so exponents take its own form
        TermsRow{"exponents_in_mathematicas_form",
                 {{1234567, 0.00001, 0.000025}, {-2e-300, 1e21, -1.5e-7}},
                 "+2.5*^-5/Sqrt[(x-1.23457*^6)^2+(y-1*^-5)^2]"
                 "+-1.5*^-7/Sqrt[(x+2*^-300)^2+(y-1*^21)^2]"},
        // Mathematica reads "--" as its decrement, so a negative position is added
        TermsRow{"negative_positions_are_added",
                 {{-1.5, -20, 1000}, {-142.857142, 3, -5}},
                 "+1000/Sqrt[(x+1.5)^2+(y+20)^2]+-5/Sqrt[(x+142.857)^2+(y-3)^2]"},
        TermsRow{"negative_zero_as_zero", {{-0.0, -0.0, 7}}, "+7/Sqrt[(x-0)^2+(y-0)^2]"}),
    [](const auto& info) { return std::string(info.param.name); });

class NotebookUnderLocale : public UnderLocale {};

TEST_P(NotebookUnderLocale, NumbersKeepTheirPoints) {
    EXPECT_EQ(core::notebookText(chargesOf(workedCharges), world), workedExample);
}

INSTANTIATE_TEST_SUITE_P(German, NotebookUnderLocale, testing::ValuesIn(germanLocales), localeName);

} // namespace
