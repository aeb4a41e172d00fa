// SPDX-License-Identifier: GPL-3.0-or-later
// A row of a test table prints as its name: in a failure's message, and in the list of tests,
// from which ctest takes "# GetParam() = <name>" into the test's name. A file takes it with
// `using named_rows::PrintTo;` in the namespace of its rows, where GoogleTest looks for it; being
// the more constrained, it wins over GoogleTest's own PrintTo, which would print the bytes.
#pragma once

#include <concepts>
#include <ostream>

namespace named_rows {

// A row: a struct whose member `name` is the text of its name.
template <class Row>
concept NamedRow = requires(const Row& row) {
    { row.name } -> std::convertible_to<const char*>;
};

template <NamedRow Row> void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

} // namespace named_rows
