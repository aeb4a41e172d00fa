// Private-profile (INI) files, parsed and edited here as raw bytes.
//
// QSettings cannot stand in for the Windows functions: on Linux it matches names with case,
// rewrites the whole file, drops comments and unknown lines and re-quotes values. Here a write
// splices one line into the file's bytes and saves the result atomically; everything else,
// line endings and odd content included, stays byte for byte.
#include "core/ini_file.h"

#include "core/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace core {

char* trim(char* text) {
    if (!text) return text;
    while (*text == ' ')
        ++text;
    char* end = text + std::strlen(text);
    while (end > text && end[-1] == ' ')
        --end;
    *end = '\0';
    return text;
}

namespace {

using std::string_view;

enum class LineKind { Blank, Comment, Header, Entry, Other };

// One line of the file: [begin, end) is its text, [end, next) its line ending (maybe none).
// name is a header's section name or an entry's key, value an entry's text after the '='.
struct Line {
    size_t begin = 0, end = 0, next = 0;
    LineKind kind = LineKind::Blank;
    string_view name, value;
};

// Line indices: the header, and one past the last line before the next header.
struct SectionLines {
    size_t header = 0, end = 0;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

string_view trimBlanks(string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameName(string_view a, string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

void classify(string_view text, Line& line) {
    const string_view t = trimBlanks(text);
    line.kind = LineKind::Other;
    if (t.empty()) {
        line.kind = LineKind::Blank;
    } else if (t.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (const size_t close = t.find(']'); t.front() == '[' && close != t.npos) {
        line.kind = LineKind::Header;
        line.name = trimBlanks(t.substr(1, close - 1));
    } else if (const size_t eq = t.find('='); eq != t.npos) {
        line.kind = LineKind::Entry;
        line.name = trimBlanks(t.substr(0, eq));
        line.value = t.substr(eq + 1);
    }
}

// Line endings are CR LF, LF or a lone CR; a UTF-8 byte-order mark does not hide the first line.
std::vector<Line> splitLines(string_view text) {
    std::vector<Line> lines;
    for (size_t pos = 0; pos < text.size(); pos = lines.back().next) {
        Line line;
        line.begin = pos;
        line.end = std::min(text.find_first_of("\r\n", pos), text.size());
        line.next = line.end;
        if (line.next < text.size() && text[line.next] == '\r') ++line.next;
        if (line.next < text.size() && text[line.next] == '\n') ++line.next;
        string_view content = text.substr(line.begin, line.end - line.begin);
        if (pos == 0 && content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
        classify(content, line);
        lines.push_back(line);
    }
    return lines;
}

// New lines take the file's first line ending, CR LF in a file without one.
std::string lineEnding(string_view text, const std::vector<Line>& lines) {
    for (const Line& line : lines)
        if (line.next > line.end) return std::string(text.substr(line.end, line.next - line.end));
    return "\r\n";
}

std::optional<SectionLines> findSection(const std::vector<Line>& lines, string_view name) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Header || !sameName(lines[i].name, name)) continue;
        size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != LineKind::Header)
            ++end;
        return SectionLines{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> findEntry(const std::vector<Line>& lines, SectionLines section,
                                string_view key) {
    for (size_t i = section.header + 1; i < section.end; ++i)
        if (lines[i].kind == LineKind::Entry && sameName(lines[i].name, key)) return i;
    return std::nullopt;
}

// The last line of the section that is neither blank nor a comment (the header if none is).
size_t lastEntry(const std::vector<Line>& lines, SectionLines section) {
    size_t last = section.header;
    for (size_t i = section.header + 1; i < section.end; ++i)
        if (lines[i].kind == LineKind::Entry || lines[i].kind == LineKind::Other) last = i;
    return last;
}

// Blanks and tabs around the value go, then one pair of matching quotes.
string_view unquote(string_view raw) {
    string_view v = trimBlanks(raw);
    const bool quoted = v.size() >= 2 && (v.front() == '"' || v.front() == '\'');
    if (quoted && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
}

// What goes before a new section at the end: the last line's missing ending, and one blank line.
std::string sectionGap(const std::vector<Line>& lines, const std::string& eol) {
    if (lines.empty()) return {};
    std::string gap = lines.back().next == lines.back().end ? eol : std::string();
    if (lines.back().kind != LineKind::Blank) gap += eol;
    return gap;
}

std::string withValue(string_view text, string_view section, string_view key, string_view value) {
    const std::vector<Line> lines = splitLines(text);
    const std::string eol = lineEnding(text, lines);
    std::string out(text);
    const std::string entry = std::string(key) + '=' + std::string(value);
    const auto found = findSection(lines, section);
    if (!found)
        return out + sectionGap(lines, eol) + '[' + std::string(section) + ']' + eol + entry + eol;
    if (const auto at = findEntry(lines, *found, key)) {
        // The key keeps the spelling it has in the file.
        const Line& line = lines[*at];
        out.replace(line.begin, line.end - line.begin,
                    std::string(line.name) + '=' + std::string(value));
        return out;
    }
    const Line& last = lines[lastEntry(lines, *found)];
    out.insert(last.next, (last.next == last.end ? eol : std::string()) + entry + eol);
    return out;
}

std::optional<std::string> withoutEntry(string_view text, string_view section, string_view key) {
    const std::vector<Line> lines = splitLines(text);
    const auto found = findSection(lines, section);
    const auto at = found ? findEntry(lines, *found, key) : std::nullopt;
    if (!at) return std::nullopt;
    std::string out(text);
    out.erase(lines[*at].begin, lines[*at].next - lines[*at].begin);
    return out;
}

std::optional<std::string> withoutSection(string_view text, string_view section) {
    const std::vector<Line> lines = splitLines(text);
    const auto found = findSection(lines, section);
    if (!found) return std::nullopt;
    const size_t begin = lines[found->header].begin;
    const size_t end = found->end < lines.size() ? lines[found->end].begin : text.size();
    std::string out(text);
    out.erase(begin, end - begin);
    return out;
}

enum class FileState { Missing, Read, Unreadable };

struct FileBytes {
    FileState state = FileState::Missing;
    std::string bytes;
};

FileBytes readFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return {FileState::Unreadable, {}};
    return {FileState::Read, file.readAll().toStdString()};
}

bool saveFile(const QString& path, const std::string& bytes) {
    return bool(saveFileAtomically(path, QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
}

// Names and values that the line format can hold without changing the file's structure.
bool validSection(string_view s) {
    s = trimBlanks(s);
    return !s.empty() && s.find_first_of("]\r\n") == s.npos;
}

bool validKey(string_view k) {
    k = trimBlanks(k);
    return !k.empty() && k.front() != ';' && k.front() != '[' && k.find_first_of("=\r\n") == k.npos;
}

bool validValue(string_view v) {
    return v.find_first_of("\r\n") == v.npos;
}

using Section = std::optional<std::string>;

int queryEntry(const QString& path, const Section& section, const char* key, char* buffer,
               int bufLen) {
    if (!buffer || bufLen <= 0) return 0;
    buffer[0] = '\0';
    if (path.isEmpty() || !section || !key) return 0;
    const FileBytes file = readFile(path);
    const std::vector<Line> lines = splitLines(file.bytes);
    const auto found = findSection(lines, trimBlanks(*section));
    const auto at = found ? findEntry(lines, *found, trimBlanks(key)) : std::nullopt;
    if (!at) return 0;
    const string_view value = unquote(lines[*at].value);
    const size_t count = std::min(value.size(), size_t(bufLen - 1));
    std::memcpy(buffer, value.data(), count);
    buffer[count] = '\0';
    return int(count);
}

int writeEntry(const QString& path, const Section& section, const char* key, const char* value) {
    if (path.isEmpty() || !section || !key || !value || !validSection(*section) || !validKey(key) ||
        !validValue(value))
        return 0;
    const FileBytes file = readFile(path);
    if (file.state == FileState::Unreadable) return 0;
    const std::string edited = withValue(file.bytes, trimBlanks(*section), trimBlanks(key), value);
    if (file.state == FileState::Read && edited == file.bytes) return 1;
    return saveFile(path, edited) ? 1 : 0;
}

// Removes something from an existing file; nothing to remove counts as success.
template <class Edit> int removeFrom(const QString& path, Edit edit) {
    const FileBytes file = readFile(path);
    if (file.state == FileState::Missing) return 1;
    if (file.state == FileState::Unreadable) return 0;
    const std::optional<std::string> edited = edit(string_view(file.bytes));
    if (!edited) return 1;
    return saveFile(path, *edited) ? 1 : 0;
}

int removeEntry(const QString& path, const Section& section, const char* key) {
    if (path.isEmpty() || !section || !key || trimBlanks(key).empty()) return 0;
    return removeFrom(path, [&](string_view text) {
        return withoutEntry(text, trimBlanks(*section), trimBlanks(key));
    });
}

int removeSection(const QString& path, const Section& section) {
    if (path.isEmpty() || !section) return 0;
    return removeFrom(path,
                      [&](string_view text) { return withoutSection(text, trimBlanks(*section)); });
}

Section copyName(const char* name) {
    if (!name || !*name) return std::nullopt;
    return std::string(name);
}

QString winIniPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("win.ini"));
}

QString pathOf(const std::optional<std::string>& fileName) {
    return fileName ? QFile::decodeName(QByteArray::fromStdString(*fileName)) : QString();
}

} // namespace

PrivateIniSection::PrivateIniSection(const char* fileName, const char* sectionName)
    : _sectionName(copyName(sectionName)), _fileName(copyName(fileName)) {}

int PrivateIniSection::queryValue(const char* valueName, char* buffer, int bufLen) {
    return queryEntry(pathOf(_fileName), _sectionName, valueName, buffer, bufLen);
}

int PrivateIniSection::setValue(const char* valueName, const char* value) {
    if (!valueName) return deleteSection();
    if (!value) return deleteValue(valueName);
    return writeEntry(pathOf(_fileName), _sectionName, valueName, value);
}

int PrivateIniSection::deleteValue(const char* valueName) {
    return removeEntry(pathOf(_fileName), _sectionName, valueName);
}

int PrivateIniSection::deleteSection() {
    return removeSection(pathOf(_fileName), _sectionName);
}

WinIniSection::WinIniSection(const char* sectionName) : _sectionName(copyName(sectionName)) {}

PrivateIniSection WinIniSection::section() const {
    const QByteArray path = QFile::encodeName(winIniPath());
    return PrivateIniSection(path.constData(), _sectionName ? _sectionName->c_str() : nullptr);
}

int WinIniSection::queryValue(const char* valueName, char* buffer, int bufLen) {
    return section().queryValue(valueName, buffer, bufLen);
}

int WinIniSection::setValue(const char* valueName, const char* value) {
    return section().setValue(valueName, value);
}

int WinIniSection::deleteValue(const char* valueName) {
    return section().deleteValue(valueName);
}

int WinIniSection::deleteSection() {
    return section().deleteSection();
}

QString settingsFilePath(const QString& exeDir, const QString& userConfigDir) {
    const QString name = QStringLiteral("voltaris.ini");
    const QString besideExe = QDir(exeDir).filePath(name);
    const QFileInfo dir(exeDir);
    if (QFileInfo::exists(besideExe) || (dir.isDir() && dir.isWritable())) return besideExe;
    return QDir(userConfigDir).filePath(name);
}

} // namespace core
