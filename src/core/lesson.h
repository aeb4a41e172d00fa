// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson: the scene as a small JSON file, to be opened again as the same picture.
//
//   {"version": 1,
//    "charges": [{"q": 1000, "x": 30.5, "y": 50}, ...],   in list order
//    "probes": [{"x": 10, "y": 20}, ...],                  placed by hand, in order
//    "grid": {"shown": true, "size": 15},                  the field grid and its size
//    "display": "arrows"}                                  or "grains"
//
// Numbers are JSON numbers, written in the shortest form that reads back as the same double,
// whatever the user's locale. The options are not part of a lesson.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace core {

struct SceneCharge {
    double q = 0, x = 0, y = 0;
    bool operator==(const SceneCharge&) const = default;
};

struct ScenePoint {
    double x = 0, y = 0;
    bool operator==(const ScenePoint&) const = default;
};

enum class GridShown { no, yes };

// The charges and probes: what an edit changes, and what a lesson keeps of it. The probes of the
// field grid are not listed; the grid's size makes them.
struct Scene {
    std::vector<SceneCharge> charges;
    std::vector<ScenePoint> probes; // placed by hand
    GridShown grid = GridShown::no;
    int gridWidth = 15;
    bool operator==(const Scene&) const = default;
};

// The probes the scene shows: those placed by hand, and the field grid's when it is shown.
std::size_t probeCount(const Scene& scene);

enum class ProbeDisplay { arrows, grains };

struct Lesson {
    Scene scene;
    ProbeDisplay display = ProbeDisplay::arrows;
};

inline constexpr int lessonVersion = 1;

QByteArray lessonJson(const Lesson& lesson);

// The lesson, or the first fault found in the bytes. They are UTF-8 text (a UTF-8 byte order mark
// is passed over); JSON in another encoding is refused as not UTF-8 text.
struct LessonRead {
    std::optional<Lesson> lesson;
    QString fault;
};
LessonRead parseLesson(const QByteArray& bytes);

} // namespace core
