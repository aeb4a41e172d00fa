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
// do not fit, the scan stops, and what it drew stays, as marks.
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

ScanOutcome drawEquipotentials(Program& program, double highest, double difference, int step,
                               std::size_t keptLimit) {
    CPCanvas& canvas = program.window()->canvas();
    const core::WorldRect& world = canvas.mapping().world();
    const core::ChargeArray sources = program.charges.array();
    core::EquipotentialScan scan(
        sources, core::scanGrid(world, canvas.width(), canvas.height(), step), highest, difference);
    const core::ScanGrid& g = scan.grid();
    const MarkPixels pixels(canvas.mapping(), g);
    const CPColor foreground = foregroundColor(program.options);

    LongWork longWork(program,
                      QCoreApplication::translate("Status", "Calculating Equipotentials..."));
    canvas.penColor(foreground);
    canvas.fillColor(foreground);
    std::vector<KeptLayer>& kept = program.kept;
    kept.emplace_back(KeptMarks{{}, foreground});
    if (step == fullStep)
        std::get<KeptMarks>(kept.back()).levels = KeptLevels{sources, g, highest, difference};
    const std::size_t marks = kept.size() - 1;
    MarkRoom room(keptRoomLeft(kept, 0, keptLimit) / sizeof(platform::PixelBox));
    const double percentPerColumn = 100 / (world.width() / g.dx);
    MarkRows rows;
    int drawn = 0;
    // The columns before `scanned` are done: their marks go into the picture, as many as fit.
    const auto drawUpTo = [&](int scanned) {
        if (scanned <= drawn || room.isFull()) return;
        KeptMarks& into = std::get<KeptMarks>(kept[marks]);
        const int end = room.take(scan, drawn, scanned, into.boxes);
        drawMarks(canvas, scan, pixels, drawn, end, step, foreground, rows, into);
        drawn = end;
    };
    const auto scanned = [&scan, &room](WorkProgress& progress) {
        return scanAll(scan, room, progress);
    };
    const auto percent = [percentPerColumn](int first) { return percentPerColumn * first; };
    // A cancelled scan asks for the scene redraw that erases the lines and ends the freeze.
    if (longWork.run(scanned, percent, drawUpTo) == WorkOutcome::Cancelled)
        return ScanOutcome::Cancelled;
    drawUpTo(g.columns());
    // Stopped: the lines of the whole scan would not match its marks.
    if (room.isFull())
        std::get<KeptMarks>(kept[marks]).levels.reset();
    else
        labelEquipotentials(canvas, program.options, sources, g, highest, difference, step,
                            keptRoomLeft(kept, 0, keptLimit), std::get<KeptMarks>(kept[marks]));
    longWork.complete();
    if (room.isFull()) CP::warning(equipotentialsStoppedText(drawn, g.columns()));
    return ScanOutcome::Completed;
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
    // Preview cells look as large on a screen of any pixel density; the full scan takes every
    // device pixel.
    const int previewCell = previewStep * std::max(1, int(std::lround(canvas.pixelRatio())));
    for (;;) {
        const std::optional<ScanValues> values = askUntilAccepted(dialog, w, readValues);
        saved.put(canvas, world.xmin, world.ymin, world.xmax, world.ymax);
        program.kept.resize(keptBefore);
        if (!values) return;
        const bool ticked = preview.isChecked();
        if (drawEquipotentials(program, values->highest, values->difference,
                               ticked ? previewCell : fullStep) == ScanOutcome::Completed)
            program.recalc = redrawBefore; // a completed scan keeps its lines
        if (!ticked || program.quit) return;
    }
}
