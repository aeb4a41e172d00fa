// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson.h"

#include "core/limit_text.h"
#include "core/scene_limits.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QUtf8StringView>
#include <cmath>

namespace core {

namespace {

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

const char* displayName(ProbeDisplay display) {
    return display == ProbeDisplay::arrows ? "arrows" : "grains";
}

// In a fault, numbers as they are written in the file.
QString shown(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString typeName(QJsonValue::Type type) {
    switch (type) {
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Bool:
        return QStringLiteral("true or false");
    default:
        return QStringLiteral("a text");
    }
}

// Reads the parts of a lesson, each checked before the next; the first fault is kept. `of` names
// the object in a fault: "the lesson", "charge 2".
class Reader {
public:
    std::optional<Lesson> lesson(const QJsonObject& top);
    QString fault;

private:
    bool version(const QJsonObject& top);
    bool charges(const QJsonObject& top, std::vector<SceneCharge>& into);
    bool probes(const QJsonObject& top, std::vector<ScenePoint>& into);
    bool grid(const QJsonObject& top, Scene& into);
    bool tooManyCharges(qsizetype count);
    bool tooManyProbes(std::size_t count, std::size_t ofGrid);
    bool fewEnoughProbes(const Scene& scene);
    bool display(const QJsonObject& top, ProbeDisplay& into);
    bool list(const QJsonObject& top, const char* key, QJsonArray& into);
    bool member(const QJsonObject& o, const char* key, QJsonValue::Type type, const QString& of,
                QJsonValue& into);
    bool number(const QJsonObject& o, const char* key, const QString& of, double& into);
    bool entry(const QJsonValue& v, const QString& of, QJsonObject& into);
    // A fault is a sentence of its own.
    bool fail(const QString& text) {
        fault = text;
        if (!fault.isEmpty()) fault[0] = fault[0].toUpper();
        return false;
    }
};

bool Reader::member(const QJsonObject& o, const char* key, QJsonValue::Type type, const QString& of,
                    QJsonValue& into) {
    into = o.value(QLatin1String(key));
    if (into.isUndefined()) return fail(QStringLiteral("%1 has no \"%2\".").arg(of, key));
    if (into.type() != type)
        return fail(QStringLiteral("\"%1\" of %2 is not %3.").arg(key, of, typeName(type)));
    return true;
}

bool Reader::number(const QJsonObject& o, const char* key, const QString& of, double& into) {
    QJsonValue v;
    if (!member(o, key, QJsonValue::Double, of, v)) return false;
    into = v.toDouble();
    // The JSON reader refuses numbers beyond a double's range; this holds whatever parsed them.
    if (!std::isfinite(into))
        return fail(QStringLiteral("\"%1\" of %2 is not a finite number.").arg(key, of));
    return true;
}

bool Reader::list(const QJsonObject& top, const char* key, QJsonArray& into) {
    QJsonValue v;
    if (!member(top, key, QJsonValue::Array, QStringLiteral("the lesson"), v)) return false;
    into = v.toArray();
    return true;
}

bool Reader::entry(const QJsonValue& v, const QString& of, QJsonObject& into) {
    if (!v.isObject()) return fail(QStringLiteral("%1 is not an object.").arg(of));
    into = v.toObject();
    return true;
}

bool Reader::version(const QJsonObject& top) {
    double v = 0;
    if (!number(top, "version", QStringLiteral("the lesson"), v)) return false;
    if (v != lessonVersion)
        return fail(QStringLiteral("Its version %1 is not known; this program reads version %2.")
                        .arg(shown(v))
                        .arg(lessonVersion));
    return true;
}

QString tr(const char* text) {
    return QCoreApplication::translate("Lesson", text);
}

bool Reader::tooManyCharges(qsizetype count) {
    const QString held = tr("It holds %1 charges.").arg(QString::number(count));
    return fail(held + QLatin1Char(' ') + chargeLimitText());
}

bool Reader::tooManyProbes(std::size_t count, std::size_t ofGrid) {
    const QString held = ofGrid == 0 ? tr("It holds %1 probes.").arg(QString::number(count))
                                     : tr("It holds %1 probes, %2 of them in the field grid.")
                                           .arg(QString::number(count), QString::number(ofGrid));
    return fail(held + QLatin1Char(' ') + probeLimitText());
}

// Those placed by hand and the grid's together.
bool Reader::fewEnoughProbes(const Scene& scene) {
    const std::size_t count = probeCount(scene);
    return count <= std::size_t(maxProbes) || tooManyProbes(count, count - scene.probes.size());
}

bool Reader::charges(const QJsonObject& top, std::vector<SceneCharge>& into) {
    QJsonArray all;
    if (!list(top, "charges", all)) return false;
    if (all.size() > maxCharges) return tooManyCharges(all.size());
    into.reserve(std::size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString of = QStringLiteral("charge %1").arg(i + 1);
        QJsonObject c;
        SceneCharge read;
        if (!entry(all[i], of, c) || !number(c, "q", of, read.q) || !number(c, "x", of, read.x) ||
            !number(c, "y", of, read.y))
            return false;
        if (read.q == 0 || std::fabs(read.q) > maxChargeAmount)
            return fail(QStringLiteral("The amount of %1 is %2; an amount lies between -%3 and %3 "
                                       "and is not 0.")
                            .arg(of, shown(read.q), QString::number(maxChargeAmount, 'f', 0)));
        into.push_back(read);
    }
    return true;
}

bool Reader::probes(const QJsonObject& top, std::vector<ScenePoint>& into) {
    QJsonArray all;
    if (!list(top, "probes", all)) return false;
    // The grid is read later: the probes by hand alone may already be too many.
    if (all.size() > maxProbes) return tooManyProbes(std::size_t(all.size()), 0);
    into.reserve(std::size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString of = QStringLiteral("probe %1").arg(i + 1);
        QJsonObject p;
        ScenePoint read;
        if (!entry(all[i], of, p) || !number(p, "x", of, read.x) || !number(p, "y", of, read.y))
            return false;
        into.push_back(read);
    }
    return true;
}

bool Reader::grid(const QJsonObject& top, Scene& into) {
    const QString of = QStringLiteral("the grid");
    QJsonValue g, shownFlag;
    double size = 0;
    if (!member(top, "grid", QJsonValue::Object, QStringLiteral("the lesson"), g) ||
        !member(g.toObject(), "shown", QJsonValue::Bool, of, shownFlag) ||
        !number(g.toObject(), "size", of, size))
        return false;
    if (size != std::trunc(size) || size < minGridWidth || size > maxGridWidth)
        return fail(QStringLiteral("The grid size %1 is not a whole number from %2 to %3.")
                        .arg(shown(size))
                        .arg(minGridWidth)
                        .arg(maxGridWidth));
    into.grid = shownFlag.toBool() ? GridShown::yes : GridShown::no;
    into.gridWidth = int(size);
    return true;
}

bool Reader::display(const QJsonObject& top, ProbeDisplay& into) {
    QJsonValue d;
    if (!member(top, "display", QJsonValue::String, QStringLiteral("the lesson"), d)) return false;
    for (ProbeDisplay each : {ProbeDisplay::arrows, ProbeDisplay::grains}) {
        if (d.toString() != QLatin1String(displayName(each))) continue;
        into = each;
        return true;
    }
    return fail(QStringLiteral("\"display\" is neither \"arrows\" nor \"grains\"."));
}

std::optional<Lesson> Reader::lesson(const QJsonObject& top) {
    Lesson l;
    if (version(top) && charges(top, l.scene.charges) && probes(top, l.scene.probes) &&
        grid(top, l.scene) && fewEnoughProbes(l.scene) && display(top, l.display))
        return l;
    return std::nullopt;
}

// Valid UTF-8 without a NUL byte, which JSON never holds. UTF-16 and UTF-32 fail either way: their
// byte order marks are not UTF-8, and without one every ASCII character comes with a NUL.
bool isUtf8Text(const QByteArray& bytes) {
    return !bytes.contains('\0') && QUtf8StringView(bytes).isValidUtf8();
}

} // namespace

std::size_t probeCount(const Scene& scene) {
    const std::size_t side = scene.grid == GridShown::yes ? std::size_t(scene.gridWidth) : 0;
    return scene.probes.size() + side * side;
}

QByteArray lessonJson(const Lesson& lesson) {
    const Scene& s = lesson.scene;
    const QJsonObject top{
        {"version", lessonVersion},
        {"charges", chargesJson(s.charges)},
        {"probes", pointsJson(s.probes)},
        {"grid", QJsonObject{{"shown", s.grid == GridShown::yes}, {"size", s.gridWidth}}},
        {"display", displayName(lesson.display)}};
    return QJsonDocument(top).toJson();
}

LessonRead parseLesson(const QByteArray& bytes) {
    if (!isUtf8Text(bytes)) return {std::nullopt, QStringLiteral("It is not UTF-8 text.")};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("It is not a JSON file: %1 at byte %2.")
                                  .arg(error.errorString())
                                  .arg(error.offset)};
    if (!document.isObject()) return {std::nullopt, QStringLiteral("It holds no JSON object.")};
    Reader reader;
    std::optional<Lesson> lesson = reader.lesson(document.object());
    return {std::move(lesson), reader.fault};
}

} // namespace core
