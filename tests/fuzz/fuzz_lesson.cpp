// SPDX-License-Identifier: GPL-3.0-or-later
// Reading arbitrary bytes as a lesson. Nothing may crash; a refused file has a fault to tell; a
// lesson accepted keeps the limits of a scene and reads back the same after it is written.
#include "core/lesson.h"
#include "core/scene_limits.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>
#include <vector>

namespace {

// Exactly the greatest counts are still allowed. They are compared first, so a scene with too many
// entries is refused before any entry is walked.
bool withinLimits(const core::Scene& scene) {
    if (scene.charges.size() > std::size_t(core::maxCharges) ||
        core::probeCount(scene) > std::size_t(core::maxProbes))
        return false;
    // A charge of zero is refused, and the limit on its amount holds for both signs. Positions
    // need only be finite; no range is asked of them.
    for (const core::SceneCharge& c : scene.charges)
        if (c.q == 0 || std::fabs(c.q) > core::maxChargeAmount || !std::isfinite(c.x) ||
            !std::isfinite(c.y))
            return false;
    for (const core::ScenePoint& p : scene.probes)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return scene.gridWidth >= core::minGridWidth && scene.gridWidth <= core::maxGridWidth;
}

// The lines shown hold what their dialogs accept.
bool withinLimits(const std::vector<core::ShownLines>& lines) {
    // NaN does not equal even itself, so the first comparison refuses it; infinity equals its own
    // trunc and is stopped by the upper bound. 2.5 fails because trunc gives 2, and 0 because it
    // is below 1.
    const auto whole = [](double v, double most) {
        return v == std::trunc(v) && v >= 1 && v <= most;
    };
    for (const core::ShownLines& shown : lines) {
        if (const auto* l = std::get_if<core::ShownFieldLines>(&shown)) {
            if (l->perCharge < core::minLinesPerCharge || l->perCharge > core::maxLinesPerCharge)
                return false;
            continue;
        }
        const auto& e = std::get<core::ShownEquipotentials>(shown);
        const double most = double(core::maxScanValue);
        if (!whole(e.highest, most) || !whole(e.difference, most)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const core::LessonRead read = core::parseLesson(bytes);
    if (!read.lesson) {
        if (read.fault.kind == core::LessonFault::Kind::none) std::abort();
        return 0;
    }
    // abort() holds in every build, where assert() would vanish under NDEBUG.
    if (!withinLimits(read.lesson->scene)) std::abort();
    if (read.lesson->lines && !withinLimits(*read.lesson->lines)) std::abort();
    // Lessons are compared, not bytes, as the input may be spelled differently from what
    // lessonJson writes. The second reading is tested for success first, because the comparisons
    // dereference it.
    const core::LessonRead again = core::parseLesson(core::lessonJson(*read.lesson));
    if (!again.lesson || !(again.lesson->scene == read.lesson->scene) ||
        again.lesson->display != read.lesson->display ||
        again.lesson->lines != read.lesson->lines || again.lesson->views != read.lesson->views)
        std::abort();
    return 0;
}
