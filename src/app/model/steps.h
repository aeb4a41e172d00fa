// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the history of edits (QUndoCommand). Each is recorded after the user made the
// edit: the history runs redo at once, as QUndoStack::push does, and that first redo finds the
// edit done. Charges are named by their place in `charges`, which undo and redo keep as it was: a
// deleted charge comes back with the same amount and position, at the same place.
#pragma once

#include "app/model/asked_lines.h"
#include "core/lesson.h"

#include <QUndoCommand>
#include <cstddef>
#include <vector>

struct Program;

class Step : public QUndoCommand {
public:
    explicit Step(Program& program, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent), _program(program) {}
    // Undo, and every redo but the first, apply the step and mark the scene for recomputing; the
    // first redo finds the edit done and does nothing.
    void undo() final;
    void redo() final;
    // The memory of the scene states the step keeps beside itself.
    virtual std::size_t sceneBytes() const { return 0; }

protected:
    enum class Way { back, forward };
    virtual void apply(Way way) = 0;
    Program& _program;

private:
    enum class Redo { found, toApply };
    Redo _next = Redo::found;
};

// A charge placed, or deleted, at `index`.
class ChargePlacedOrDeleted : public Step {
public:
    enum class Edit { placed, deleted };
    ChargePlacedOrDeleted(Program& program, Edit edit, std::size_t index, core::SceneCharge charge,
                          QUndoCommand* parent = nullptr)
        : Step(program, parent), _edit(edit), _index(index), _charge(charge) {}

private:
    void apply(Way way) override;
    Edit _edit;
    std::size_t _index;
    core::SceneCharge _charge;
};

class ChargeMoved : public Step {
public:
    ChargeMoved(Program& program, std::size_t index, core::ScenePoint from, core::ScenePoint to,
                QUndoCommand* parent = nullptr)
        : Step(program, parent), _index(index), _from(from), _to(to) {}

private:
    void apply(Way way) override;
    std::size_t _index;
    core::ScenePoint _from, _to;
};

// The amount of the charge at `index` changed (Change Charge).
class ChargeAmountChanged : public Step {
public:
    ChargeAmountChanged(Program& program, std::size_t index, double from, double to)
        : Step(program), _index(index), _from(from), _to(to) {}

private:
    void apply(Way way) override;
    std::size_t _index;
    double _from, _to;
};

// A probe placed by hand, at the tail of `probes`.
class ProbePlaced : public Step {
public:
    ProbePlaced(Program& program, core::ScenePoint at) : Step(program), _at(at) {}

private:
    void apply(Way way) override;
    core::ScenePoint _at;
};

// A scene with the lines the long commands were asked for (app/model/asked_lines.h), which Live
// Lines traces again.
struct SceneAndLines {
    core::Scene scene;
    std::vector<LinesAsked> lines;
};

// A menu command's edit: the whole scene before and after, and the asked lines with it, so that
// Undo after Clear Field or Open Lesson brings back the live lines of before.
class SceneReplaced : public Step {
public:
    SceneReplaced(Program& program, SceneAndLines before, SceneAndLines after)
        : Step(program), _before(std::move(before)), _after(std::move(after)) {}

    std::size_t sceneBytes() const override;

private:
    void apply(Way way) override;
    SceneAndLines _before, _after;
};

// The memory a step keeps, its parts' included: an upper bound on a step object's own size, and
// the scene states of a whole-scene edit.
std::size_t keptBytes(const QUndoCommand& step);
