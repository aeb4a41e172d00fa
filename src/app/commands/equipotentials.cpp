// SPDX-License-Identifier: GPL-3.0-or-later
// The command asks for H and D, and can draw a coarse preview (cells of 7 pixels) first, as often
// as the user likes, before the full picture. The picture from the start of the command is put
// back before each drawing and on Cancel, so one command leaves at most one set of lines; so are
// the marks kept for the vector picture.
//
// A scan takes the columns a block at a time on the command's worker (long_work.h): the potential
// of a block is evaluated on every core (core::EquipotentialScan), and Cancel is seen to before
// the next. Meanwhile the main thread draws the marks of the columns scanned so far, in one
// colour, so the picture is the same however the blocks fell. The marks are kept for the vector
// picture within the kept drawing's room (core::maxKeptBytes): at the first column whose marks
// do not fit, the scan stops, and what it drew stays, as marks. Live Lines runs the same scan
// (ScanJob) in a pass, without the dialog.
#include "app/commands/equipotentials.h"

#include "app/commands/ask.h"
#include "app/commands/commands.h"
#include "app/commands/dialog_controls.h"
#include "app/commands/fault_text.h"
#include "app/commands/long_work.h"
#include "app/model/program.h"
#include "app/views/level_labels.h"
#include "app/views/scene_description.h"
#include "core/equipotential_scan.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpbitmap.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace {

constexpr int previewStep = 7, fullStep = 1;
// The first block of columns evaluates this many points; later blocks take about blockMs each.
// Short enough for Cancel to take effect at once, long enough that the progress dialog's events
// cost little beside the work.
constexpr int firstBlockPoints = 1 << 14;
constexpr double blockMs = 10;

struct ScanValues {
    double highest, difference;
};

// The next block's size from the time the last one took.
int nextBlock(int block, double ms, int columns) {
    const double scaled = ms > 0 ? block * blockMs / ms : 2.0 * block;
    return int(std::clamp(scaled, 1.0, std::max(1.0, std::min(2.0 * block, double(columns)))));
}

// Where the marks of a scan go: the pixel column of each grid column and the pixel row of each
// grid row, the one past the last included.
struct MarkPixels {
    std::vector<int> columns, rows;
    MarkPixels(const core::WorldMapping& map, const core::ScanGrid& g) {
        for (const double x : g.xs)
            columns.push_back(map.column(x));
        for (const double y : g.ys)
            rows.push_back(map.row(y));
    }
    // A single pixel at the point, or the cell from it to the next point across and up.
    platform::PixelBox at(int c, int r, int step) const {
        const std::size_t i = std::size_t(c), j = std::size_t(r);
        if (step == fullStep) return {columns[i], rows[j], columns[i], rows[j]};
        return {columns[i], rows[j + 1], columns[i + 1], rows[j]};
    }
};

// The marks of columns [first, last) in the foreground colour, row by row: in one colour their
// order does not matter, and a row's marks lie side by side in the picture's memory, where a
// column's lie a picture row apart (BM_Equipotentials: the drawing takes a fraction of the time).
// The scan's buffers, kept from block to block.
struct MarkRows {
    std::vector<std::vector<int>> columnsOfRow;
    std::vector<platform::PixelBox> boxes;
};

void drawMarks(CPCanvas& canvas, const core::EquipotentialScan& scan, const MarkPixels& pixels,
               int first, int last, int step, CPColor color, MarkRows& rows, KeptMarks& kept) {
    const core::ScanGrid& g = scan.grid();
    auto& [columnsOfRow, boxes] = rows;
    columnsOfRow.resize(std::size_t(g.rows()));
    for (int c = first; c < last; ++c)
        for (const int r : scan.marks(c))
            columnsOfRow[std::size_t(r)].push_back(c);
    boxes.clear();
    for (int r = g.rows(); r-- > 0;) {
        for (const int c : columnsOfRow[std::size_t(r)])
            boxes.push_back(pixels.at(c, r, step));
        columnsOfRow[std::size_t(r)].clear();
    }
    canvas.fillBoxes(boxes.data(), boxes.size(), color);
    kept.boxes.insert(kept.boxes.end(), boxes.begin(), boxes.end());
}

// The room one scan's marks have in the kept drawing: the columns are taken in order, and at the
// first whose marks do not fit the scan is full.
class MarkRoom {
public:
    explicit MarkRoom(std::size_t boxes) : _boxes(boxes) {}

    // The end of the columns from `first` up to `last` whose marks fit besides the kept ones,
    // room made for them in `kept` as a vector grows, never past the room; full when that is
    // before `last`.
    int take(const core::EquipotentialScan& scan, int first, int last,
             std::vector<platform::PixelBox>& kept) {
        std::size_t count = kept.size();
        int end = first;
        for (; end < last; ++end) {
            const std::size_t marks = scan.marks(end).size();
            if (count + marks > _boxes) {
                _full.store(true, std::memory_order_relaxed);
                break;
            }
            count += marks;
        }
        if (count > kept.capacity())
            kept.reserve(std::min(std::max(count, 2 * kept.capacity()), _boxes));
        return end;
    }
    // Read by the worker between blocks.
    bool isFull() const { return _full.load(std::memory_order_relaxed); }

private:
    const std::size_t _boxes;
    std::atomic<bool> _full{false};
};

} // namespace

namespace {

// Scans every column, a block at a time, on the worker; reports the columns scanned before each
// block and stops there on Cancel, or when the marks' room is full.
WorkOutcome scanAll(core::EquipotentialScan& scan, const MarkRoom& room, WorkProgress& progress) {
    const int columns = scan.grid().columns();
    int block = std::max(1, firstBlockPoints / std::max(1, scan.grid().rows()));
    QElapsedTimer took;
    for (int first = 0, last = 0; first < columns; first = last) {
        progress.report(first);
        if (progress.isCancelled()) return WorkOutcome::Cancelled;
        if (room.isFull()) break;
        last = std::min(columns, first + block);
        took.start();
        scan.scan(first, last);
        block = nextBlock(last - first, double(took.nsecsElapsed()) / 1e6, columns);
    }
    return WorkOutcome::Completed;
}

} // namespace

namespace {

// One scan and its marks, drawn and kept as the columns are done: the command's, and Live Lines'
// in a pass.
class ScanJob {
public:
    ScanJob(Program& program, double highest, double difference, int step, std::size_t keptLimit)
        : _canvas(program.window()->canvas()), _kept(program.kept), _options(program.options),
          _highest(highest), _difference(difference), _step(step), _keptLimit(keptLimit),
          _sources(program.charges.array()),
          _scan(_sources,
                core::scanGrid(_canvas.mapping().world(), _canvas.width(), _canvas.height(), step),
                highest, difference),
          _pixels(_canvas.mapping(), _scan.grid()), _foreground(foregroundColor(program.options)),
          _percentPerColumn(100 / (_canvas.mapping().world().width() / _scan.grid().dx)) {
        _canvas.penColor(_foreground);
        _canvas.fillColor(_foreground);
        _kept.emplace_back(KeptMarks{{}, _foreground});
        if (step == fullStep)
            std::get<KeptMarks>(_kept.back()).levels =
                KeptLevels{_sources, _scan.grid(), highest, difference};
        _marks = _kept.size() - 1;
        _room.emplace(keptRoomLeft(_kept, 0, keptLimit) / sizeof(platform::PixelBox));
    }

    WorkOutcome scan(WorkProgress& progress) { return scanAll(_scan, *_room, progress); }
    double percent(int first) const { return _percentPerColumn * first; }
    int columns() const { return _scan.grid().columns(); }
    int drawn() const { return _drawn; }

    // The columns before `scanned` are done: their marks go into the picture, as many as fit.
    void drawUpTo(int scanned) {
        if (scanned <= _drawn || _room->isFull()) return;
        KeptMarks& into = std::get<KeptMarks>(_kept[_marks]);
        const int end = _room->take(_scan, _drawn, scanned, into.boxes);
        drawMarks(_canvas, _scan, _pixels, _drawn, end, _step, _foreground, _rows, into);
        _drawn = end;
    }
    // After the last column: true when the room was full, the marks kept as marks only, since
    // the lines of the whole scan would not match them.
    // Otherwise each line gets its label, with Label Equipotentials.
    bool finish() {
        drawUpTo(columns());
        KeptMarks& marks = std::get<KeptMarks>(_kept[_marks]);
        if (_room->isFull())
            marks.levels.reset();
        else
            labelEquipotentials(_canvas, _options, _sources, _scan.grid(), _highest, _difference,
                                _step, keptRoomLeft(_kept, 0, _keptLimit), marks);
        return _room->isFull();
    }

private:
    CPCanvas& _canvas;
    std::vector<KeptLayer>& _kept;
    const Options _options;
    const double _highest, _difference;
    const int _step;
    const std::size_t _keptLimit;
    const core::ChargeArray _sources;
    core::EquipotentialScan _scan;
    const MarkPixels _pixels;
    const CPColor _foreground;
    const double _percentPerColumn;
    std::size_t _marks = 0;
    std::optional<MarkRoom> _room; // once the layer of the marks is kept
    MarkRows _rows;
    int _drawn = 0;
};

} // namespace

ScanOutcome drawEquipotentials(Program& program, double highest, double difference, int step,
                               std::size_t keptLimit) {
    LongWork longWork(program,
                      QCoreApplication::translate("Status", "Calculating Equipotentials..."));
    ScanJob job(program, highest, difference, step, keptLimit);
    const auto scanned = [&job](WorkProgress& progress) { return job.scan(progress); };
    const auto percent = [&job](int first) { return job.percent(first); };
    const auto drawUpTo = [&job](int scanned) { job.drawUpTo(scanned); };
    // A cancelled scan asks for the scene redraw that erases the lines and ends the freeze.
    if (longWork.run(scanned, percent, drawUpTo) == WorkOutcome::Cancelled)
        return ScanOutcome::Cancelled;
    const bool stopped = job.finish();
    longWork.complete();
    if (stopped) CP::warning(equipotentialsStoppedText(job.drawn(), job.columns()));
    return ScanOutcome::Completed;
}

void scanEquipotentialsHere(Program& program, double highest, double difference, int step,
                            std::size_t keptLimit) {
    ScanJob job(program, highest, difference, step, keptLimit);
    WorkProgress uncancelled;
    job.scan(uncancelled);
    job.finish();
}

int scanStep(const CPCanvas& canvas, ScanDetail detail) {
    // Preview cells look as large on a screen of any pixel density; the full scan takes every
    // device pixel.
    if (detail == ScanDetail::Full) return fullStep;
    return previewStep * std::max(1, int(std::lround(canvas.pixelRatio())));
}

void doEquipotentials(Program& program) {
    const auto described = qScopeGuard([&program] { describeScene(program); });
    CPWindow& w = *program.window();
    CPModalDialog dialog(EquipotentialsDialog::templateName, CPSize{0, 0});
    CPEdit highest(dialog, EquipotentialsDialog::highest);
    CPEdit difference(dialog, EquipotentialsDialog::difference);
    CPCheckButton preview(dialog, EquipotentialsDialog::preview);
    CPCanvas& canvas = w.canvas();
    const core::WorldRect world = canvas.mapping().world();
    CPBitmap saved;
    saved.get(canvas, world.xmin, world.ymin, world.xmax, world.ymax);
    const std::size_t keptBefore = program.kept.size();
    highest.setText("50");
    difference.setText("05");
    // Both whole numbers from 1 to core::maxScanValue; the first refused is told.
    const auto readValues = [&]() -> ReadOrRefused<ScanValues> {
        const ReadOrRefused<double> h = readField(highest, NumberField::ScanValue);
        if (const auto* refused = std::get_if<Refused>(&h)) return *refused;
        const ReadOrRefused<double> d = readField(difference, NumberField::ScanValue);
        if (const auto* refused = std::get_if<Refused>(&d)) return *refused;
        return ScanValues{std::get<double>(h), std::get<double>(d)};
    };
    // Only a cancelled preview of this command can mark the scene meanwhile: no scene command or
    // mouse input gets through while a scan runs, nor past the dialog.
    const bool redrawBefore = program.recalc;
    for (;;) {
        const std::optional<ScanValues> values = askUntilAccepted(dialog, w, readValues);
        saved.put(canvas, world.xmin, world.ymin, world.xmax, world.ymax);
        program.kept.resize(keptBefore);
        if (!values) return;
        const ScanDetail detail = preview.isChecked() ? ScanDetail::Preview : ScanDetail::Full;
        const ScanOutcome outcome = drawEquipotentials(program, values->highest, values->difference,
                                                       scanStep(canvas, detail));
        if (outcome == ScanOutcome::Completed)
            program.recalc = redrawBefore; // a completed scan keeps its lines
        // Cancelled, the lines asked before stay asked.
        if (detail == ScanDetail::Full && outcome == ScanOutcome::Completed) {
            keepAsked(program.asked, EquipotentialsAsked{values->highest, values->difference});
            // Live lines of before go: the next pass draws the new ones in their place.
            if (linesAreLive(program)) program.markForRecompute();
        }
        if (detail == ScanDetail::Full || program.quit) return;
    }
}
