// SPDX-License-Identifier: GPL-3.0-or-later
// The line walker and the edits are written once for both encodings, over code units: char for
// 8-bit files, char16_t for UTF-16. Working on the units themselves, rather than on a conversion
// to UTF-8 and back, keeps every other line exactly as stored, unpaired surrogates included.
#include "core/ini_text.h"

#include <QString>
#include <algorithm>

namespace core::ini {

namespace {

template <class Unit> using View = std::basic_string_view<Unit>;
template <class Unit> using Text = std::basic_string<Unit>;

enum class LineKind { Blank, Comment, Header, Entry, Other };

// One line: [begin, end) is its text, [end, next) its line ending (maybe none). name is a
// header's section name or an entry's key, value an entry's text after the '='.
template <class Unit> struct Line {
    std::size_t begin = 0, end = 0, next = 0;
    LineKind kind = LineKind::Blank;
    View<Unit> name, value, ending;
};

template <class Unit> Unit asciiLower(Unit c) {
    return c >= Unit('A') && c <= Unit('Z') ? Unit(c - Unit('A') + Unit('a')) : c;
}

template <class Unit> bool sameName(View<Unit> a, View<Unit> b) {
    return std::ranges::equal(a, b, [](Unit x, Unit y) { return asciiLower(x) == asciiLower(y); });
}

template <class Unit> void classify(View<Unit> text, Line<Unit>& line) {
    const View<Unit> t = trimBlanks(text);
    line.kind = LineKind::Other;
    if (t.empty()) {
        line.kind = LineKind::Blank;
    } else if (t.front() == Unit(';')) {
        line.kind = LineKind::Comment;
    } else if (const std::size_t close = t.find(Unit(']'));
               t.front() == Unit('[') && close != t.npos) {
        line.kind = LineKind::Header;
        line.name = trimBlanks(t.substr(1, close - 1));
    } else if (const std::size_t eq = t.find(Unit('=')); eq != t.npos) {
        line.kind = LineKind::Entry;
        line.name = trimBlanks(t.substr(0, eq));
        line.value = t.substr(eq + 1);
    }
}

template <class Unit> constexpr Unit utf8Bom[] = {Unit(0xEF), Unit(0xBB), Unit(0xBF)};

// Walks the lines of a text one at a time.
template <class Unit> class Lines {
public:
    explicit Lines(View<Unit> text) : _text(text) {}

    std::optional<Line<Unit>> next() {
        if (_pos >= _text.size()) return std::nullopt;
        Line<Unit> line;
        line.begin = _pos;
        const Unit breaks[] = {Unit('\r'), Unit('\n')};
        line.end = std::min(_text.find_first_of(View<Unit>(breaks, 2), _pos), _text.size());
        line.next = line.end;
        if (line.next < _text.size() && _text[line.next] == Unit('\r')) ++line.next;
        if (line.next < _text.size() && _text[line.next] == Unit('\n')) ++line.next;
        line.ending = _text.substr(line.end, line.next - line.end);
        View<Unit> content = _text.substr(line.begin, line.end - line.begin);
        if (_pos == 0 && content.starts_with(View<Unit>(utf8Bom<Unit>, 3)))
            content.remove_prefix(3);
        classify(content, line);
        _pos = line.next;
        return line;
    }

private:
    View<Unit> _text;
    std::size_t _pos = 0;
};

// What one walk finds out about a section and a key.
template <class Unit> struct Scan {
    std::optional<Line<Unit>> header; // the first matching section's header
    std::optional<Line<Unit>> entry;  // the first matching key in it
    std::optional<Line<Unit>> last;   // its last line that is neither blank nor a comment
    View<Unit> endingAtLast;          // the ending of that line, or of the last line before it
    std::optional<Line<Unit>> final;  // the file's last line (when the section is missing)
    View<Unit> lastEnding;            // the last ending of the file (when the section is missing)
    std::size_t sectionEnd = 0;       // where the next header begins, or the file's end
};

// key empty: no key looked for. The walk stops at the key or at the section's end.
template <class Unit> Scan<Unit> scan(View<Unit> text, View<Unit> section, View<Unit> key) {
    Scan<Unit> s;
    s.sectionEnd = text.size();
    Lines<Unit> lines(text);
    while (const auto line = lines.next()) {
        if (line->kind == LineKind::Header) {
            if (s.header) {
                s.sectionEnd = line->begin;
                return s;
            }
            if (sameName(line->name, section)) s.header = s.last = line;
        } else if (s.header && line->kind == LineKind::Entry && !key.empty() &&
                   sameName(line->name, key)) {
            s.entry = line;
            return s;
        } else if (s.header && (line->kind == LineKind::Entry || line->kind == LineKind::Other)) {
            s.last = line;
        }
        if (!line->ending.empty()) s.lastEnding = line->ending;
        if (s.last && s.last->begin == line->begin) s.endingAtLast = s.lastEnding;
        s.final = line;
    }
    return s;
}

// Blanks and tabs around the value go, then one pair of matching quotes.
template <class Unit> View<Unit> unquote(View<Unit> raw) {
    View<Unit> v = trimBlanks(raw);
    const bool quoted = v.size() >= 2 && (v.front() == Unit('"') || v.front() == Unit('\''));
    if (quoted && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
}

// A file without any line ending gets CR LF, as Windows writes.
template <class Unit> Text<Unit> endingOr(View<Unit> ending) {
    if (!ending.empty()) return Text<Unit>(ending);
    return Text<Unit>{Unit('\r'), Unit('\n')};
}

template <class Unit> Text<Unit> entryLine(View<Unit> key, View<Unit> value) {
    return Text<Unit>(key) + Unit('=') + Text<Unit>(value);
}

template <class Unit> Text<Unit> newSection(const Scan<Unit>& s, View<Unit> section) {
    const Text<Unit> eol = endingOr(s.lastEnding);
    Text<Unit> gap;
    if (s.final && s.final->ending.empty()) gap += eol;
    if (s.final && s.final->kind != LineKind::Blank) gap += eol;
    return gap + Unit('[') + Text<Unit>(section) + Unit(']') + eol;
}

template <class Unit>
Text<Unit> withValueIn(View<Unit> text, View<Unit> section, View<Unit> key, View<Unit> value) {
    const Scan<Unit> s = scan(text, section, key);
    Text<Unit> out(text);
    if (s.entry) {
        const Line<Unit>& line = *s.entry;
        out.replace(line.begin, line.end - line.begin, entryLine(line.name, value));
        return out;
    }
    if (s.last) {
        const Line<Unit>& last = *s.last;
        const Text<Unit> eol = endingOr(s.endingAtLast);
        out.insert(last.next,
                   (last.ending.empty() ? eol : Text<Unit>()) + entryLine(key, value) + eol);
        return out;
    }
    return out + newSection(s, section) + entryLine(key, value) + endingOr(s.lastEnding);
}

template <class Unit>
std::optional<Text<Unit>> withoutEntryIn(View<Unit> text, View<Unit> section, View<Unit> key) {
    const Scan<Unit> s = scan(text, section, key);
    if (!s.entry) return std::nullopt;
    std::size_t from = s.entry->begin, to = s.entry->next;
    // A lone CR before the line and an LF after it would become one CR LF, and a blank line
    // would vanish: the line before takes the removed line's ending instead.
    if (from > 0 && text[from - 1] == Unit('\r') && to < text.size() && text[to] == Unit('\n')) {
        from -= 1;
        to = s.entry->end;
    }
    Text<Unit> out(text);
    out.erase(from, to - from);
    return out;
}

template <class Unit>
std::optional<Text<Unit>> withoutSectionIn(View<Unit> text, View<Unit> section) {
    const Scan<Unit> s = scan(text, section, View<Unit>());
    if (!s.header) return std::nullopt;
    Text<Unit> out(text);
    out.erase(s.header->begin, s.sectionEnd - s.header->begin);
    return out;
}

// UTF-16 LE: the byte-order mark, the code units, and an odd last byte kept as it is.
constexpr std::string_view utf16Bom = "\xFF\xFE";

bool isUtf16(std::string_view file) {
    return file.starts_with(utf16Bom);
}

struct Utf16 {
    std::u16string units;
    std::string_view oddByte;
};

Utf16 decodeUtf16(std::string_view file) {
    const std::string_view body = file.substr(utf16Bom.size());
    Utf16 text;
    text.units.resize(body.size() / 2);
    for (std::size_t i = 0; i < text.units.size(); ++i)
        text.units[i] = char16_t(std::uint8_t(body[2 * i]) | std::uint8_t(body[2 * i + 1]) << 8);
    text.oddByte = body.substr(2 * text.units.size());
    return text;
}

std::string encodeUtf16(std::u16string_view units, std::string_view oddByte) {
    std::string out(utf16Bom);
    out.reserve(out.size() + 2 * units.size() + oddByte.size());
    for (const char16_t u : units) {
        out += char(u & 0xFF);
        out += char(u >> 8);
    }
    return out += oddByte;
}

std::u16string toUtf16(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toStdU16String();
}

// The units as they stand: QString::fromUtf16 would take a leading U+FFFE for a swapped
// byte-order mark and read the rest byte-swapped, line breaks appearing in a value.
std::string toUtf8(std::u16string_view units) {
    return QStringView(units.data(), qsizetype(units.size())).toUtf8().toStdString();
}

// Runs an edit on the file's code units and gives back the file's bytes.
template <class Edit> auto edited(std::string_view file, Edit edit) -> std::optional<std::string> {
    if (!isUtf16(file)) return edit(file, [](std::string_view s) { return std::string(s); });
    const Utf16 text = decodeUtf16(file);
    const std::optional<std::u16string> out = edit(std::u16string_view(text.units), toUtf16);
    if (!out) return std::nullopt;
    return encodeUtf16(*out, text.oddByte);
}

} // namespace

std::optional<std::string> valueOf(std::string_view file, std::string_view section,
                                   std::string_view key) {
    if (key.empty()) return std::nullopt;
    if (!isUtf16(file)) {
        const auto s = scan(file, section, key);
        return s.entry ? std::optional(std::string(unquote(s.entry->value))) : std::nullopt;
    }
    const Utf16 text = decodeUtf16(file);
    const std::u16string section16 = toUtf16(section), key16 = toUtf16(key);
    const auto s = scan<char16_t>(text.units, section16, key16);
    return s.entry ? std::optional(toUtf8(unquote(s.entry->value))) : std::nullopt;
}

std::string withValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view value) {
    return *edited(file, [&](auto text, auto convert) {
        using Unit = typename decltype(text)::value_type;
        const auto s = convert(section), k = convert(key), v = convert(value);
        return std::optional(withValueIn<Unit>(text, s, k, v));
    });
}

std::optional<std::string> withoutEntry(std::string_view file, std::string_view section,
                                        std::string_view key) {
    if (key.empty()) return std::nullopt;
    return edited(file, [&](auto text, auto convert) {
        using Unit = typename decltype(text)::value_type;
        const auto s = convert(section), k = convert(key);
        return withoutEntryIn<Unit>(text, s, k);
    });
}

std::optional<std::string> withoutSection(std::string_view file, std::string_view section) {
    return edited(file, [&](auto text, auto convert) {
        using Unit = typename decltype(text)::value_type;
        const auto s = convert(section);
        return withoutSectionIn<Unit>(text, s);
    });
}

} // namespace core::ini
