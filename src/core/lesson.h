// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson: the scene as a small JSON file, to be opened again as the same picture.
//
//   {"version": 1,
//    "charges": [{"q": 1000, "x": 30.5, "y": 50}, ...],   in list order
//    "probes": [{"x": 10, "y": 20}, ...],                  placed by hand, in order
//    "grid": {"shown": true, "size": 15},                  the field grid and its size
//    "display": "arrows",                                  or "grains"
//    "lines": [{"kind": "fieldLines", "perCharge": 30},    optional: the lines shown, in the
//              {"kind": "equipotentials", "highest": 50,   order they were drawn
//               "difference": 5, "preview": false}],
//    "views": ["PotentialBackground", ...]}                optional: the teaching views that are
//                                                          on, by their keys in the settings file
//
// Numbers are JSON numbers, written in the shortest form that reads back as the same double,
// whatever the user's locale. The options are not part of a lesson, but for the teaching views.
// Older versions ignore the optional keys, and a lesson without them opens as before; an entry of
// "lines" of a kind not known here is passed over, as a name in "views" is.
#pragma once

#include "core/scene_limits.h"
#include "core/small_file.h"

#include <QByteArray>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <cstddef>
#include <optional>
#include <variant>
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
    int gridWidth = defaultGridWidth;
    bool operator==(const Scene&) const = default;
};

// The probes the scene shows: those placed by hand, and the field grid's when it is shown.
std::size_t probeCount(const Scene& scene);

enum class ProbeDisplay { arrows, grains };

// The lines of Show Field Lines and of Show Equipotentials, with what their dialogs were given.
struct ShownFieldLines {
    int perCharge = 0;
    bool operator==(const ShownFieldLines&) const = default;
};
struct ShownEquipotentials {
    double highest = 0, difference = 0;
    bool preview = false;
    bool operator==(const ShownEquipotentials&) const = default;
};
using ShownLines = std::variant<ShownFieldLines, ShownEquipotentials>;

struct Lesson {
    Scene scene;
    ProbeDisplay display = ProbeDisplay::arrows;
    std::optional<std::vector<ShownLines>> lines = std::nullopt; // in drawing order
    std::optional<std::vector<QString>> views = std::nullopt;
};

inline constexpr int lessonVersion = 1;

QByteArray lessonJson(const Lesson& lesson);

// Why a lesson could not be read, with what its sentence names; the program words it
// (app/commands/fault_text.h). The first two come from reading the file, the rest from its bytes.
// Made as core/small_file.h's faults.
struct LessonFault {
    enum class Kind {
        none,
        noFile,
        unreadableFile,     // file: why
        notUtf8,            // not UTF-8 text
        notJson,            // jsonError at byteOffset
        noObject,           // no JSON object at the top
        missing,            // `of` has no `key`
        wrongType,          // `key` of `of` is not of the type `expected`
        notFinite,          // `key` of `of` is not a finite number
        notAnObject,        // `of`, an entry of a list, is not an object
        unknownVersion,     // value
        amountOutOfRange,   // of the charge `of`: value
        gridSizeOutOfRange, // value
        tooManyCharges,     // count
        tooManyProbes,      // count, ofGrid of them the grid's
        unknownDisplay,
        lineCountOutOfRange, // of the lines `of`: value
        scanValueOutOfRange, // `key` of the lines `of`: value
    };
    // What a fault is about: the lesson, the grid, or an entry of a list, numbered from 1.
    enum class Object { lesson, charge, probe, grid, lines, view };
    struct Of {
        Object object = Object::lesson;
        qsizetype entry = 0;
        bool operator==(const Of&) const = default;
    };
    Kind kind = Kind::none;
    Of of = {};
    QString key = {};
    QJsonValue::Type expected = QJsonValue::Null;
    double value = 0; // as the file gives it
    std::size_t count = 0, ofGrid = 0;
    QJsonParseError::ParseError jsonError = QJsonParseError::NoError;
    int byteOffset = 0;
    FileFault file = {};
    bool operator==(const LessonFault&) const = default;
};

// The lesson, or the first fault found in the bytes. They are UTF-8 text (a UTF-8 byte order mark
// is passed over); JSON in another encoding is refused as not UTF-8 text.
struct LessonRead {
    std::optional<Lesson> lesson;
    LessonFault fault = {};
};
LessonRead parseLesson(const QByteArray& bytes);
// The same for the file that readSmallFile read: one that is missing or unreadable is a fault too.
LessonRead parseLesson(const FileRead& file);

} // namespace core
