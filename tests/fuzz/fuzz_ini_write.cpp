// SPDX-License-Identifier: GPL-3.0-or-later
// A write into arbitrary file content, then a read-back: the key reads as the value written, and
// every other line keeps its bytes and its ending. The input holds the section, the key and the
// value (each ended by a backslash and one more byte), then the file.
#include "core/ini_text.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A line as stored: its text and its ending, in code units of the file's encoding.
template <class Unit> struct StoredLine {
    std::basic_string<Unit> text, ending;
    bool operator==(const StoredLine&) const = default;
};

template <class Unit> std::vector<StoredLine<Unit>> linesOf(std::basic_string_view<Unit> text) {
    std::vector<StoredLine<Unit>> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != Unit('\r') && text[end] != Unit('\n'))
            ++end;
        std::size_t next = end;
        if (next < text.size() && text[next] == Unit('\r')) ++next;
        if (next < text.size() && text[next] == Unit('\n')) ++next;
        lines.push_back({std::basic_string<Unit>(text.substr(pos, end - pos)),
                         std::basic_string<Unit>(text.substr(end, next - end))});
        pos = next;
    }
    return lines;
}

// Between the lines both files share at their start and at their end, the file before may hold
// one line: the key's, replaced keeping its ending, or the last line, which gained an ending.
// The rest are new lines: the entry, and a blank line and a header before a new section.
template <class Unit>
bool onlyTheKeyChanged(std::basic_string_view<Unit> before, std::basic_string_view<Unit> after) {
    const auto b = linesOf(before), a = linesOf(after);
    std::size_t prefix = 0, suffix = 0;
    while (prefix < b.size() && prefix < a.size() && b[prefix] == a[prefix])
        ++prefix;
    while (suffix < b.size() - prefix && suffix < a.size() - prefix &&
           b[b.size() - 1 - suffix] == a[a.size() - 1 - suffix])
        ++suffix;
    const std::size_t changed = b.size() - prefix - suffix, added = a.size() - prefix - suffix;
    if (changed > 1 || added > 4 || added < changed) return false;
    if (changed == 0) return true;
    const StoredLine<Unit>& old = b[prefix];
    const StoredLine<Unit>& now = a[prefix];
    const bool gainedEnding = old.ending.empty() && now.text == old.text && !now.ending.empty();
    return gainedEnding || now.ending == old.ending;
}

std::u16string unitsOf(std::string_view file) {
    std::u16string units;
    for (std::size_t i = 2; i + 1 < file.size(); i += 2)
        units += char16_t(std::uint8_t(file[i]) | std::uint8_t(file[i + 1]) << 8);
    return units;
}

bool isUtf16(std::string_view file) {
    return file.starts_with("\xFF\xFE");
}

bool validUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size())).toUtf8() ==
           QByteArray(s.data(), qsizetype(s.size()));
}

bool hasAny(std::string_view s, std::string_view chars) {
    return s.find_first_of(chars) != s.npos;
}

// Names and values the file can hold as given, and a value that reads back unchanged.
bool usable(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view nul("\0", 1);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto trimmedAlready = [&](std::string_view s) {
        return s.empty() || (!blank(s.front()) && !blank(s.back()));
    };
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return !section.empty() && !key.empty() && trimmedAlready(section) && trimmedAlready(key) &&
           trimmedAlready(value) && !quoted && !hasAny(section, "]\r\n") && !hasAny(key, "=\r\n") &&
           key.front() != ';' && key.front() != '[' && !hasAny(value, "\r\n") &&
           !hasAny(section, nul) && !hasAny(key, nul) && !hasAny(value, nul);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString();
    const std::string key = input.ConsumeRandomLengthString();
    const std::string value = input.ConsumeRandomLengthString();
    const std::string file = input.ConsumeRemainingBytesAsString();
    if (!usable(section, key, value)) return 0;
    const bool utf16 = isUtf16(file);
    if (utf16 && !(validUtf8(section) && validUtf8(key) && validUtf8(value))) return 0;

    const std::string out = core::ini::withValue(file, section, key, value);
    if (core::ini::valueOf(out, section, key) != value) std::abort();
    const bool kept = utf16 ? onlyTheKeyChanged<char16_t>(unitsOf(file), unitsOf(out))
                            : onlyTheKeyChanged<char>(file, out);
    if (!kept) std::abort();
    if (utf16 && file.size() % 2 != out.size() % 2) std::abort(); // the odd last byte stays
    return 0;
}
