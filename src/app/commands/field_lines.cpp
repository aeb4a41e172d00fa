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
// vector picture.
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
#include <QScopeGuard>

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

} // namespace

void doFieldLines(Program& program) {
    if (const std::optional<int> perCharge = askLineCount(*program.window()))
        drawFieldLines(program, *perCharge);
}

void drawFieldLines(Program& program, int perCharge, std::size_t keptLimit) {
    CPCanvas& canvas = program.window()->canvas();
    canvas.penWidthM(program.options.isLineThick ? 2 : scenePenWidth(program.options));
    const auto thin = qScopeGuard([&canvas] { canvas.penWidthM(1); });
    LongWork longWork(program, QCoreApplication::translate("Status", "Calculating Field Lines..."));

    const core::ChargeArray sources = program.charges.array();
    const std::vector<int> due =
        core::linesPerCharge(sources.q, perCharge, lineShare(program.options));
    const NegativeLines negative = negativeLines(program.options);
    // Counting arrivals, the negative charges' lines come after the others'.
    std::vector<int> first = due;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (negative == NegativeLines::CountingArrivals && sources.q[i] < 0) first[i] = 0;
    const core::LineStarts starts(first);
    const std::size_t total = core::LineStarts(due).count(); // the most there are
    // The room the new layer of `total` lines will take in the kept drawing counts too.
    program.kept.reserve(program.kept.size() + 1);
    const std::size_t bytes = keptRoomLeft(program.kept, total * sizeof(LineSegments), keptLimit);
    const Options options = program.options;
    const core::WorldMapping map = canvas.mapping();
    const Tracer tracer(sources, starts, map, colorRule(options), options);
    LineRoom room(bytes, tracer.worstLineBytes());
    // Not even the lines' own list fits: none is traced.
    std::vector<LineSegments> lines(bytes > 0 ? total : 0);
    // The percentage of the last line traced, as when each line reported it.
    const double percentPerLine = 100.0 / double(std::max<std::size_t>(1, lines.size()));
    std::vector<LineEnd> ends(negative == NegativeLines::CountingArrivals ? lines.size() : 0);
    std::optional<core::LineStarts> own;
    const auto traced = [&](WorkProgress& progress) {
        const WorkOutcome outcome =
            traceAll(tracer, 0, lines, room, progress, ends.empty() ? nullptr : &ends);
        if (ends.empty() || outcome == WorkOutcome::Cancelled || room.fullAt()) return outcome;
        own.emplace(ownNegativeLines(sources, due, ends, [&](const auto& probeStarts) {
            const core::LineStarts probes(probeStarts);
            return probeEnds(Tracer(sources, probes, map, colorRule(options), options));
        }));
        if (progress.isCancelled()) return WorkOutcome::Cancelled;
        const Tracer ownLines(sources, *own, map, colorRule(options), options);
        return traceAll(ownLines, starts.count(), lines, room, progress, nullptr);
    };
    const auto percent = [percentPerLine](int reached) { return percentPerLine * (reached - 1); };
    // A cancelled run asks for the scene redraw that erases the picture and ends the freeze.
    if (longWork.run(traced, percent) == WorkOutcome::Cancelled) return;
    const std::optional<std::size_t> fullAt = lines.size() < total ? 0 : room.fullAt();
    lines.resize(fullAt ? *fullAt : starts.count() + (own ? own->count() : 0));
    drawLines(canvas, lines);
    program.kept.emplace_back(
        KeptLines{std::move(lines), canvas.devicePenWidth(canvas.penWidth())});
    longWork.complete();
    if (fullAt) CP::warning(fieldLinesStoppedText(*fullAt, total));
    describeScene(program);
}
