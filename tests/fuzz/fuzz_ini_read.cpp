// SPDX-License-Identifier: GPL-3.0-or-later
// Reading every key of arbitrary file content: each line that looks like an entry is looked up
// under the section header above it. Nothing may crash, and a value found is a piece of one
// line: no line break in it; in an 8-bit file a part of the file's bytes, in a UTF-16 file at
// most 3 bytes of UTF-8 for each 2 bytes of the file.
#include "core/ini_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == s.npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

void check(std::string_view file, std::string_view section, std::string_view key) {
    const auto value = core::ini::valueOf(file, section, key);
    if (!value) return;
    if (value->find_first_of("\r\n") != value->npos) std::abort();
    const bool utf16 = file.starts_with("\xFF\xFE");
    if (utf16 ? 2 * value->size() > 3 * file.size() : file.find(*value) == file.npos) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    std::string_view section;
    for (std::size_t pos = 0; pos < file.size();) {
        const std::size_t end = std::min(file.find_first_of("\r\n", pos), file.size());
        const std::string_view line = trimmed(file.substr(pos, end - pos));
        pos = end + 1;
        if (line.starts_with('[') && line.find(']') != line.npos) {
            section = trimmed(line.substr(1, line.find(']') - 1));
        } else if (const auto eq = line.find('='); eq != line.npos && !line.starts_with(';')) {
            check(file, section, trimmed(line.substr(0, eq)));
        }
    }
    check(file, "Options", "UseColors");
    return 0;
}
