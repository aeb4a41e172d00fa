// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of this process, as the kernel counts it.
#pragma once

#include <charconv>
#include <fstream>
#include <string>

namespace bench {

// VmRSS in kB from /proc/self/status, 0 when it cannot be read.
inline long long residentKb() {
    std::ifstream status("/proc/self/status");
    const std::string key = "VmRSS:";
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, key.size(), key) != 0) continue;
        const std::size_t digits = line.find_first_not_of(" \t", key.size());
        long long kb = 0;
        if (digits == std::string::npos) return 0;
        std::from_chars(line.data() + digits, line.data() + line.size(), kb);
        return kb;
    }
    return 0;
}

} // namespace bench
