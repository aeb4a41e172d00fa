// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a private-profile (INI) file: finding a value and editing one line, on the file's
// bytes as stored.
//
// A file is a sequence of lines: "[Section]" headers, "key = value" entries, comment lines
// starting with ";" and anything else. Lines end in CR LF, LF or a lone CR. Section and key names
// match without regard to case (ASCII) and to blanks around them; the first matching section and
// key win. A value read is trimmed of blanks and tabs, then one pair of matching quotes ("..." or
// '...') is removed. An edit changes only the lines it is about; every other line keeps its bytes
// and its own line ending, and a new line takes the ending of the line before it.
//
// A file that starts with the byte-order mark FF FE is UTF-16 LE, as Notepad saves "Unicode"
// files, and is read and edited in UTF-16; any other file is 8-bit text, whose UTF-8 byte-order
// mark does not hide the first line. Names and values go in and come out as UTF-8.
//
// Lines are walked one at a time and not stored, so memory stays at the size of the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core::ini {

// The blanks that trimBlanks cuts: the format's own, or the spaces alone.
enum class Blanks { SpacesAndTabs, SpacesOnly };

// The text without the blanks at either end.
template <class Unit>
constexpr std::basic_string_view<Unit> trimBlanks(std::basic_string_view<Unit> s,
                                                  Blanks blanks = Blanks::SpacesAndTabs) {
    const auto isBlank = [blanks](Unit c) {
        return c == Unit(' ') || (blanks == Blanks::SpacesAndTabs && c == Unit('\t'));
    };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}
// The same for 8-bit text, which strings and C strings convert to.
constexpr std::string_view trimBlanks(std::string_view s, Blanks blanks = Blanks::SpacesAndTabs) {
    return trimBlanks<char>(s, blanks);
}

// Names and values are given without blanks around them; a value holds no CR or LF.
std::optional<std::string> valueOf(std::string_view file, std::string_view section,
                                   std::string_view key);
// The key set to value, created after the last entry of its section, or in a new section at the
// end of the file. An existing key keeps its spelling.
std::string withValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view value);
// nullopt when there is no such key or section: nothing to remove.
std::optional<std::string> withoutEntry(std::string_view file, std::string_view section,
                                        std::string_view key);
// The header and every line under it up to the next header.
std::optional<std::string> withoutSection(std::string_view file, std::string_view section);

} // namespace core::ini
