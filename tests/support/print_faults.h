// SPDX-License-Identifier: GPL-3.0-or-later
// The core's faults print as their kind and data in a failure's message, not as their bytes.
// GoogleTest finds these by the faults' namespace.
#pragma once

#include "core/ini_file.h"
#include "core/lesson.h"
#include "core/safe_save.h"
#include "core/small_file.h"

#include <ostream>

namespace core {

inline void PrintTo(const FileFault& f, std::ostream* os) {
    *os << "{file kind " << int(f.kind) << " \"" << f.systemText.toStdString() << "\" max "
        << f.maxBytes << "}";
}

inline void PrintTo(const SaveFault& f, std::ostream* os) {
    *os << "{save kind " << int(f.kind) << " folder \"" << f.folder.toStdString() << "\" link \""
        << f.link.toStdString() << "\" \"" << f.reason.toStdString() << "\"}";
}

inline void PrintTo(const IniFault& f, std::ostream* os) {
    *os << "{ini kind " << int(f.kind) << " \"" << f.path.toStdString() << "\" \""
        << f.systemText.toStdString() << "\" ";
    PrintTo(f.read, os);
    PrintTo(f.save, os);
    *os << "}";
}

inline void PrintTo(const LessonFault& f, std::ostream* os) {
    *os << "{lesson kind " << int(f.kind) << " of " << int(f.of.object) << ":" << f.of.entry
        << " key \"" << f.key.toStdString() << "\" type " << int(f.expected) << " value " << f.value
        << " count " << f.count << "/" << f.ofGrid << " json " << int(f.jsonError) << " at "
        << f.byteOffset << " ";
    PrintTo(f.file, os);
    *os << "}";
}

} // namespace core
