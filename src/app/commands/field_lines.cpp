// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field Lines: from every charge, N lines start one unit from it at evenly spaced
// angles and are traced along the field in steps of 0.5, each step drawn in the colour of the
// strength where it began. Lines of a positive charge run with the field and are drawn; those of
// a negative charge run against it and are drawn only if they escape, since a line that arrives
// at another charge is drawn from that charge's end; a charge of 0 draws none. The lines go into
// the frozen picture, and the charges on top; the picture is shown in one go.
// Lines in Proportion to Charge gives each charge its share of N instead (core/line_counts.h);
// Arrows on Field Lines puts a head on the middle of each drawn line; Exact Field Lines traces
// with core/exact_field_line.h, and with Lines in Proportion the negative charges' lines follow
// once those of the positive charges are traced (app/commands/field_line_views.h).
//
// The traces are independent, so they run on the command's worker (long_work.h) against a copy
// of the charges, a block of lines at a time on every core, with Cancel seen between blocks. Then
// the segments are drawn as one batch in the order the lines were traced, which gives the
// picture that drawing them one by one gives. They are kept while they are on screen, for the
// vector picture. Live Lines traces and draws the same lines (LineJob) in a pass, without the
// dialog.
#include "app/commands/field_lines.h"

#include "app/commands/ask.h"
#include "app/commands/commands.h"
#include "app/commands/dialog_controls.h"
#include "app/commands/fault_text.h"
#include "app/commands/field_line_views.h"
#include "app/commands/line_steps.h"
#include "app/commands/long_work.h"
#include "app/model/color.h"
#include "app/model/program.h"
#include "app/views/scene_description.h"
#include "core/field_line.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpwindow.h"

#include "core/parallel_for.h"
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace {

// Asks for the lines per charge; nothing on Cancel. A count that is not from 1 to 360 asks again.
std::optional<int> askLineCount(CPWindow& window) {
    CPModalDialog dialog(FieldLinesDialog::templateName, CPSize{0, 0});
    CPEdit edit(dialog, FieldLinesDialog::count);
    const std::optional<double> count = askUntilAccepted(
        dialog, window, [&] { return readField(edit, NumberField::LinesPerCharge); });
    if (!count) return std::nullopt;
    return int(*count);
}

// Whether no pixel of the segment can show: both ends beyond the same edge of the picture.
bool beyondAnEdge(const core::WorldMapping& map, const LineSegment& s) {
    const double u0 = map.u(s.x0), u1 = map.u(s.x1), v0 = map.v(s.y0), v1 = map.v(s.y1);
    const double w = map.width(), h = map.height();
    return (u0 <= -1 && u1 <= -1) || (u0 >= w && u1 >= w) || (v0 <= -1 && v1 <= -1) ||
           (v0 >= h && v1 >= h);
}

class Tracer {
public:
    Tracer(const core::ChargeArray& charges, const core::LineStarts& starts,
           const core::WorldMapping& map, ColorRule color, const Options& options)
        : _charges(charges), _starts(starts), _map(map), _color(color),
          _arrows(lineArrows(options)), _tracing(lineTracing(options)),
          _negative(negativeLines(options)), _area(core::traceArea(map.world())),
          _maxSteps(core::maxTraceSteps(_area)) {}

    std::size_t count() const { return _starts.count(); }

    // Line i, as the starts number them; how it ended into `ends`, if given.
    void trace(std::size_t i, LineSegments& out, LineEnd* ends = nullptr) const {
        out.clear();
        const auto [source, a] = _starts[i];
        const double q = _charges.q[source];
        if (q == 0) return; // traced, but never drawn
        const double x = _charges.x[source] + std::cos(a), y = _charges.y[source] + std::sin(a);
        const auto dir = q > 0 ? core::LineDirection::WithField : core::LineDirection::AgainstField;
        LineSteps steps(out, _maxSteps);
        LineEnd last{core::TraceEnd::Stopped, x, y};
        last.end = core::traceLine(
            _tracing, _charges, dir, x, y, _area, _maxSteps, _map.unitsPerPixel(),
            [&](double x0, double y0, double x1, double y1, double m) {
                const LineSegment s{x0, y0, x1, y1, _color(m)};
                last.x = x1, last.y = y1;
                return steps.add(s, beyondAnEdge(_map, s) ? StepShows::No : StepShows::Yes);
            });
        if (ends) *ends = last;
        const std::optional<LineSegment> carrier = steps.finish();
        // A line from a negative charge that does not escape belongs to the charge it reached;
        // counting arrivals, only a positive charge's lines reach it.
        const bool reached = _negative == NegativeLines::EscapingShare
                                 ? last.end != core::TraceEnd::Escaped
                                 : endsAtPositive(_charges, last);
        if (q < 0 && reached) {
            LineSegments().swap(out);
            return;
        }
        if (_arrows == LineArrows::AtTheMiddle && carrier) addArrowhead(out, *carrier, dir);
        out.shrink_to_fit(); // kept as long as it shows
    }

    // The most a line's segments take while it is traced: every step, the head, the vector's
    // spare room as it grows, and the copy that sheds it.
    std::size_t worstLineBytes() const {
        return 3 * (std::size_t(_maxSteps) + 2) * sizeof(LineSegment);
    }

private:
    const core::ChargeArray& _charges;
    const core::LineStarts& _starts;
    const core::WorldMapping _map;
    const ColorRule _color;
    const LineArrows _arrows;
    const core::LineTracing _tracing;
    const NegativeLines _negative;
    const core::OpenRect _area;
    const int _maxSteps;
};

// The traced lines' segments drawn in order, in batches of whole lines of about batchSegments
// segments, which give the pixels of one batch: the batch's memory stays small beside the lines'.
void drawLines(CPCanvas& canvas, const std::vector<LineSegments>& lines) {
    constexpr std::size_t batchSegments = std::size_t{1} << 18;
    for (std::size_t first = 0, last = 0; first < lines.size(); first = last) {
        std::size_t segments = 0;
        while (last < lines.size() &&
               (segments == 0 || segments + lines[last].size() <= batchSegments))
            segments += lines[last++].size();
        const LineFigures figures{std::span(lines).subspan(first, last - first)};
        canvas.drawFigures(figures.count(), figures);
    }
}

// The room the lines' segments have in the kept drawing, taken in the order of the lines.
class LineRoom {
public:
    LineRoom(std::size_t bytes, std::size_t worstLine) : _left(bytes), _worstLine(worstLine) {}

    // How many lines may be traced at once, at most `most`: while they are, each may take the
    // most a line takes, so the room is passed by one line at most, and only while it is traced.
    std::size_t block(std::size_t most) const {
        return std::clamp<std::size_t>(_left / _worstLine, 1, most);
    }
    // Takes lines [first, last) in order; at the first that does not fit, drops it and those
    // after it and is full.
    void take(std::vector<LineSegments>& lines, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last && !_fullAt; ++i) {
            const std::size_t bytes = lines[i].capacity() * sizeof(LineSegment);
            if (bytes <= _left)
                _left -= bytes;
            else
                _fullAt = i;
        }
        if (_fullAt)
            for (std::size_t i = *_fullAt; i < last; ++i)
                LineSegments().swap(lines[i]);
    }
    // The first line that did not fit, if one did not.
    std::optional<std::size_t> fullAt() const { return _fullAt; }

private:
    std::size_t _left;
    const std::size_t _worstLine;
    std::optional<std::size_t> _fullAt;
};

// Traces every line of the tracer into lines[offset...], a block at a time, on the worker, and
// how each ended into ends[offset...] if given; reports the lines traced after each block and
// stops on Cancel, or where the room is full.
WorkOutcome traceAll(const Tracer& tracer, std::size_t offset, std::vector<LineSegments>& lines,
                     LineRoom& room, WorkProgress& progress, std::vector<LineEnd>* ends) {
    const std::size_t total = offset + tracer.count();
    const std::size_t most = std::size_t(std::max(16, 4 * tbb::info::default_concurrency()));
    for (std::size_t first = offset, last = offset; first < total; first = last) {
        last = std::min(total, first + room.block(most));
        // After Cancel the block's lines not yet begun are left: it ends with its longest line.
        core::parallelFor(tbb::blocked_range<std::size_t>(first, last, 1), [&](const auto& r) {
            for (std::size_t i = r.begin(); i != r.end() && !progress.isCancelled(); ++i)
                tracer.trace(i - offset, lines[i], ends ? &(*ends)[i] : nullptr);
        });
        room.take(lines, first, last);
        progress.report(int(last));
        if (progress.isCancelled()) return WorkOutcome::Cancelled;
        if (room.fullAt()) break;
    }
    return WorkOutcome::Completed;
}

// How the lines from these starts end, traced on every core and not kept.
std::vector<LineEnd> probeEnds(const Tracer& tracer) {
    std::vector<LineEnd> ends(tracer.count());
    core::parallelFor(tbb::blocked_range<std::size_t>(0, ends.size(), 1), [&](const auto& r) {
        LineSegments scratch;
        for (std::size_t i = r.begin(); i != r.end(); ++i)
            tracer.trace(i, scratch, &ends[i]);
    });
    return ends;
}

// The pen of the lines: two device pixels with Thick Field Lines, the scene's pen again afterwards.
class LinePen {
public:
    LinePen(CPCanvas& canvas, const Options& options) : _canvas(canvas) {
        canvas.penWidthM(options.isLineThick ? 2 : scenePenWidth(options));
    }
    ~LinePen() { _canvas.penWidthM(1); }
    LinePen(const LinePen&) = delete;
    LinePen& operator=(const LinePen&) = delete;

private:
    CPCanvas& _canvas;
};

// The lines each charge starts first: all its due lines, except that counting arrivals, the
// negative charges' own lines come after the others' are traced.
std::vector<int> firstLines(const core::ChargeArray& sources, std::vector<int> due,
                            NegativeLines negative) {
    for (std::size_t i = 0; i < due.size(); ++i)
        if (negative == NegativeLines::CountingArrivals && sources.q[i] < 0) due[i] = 0;
    return due;
}

// One tracing of every charge's lines against a copy of the charges, then their drawing and
// keeping: the command's, and Live Lines' in a pass.
class LineJob {
public:
    LineJob(Program& program, int perCharge, std::size_t keptLimit)
        : _program(program), _options(program.options), _sources(program.charges.array()),
          _map(program.window()->canvas().mapping()),
          _due(core::linesPerCharge(_sources.q, perCharge, lineShare(_options))),
          _negative(negativeLines(_options)), _starts(firstLines(_sources, _due, _negative)),
          _total(core::LineStarts(_due).count()), // the most there are
          _bytes(roomFor(program.kept, _total, keptLimit)),
          _tracer(_sources, _starts, _map, colorRule(_options), _options),
          _room(_bytes, _tracer.worstLineBytes()), _lines(_bytes > 0 ? _total : 0),
          _ends(_negative == NegativeLines::CountingArrivals ? _lines.size() : 0),
          // The percentage of the last line traced, as when each line reported it.
          _percentPerLine(100.0 / double(std::max<std::size_t>(1, _lines.size()))) {}

    WorkOutcome trace(WorkProgress& progress) {
        const WorkOutcome outcome =
            traceAll(_tracer, 0, _lines, _room, progress, _ends.empty() ? nullptr : &_ends);
        if (_ends.empty() || outcome == WorkOutcome::Cancelled || _room.fullAt()) return outcome;
        _own.emplace(ownNegativeLines(_sources, _due, _ends, [&](const auto& probeStarts) {
            const core::LineStarts probes(probeStarts);
            return probeEnds(Tracer(_sources, probes, _map, colorRule(_options), _options));
        }));
        if (progress.isCancelled()) return WorkOutcome::Cancelled;
        const Tracer ownLines(_sources, *_own, _map, colorRule(_options), _options);
        return traceAll(ownLines, _starts.count(), _lines, _room, progress, nullptr);
    }
    double percent(int reached) const { return _percentPerLine * (reached - 1); }
    std::size_t total() const { return _total; }

    // Draws the traced lines and keeps them; the first line that did not fit, if one did not.
    std::optional<std::size_t> drawAndKeep() {
        CPCanvas& canvas = _program.window()->canvas();
        const std::optional<std::size_t> fullAt = _lines.size() < _total ? 0 : _room.fullAt();
        _lines.resize(fullAt ? *fullAt : _starts.count() + (_own ? _own->count() : 0));
        drawLines(canvas, _lines);
        _program.kept.emplace_back(
            KeptLines{std::move(_lines), canvas.devicePenWidth(canvas.penWidth())});
        return fullAt;
    }

private:
    // The room the new layer of `total` lines will take in the kept drawing counts too.
    static std::size_t roomFor(std::vector<KeptLayer>& kept, std::size_t total,
                               std::size_t keptLimit) {
        kept.reserve(kept.size() + 1);
        return keptRoomLeft(kept, total * sizeof(LineSegments), keptLimit);
    }

    Program& _program;
    const Options _options;
    const core::ChargeArray _sources;
    const core::WorldMapping _map;
    const std::vector<int> _due;
    const NegativeLines _negative;
    const core::LineStarts _starts;
    const std::size_t _total;
    const std::size_t _bytes;
    const Tracer _tracer;
    LineRoom _room;
    // Not even the lines' own list fits: none is traced.
    std::vector<LineSegments> _lines;
    std::vector<LineEnd> _ends;
    std::optional<core::LineStarts> _own;
    const double _percentPerLine;
};

} // namespace

void doFieldLines(Program& program) {
    const std::optional<int> perCharge = askLineCount(*program.window());
    // Cancelled, the lines asked before stay asked.
    if (!perCharge || drawFieldLines(program, *perCharge) == LinesOutcome::Cancelled) return;
    keepAsked(program.asked, FieldLinesAsked{*perCharge});
    // Live lines of before go: the next pass draws the new ones in their place.
    if (linesAreLive(program)) program.markForRecompute();
}

LinesOutcome drawFieldLines(Program& program, int perCharge, std::size_t keptLimit) {
    const LinePen pen(program.window()->canvas(), program.options);
    LongWork longWork(program, QCoreApplication::translate("Status", "Calculating Field Lines..."));
    LineJob job(program, perCharge, keptLimit);
    const auto traced = [&job](WorkProgress& progress) { return job.trace(progress); };
    const auto percent = [&job](int reached) { return job.percent(reached); };
    // A cancelled run asks for the scene redraw that erases the picture and ends the freeze.
    if (longWork.run(traced, percent) == WorkOutcome::Cancelled) return LinesOutcome::Cancelled;
    const std::optional<std::size_t> fullAt = job.drawAndKeep();
    longWork.complete();
    if (fullAt) CP::warning(fieldLinesStoppedText(*fullAt, job.total()));
    describeScene(program);
    return LinesOutcome::Completed;
}

void traceFieldLinesHere(Program& program, int perCharge, std::size_t keptLimit) {
    const LinePen pen(program.window()->canvas(), program.options);
    LineJob job(program, perCharge, keptLimit);
    WorkProgress uncancelled;
    job.trace(uncancelled);
    job.drawAndKeep();
}
