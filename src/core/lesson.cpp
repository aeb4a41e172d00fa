// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson.h"

#include "core/scene_limits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QUtf8StringView>
#include <cmath>

namespace core {

namespace {

// The array keeps the order of the list, and Reader::charges pushes entries back in that same
// order, so a saved scene reads back with its charges in their old places. The keys "q", "x" and
// "y" must stay those the reader asks for.
QJsonArray chargesJson(const std::vector<SceneCharge>& charges) {
    QJsonArray all;
    for (const SceneCharge& c : charges)
        all.append(QJsonObject{{"q", c.q}, {"x", c.x}, {"y", c.y}});
    return all;
}

QJsonArray pointsJson(const std::vector<ScenePoint>& points) {
    QJsonArray all;
    for (const ScenePoint& p : points)
        all.append(QJsonObject{{"x", p.x}, {"y", p.y}});
    return all;
}

// Shared by shownJson, which writes them, and Reader::shown, which compares against them. With
// either one changed, lesson files already saved would lose those lines without a fault, as an
// unknown kind is passed over.
constexpr const char* fieldLinesKind = "fieldLines";
constexpr const char* equipotentialsKind = "equipotentials";

QJsonObject shownJson(const ShownLines& shown) {
    if (const auto* lines = std::get_if<ShownFieldLines>(&shown))
        return {{"kind", fieldLinesKind}, {"perCharge", lines->perCharge}};
    // With field lines ruled out above, the variant's other alternative is what remains. A third
    // alternative in ShownLines would make this std::get throw until it had a branch of its own.
    const auto& e = std::get<ShownEquipotentials>(shown);
    return {{"kind", equipotentialsKind},
            {"highest", e.highest},
            {"difference", e.difference},
            {"preview", e.preview}};
}

// Reader::display finds the value by comparing the file's text with these same names, so writing
// and reading cannot drift apart. A new enumerator needs a name here, as it would otherwise be
// written as "grains", and a place in the list that display() tries.
const char* displayName(ProbeDisplay display) {
    return display == ProbeDisplay::arrows ? "arrows" : "grains";
}

using Kind = LessonFault::Kind;
using Of = LessonFault::Of;
using Object = LessonFault::Object;

// These two are no entries of a list, so their entry number stays 0; entries count from 1.
constexpr Of theLesson{.object = Object::lesson}, theGrid{.object = Object::grid};

// Reads the parts of a lesson, each checked before the next; the first fault is kept.
class Reader {
public:
    std::optional<Lesson> lesson(const QJsonObject& top);
    // Stays at Kind::none while every step succeeds.
    LessonFault fault;

private:
    // Each step returns true when its part was read, or false once the fault is set. Callers must
    // stop at the first false: going on could let a later fault replace the first one.
    bool version(const QJsonObject& top);
    bool charges(const QJsonObject& top, std::vector<SceneCharge>& into);
    bool probes(const QJsonObject& top, std::vector<ScenePoint>& into);
    bool grid(const QJsonObject& top, Scene& into);
    // Charges or probes, ofGrid of them the grid's.
    bool tooMany(Kind kind, std::size_t count, std::size_t ofGrid = 0);
    bool fewEnoughProbes(const Scene& scene);
    bool display(const QJsonObject& top, ProbeDisplay& into);
    bool lines(const QJsonObject& top, std::optional<std::vector<ShownLines>>& into);
    bool shown(const QJsonObject& entry, Of of, std::vector<ShownLines>& into);
    bool wholeNumber(const QJsonObject& o, const char* key, Of of, double most, Kind outOfRange,
                     double& into);
    bool views(const QJsonObject& top, std::optional<std::vector<QString>>& into);
    bool list(const QJsonObject& top, const char* key, QJsonArray& into);
    bool member(const QJsonObject& o, const char* key, QJsonValue::Type type, Of of,
                QJsonValue& into);
    bool number(const QJsonObject& o, const char* key, Of of, double& into);
    bool entry(const QJsonValue& v, Of of, QJsonObject& into);
    // Returns false in every case, so a step can record its fault and end in one statement.
    bool fail(LessonFault found) {
        fault = std::move(found);
        return false;
    }
};

bool Reader::member(const QJsonObject& o, const char* key, QJsonValue::Type type, Of of,
                    QJsonValue& into) {
    into = o.value(QLatin1String(key));
    // An absent key comes back as Undefined, an explicit null as Null. So {"q": null} gets past
    // this test and ends as wrongType below, not as missing.
    if (into.isUndefined())
        return fail({.kind = Kind::missing, .of = of, .key = QLatin1String(key)});
    if (into.type() != type)
        return fail(
            {.kind = Kind::wrongType, .of = of, .key = QLatin1String(key), .expected = type});
    return true;
}

bool Reader::number(const QJsonObject& o, const char* key, Of of, double& into) {
    QJsonValue v;
    if (!member(o, key, QJsonValue::Double, of, v)) return false;
    into = v.toDouble();
    // The JSON reader refuses numbers beyond a double's range; this holds whatever parsed them.
    if (!std::isfinite(into))
        return fail({.kind = Kind::notFinite, .of = of, .key = QLatin1String(key)});
    return true;
}

bool Reader::list(const QJsonObject& top, const char* key, QJsonArray& into) {
    QJsonValue v;
    if (!member(top, key, QJsonValue::Array, theLesson, v)) return false;
    into = v.toArray();
    return true;
}

bool Reader::entry(const QJsonValue& v, Of of, QJsonObject& into) {
    if (!v.isObject()) return fail({.kind = Kind::notAnObject, .of = of});
    into = v.toObject();
    return true;
}

bool Reader::version(const QJsonObject& top) {
    double v = 0;
    if (!number(top, "version", theLesson, v)) return false;
    // Compared as doubles, so 1 and 1.0 both pass while 1.5 and 2 are refused, with the value as
    // the file gives it.
    if (v != lessonVersion) return fail({.kind = Kind::unknownVersion, .value = v});
    return true;
}

bool Reader::tooMany(Kind kind, std::size_t count, std::size_t ofGrid) {
    return fail({.kind = kind, .count = count, .ofGrid = ofGrid});
}

// Those placed by hand and the grid's together.
bool Reader::fewEnoughProbes(const Scene& scene) {
    // The grid's share is the total less the probes placed by hand: 3 by hand and a shown grid of
    // 15 make 228, of which 225 are reported as the grid's.
    const std::size_t count = probeCount(scene);
    return count <= std::size_t(maxProbes) ||
           tooMany(Kind::tooManyProbes, count, count - scene.probes.size());
}

bool Reader::charges(const QJsonObject& top, std::vector<SceneCharge>& into) {
    QJsonArray all;
    if (!list(top, "charges", all)) return false;
    // Tested before anything is reserved or read, so an overlong list costs neither memory nor a
    // walk through its entries.
    if (all.size() > maxCharges) return tooMany(Kind::tooManyCharges, std::size_t(all.size()));
    into.reserve(std::size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Faults count from 1: all[0] is reported as charge 1.
        const Of of{Object::charge, i + 1};
        QJsonObject c;
        SceneCharge read;
        if (!entry(all[i], of, c) || !number(c, "q", of, read.q) || !number(c, "x", of, read.x) ||
            !number(c, "y", of, read.y))
            return false;
        // Either sign is accepted and the limit itself is allowed; a charge of zero is refused.
        // The value is known to be finite here, since number() has checked it.
        if (read.q == 0 || std::fabs(read.q) > maxChargeAmount)
            return fail({.kind = Kind::amountOutOfRange, .of = of, .value = read.q});
        into.push_back(read);
    }
    return true;
}

bool Reader::probes(const QJsonObject& top, std::vector<ScenePoint>& into) {
    QJsonArray all;
    if (!list(top, "probes", all)) return false;
    // The grid is read later: the probes by hand alone may already be too many.
    if (all.size() > maxProbes) return tooMany(Kind::tooManyProbes, std::size_t(all.size()));
    into.reserve(std::size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Of of{Object::probe, i + 1};
        QJsonObject p;
        ScenePoint read;
        if (!entry(all[i], of, p) || !number(p, "x", of, read.x) || !number(p, "y", of, read.y))
            return false;
        into.push_back(read);
    }
    return true;
}

bool Reader::grid(const QJsonObject& top, Scene& into) {
    QJsonValue g, shownFlag;
    double size = 0;
    if (!member(top, "grid", QJsonValue::Object, theLesson, g) ||
        !member(g.toObject(), "shown", QJsonValue::Bool, theGrid, shownFlag) ||
        !number(g.toObject(), "size", theGrid, size))
        return false;
    // A fraction differs from its truncated value, as 15.5 does from 15, and is refused like a
    // size out of range. Both limits are allowed sizes.
    if (size != std::trunc(size) || size < minGridWidth || size > maxGridWidth)
        return fail({.kind = Kind::gridSizeOutOfRange, .value = size});
    // The size is required and kept even when the grid is hidden, so it survives saving and
    // opening again.
    into.grid = shownFlag.toBool() ? GridShown::yes : GridShown::no;
    // The conversion is exact and defined because the size has just been found whole and within
    // limits; it must not move above that check.
    into.gridWidth = int(size);
    return true;
}

bool Reader::display(const QJsonObject& top, ProbeDisplay& into) {
    QJsonValue d;
    if (!member(top, "display", QJsonValue::String, theLesson, d)) return false;
    for (ProbeDisplay each : {ProbeDisplay::arrows, ProbeDisplay::grains}) {
        // The match is exact, case included: "Arrows" ends as unknownDisplay. Unlike an unknown
        // kind of lines, an unknown display is a fault.
        if (d.toString() != QLatin1String(displayName(each))) continue;
        into = each;
        return true;
    }
    return fail({.kind = Kind::unknownDisplay});
}

// Accepts whole numbers from 1 to `most`, both included: 30 passes, 0 and 30.5 do not. `into` is
// written before the range is checked, so it means something to the caller only when this returns
// true.
bool Reader::wholeNumber(const QJsonObject& o, const char* key, Of of, double most, Kind outOfRange,
                         double& into) {
    if (!number(o, key, of, into)) return false;
    if (into != std::trunc(into) || into < 1 || into > most)
        return fail({.kind = outOfRange, .of = of, .key = QLatin1String(key), .value = into});
    return true;
}

bool Reader::shown(const QJsonObject& entry, Of of, std::vector<ShownLines>& into) {
    QJsonValue kind, preview;
    // The kind comes first because it decides which other keys the entry must have.
    if (!member(entry, "kind", QJsonValue::String, of, kind)) return false;
    if (kind.toString() == QLatin1String(fieldLinesKind)) {
        double n = 0;
        if (!wholeNumber(entry, "perCharge", of, maxLinesPerCharge, Kind::lineCountOutOfRange, n))
            return false;
        into.emplace_back(ShownFieldLines{int(n)});
    } else if (kind.toString() == QLatin1String(equipotentialsKind)) {
        ShownEquipotentials e;
        const double most = double(maxScanValue);
        if (!wholeNumber(entry, "highest", of, most, Kind::scanValueOutOfRange, e.highest) ||
            !wholeNumber(entry, "difference", of, most, Kind::scanValueOutOfRange, e.difference) ||
            !member(entry, "preview", QJsonValue::Bool, of, preview))
            return false;
        e.preview = preview.toBool();
        into.emplace_back(e);
    }
    return true; // a kind of a later version is passed over
}

bool Reader::lines(const QJsonObject& top, std::optional<std::vector<ShownLines>>& into) {
    // No key at all leaves `into` at nullopt and is no fault. A key that is present must hold an
    // array, so "lines": null is refused by list().
    if (!top.contains(QLatin1String("lines"))) return true;
    QJsonArray all;
    if (!list(top, "lines", all)) return false;
    // Done before the loop so that an empty array gives an empty list rather than nullopt;
    // lessonJson keeps the two apart when it writes them back.
    into.emplace();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // The number is the entry's place in the file, not in `into`, which falls behind once an
        // unknown kind is passed over. If entry 1 is unknown and entry 2 is faulty, the fault says
        // 2 while `into` is still empty.
        const Of of{Object::lines, i + 1};
        QJsonObject entryOf;
        if (!entry(all[i], of, entryOf) || !shown(entryOf, of, *into)) return false;
    }
    return true;
}

bool Reader::views(const QJsonObject& top, std::optional<std::vector<QString>>& into) {
    if (!top.contains(QLatin1String("views"))) return true;
    QJsonArray all;
    if (!list(top, "views", all)) return false;
    into.emplace();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // A string in the list has no key of its own, so the fault names the list as its key and
        // the entry by number.
        if (!all[i].isString())
            return fail({.kind = Kind::wrongType,
                         .of = {Object::view, i + 1},
                         .key = QStringLiteral("views"),
                         .expected = QJsonValue::String});
        into->push_back(all[i].toString());
    }
    return true;
}

std::optional<Lesson> Reader::lesson(const QJsonObject& top) {
    Lesson l;
    // The order matters: the version goes first, so a lesson of another version is reported as
    // that and not by some key it lacks, and fewEnoughProbes needs both the probes and the grid.
    // The first false ends the chain, and the half-filled lesson is dropped.
    if (version(top) && charges(top, l.scene.charges) && probes(top, l.scene.probes) &&
        grid(top, l.scene) && fewEnoughProbes(l.scene) && display(top, l.display) &&
        lines(top, l.lines) && views(top, l.views))
        return l;
    return std::nullopt;
}

// Valid UTF-8 without a NUL byte, which JSON never holds. UTF-16 and UTF-32 fail either way: their
// byte order marks are not UTF-8, and without one every ASCII character comes with a NUL.
bool isUtf8Text(const QByteArray& bytes) {
    // A NUL is valid UTF-8 by itself, so the validity check alone would let plain ASCII stored as
    // UTF-16 through: "{" is then the bytes 7B 00.
    return !bytes.contains('\0') && QUtf8StringView(bytes).isValidUtf8();
}

} // namespace

std::size_t probeCount(const Scene& scene) {
    // A hidden grid counts for nothing, though its width is kept. The width is widened before it
    // is squared, so the product is not computed in int.
    const std::size_t side = scene.grid == GridShown::yes ? std::size_t(scene.gridWidth) : 0;
    return scene.probes.size() + side * side;
}

QByteArray lessonJson(const Lesson& lesson) {
    const Scene& s = lesson.scene;
    QJsonObject top{
        {"version", lessonVersion},
        {"charges", chargesJson(s.charges)},
        {"probes", pointsJson(s.probes)},
        {"grid", QJsonObject{{"shown", s.grid == GridShown::yes}, {"size", s.gridWidth}}},
        {"display", displayName(lesson.display)}};
    // nullopt writes no key, while an empty list writes an empty array.
    if (lesson.lines) {
        QJsonArray all;
        for (const ShownLines& shown : *lesson.lines)
            all.append(shownJson(shown));
        top.insert(QLatin1String("lines"), all);
    }
    if (lesson.views) {
        QJsonArray all;
        for (const QString& view : *lesson.views)
            all.append(view);
        top.insert(QLatin1String("views"), all);
    }
    return QJsonDocument(top).toJson();
}

LessonRead parseLesson(const QByteArray& bytes) {
    // Checked before parsing, so text in another encoding is named as such instead of showing up
    // as a JSON error at some byte.
    if (!isUtf8Text(bytes)) return {std::nullopt, {.kind = Kind::notUtf8}};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt,
                {.kind = Kind::notJson, .jsonError = error.error, .byteOffset = error.offset}};
    // Valid JSON can still have an array at the top, such as [], which holds no lesson.
    if (!document.isObject()) return {std::nullopt, {.kind = Kind::noObject}};
    Reader reader;
    std::optional<Lesson> lesson = reader.lesson(document.object());
    // On success the fault is still Kind::none; on failure the lesson is nullopt and the fault
    // says why.
    return {std::move(lesson), reader.fault};
}

LessonRead parseLesson(const FileRead& file) {
    switch (file.state) {
    case FileState::Missing:
        return {std::nullopt, {.kind = Kind::noFile}};
    case FileState::Unreadable:
        return {std::nullopt, {.kind = Kind::unreadableFile, .file = file.fault}};
    case FileState::Read:
        break;
    }
    return parseLesson(file.bytes);
}

} // namespace core
