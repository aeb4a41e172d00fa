// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history's bound: at most so many steps and so many bytes of scene states, the oldest
// steps going first, and undo reaching back as far as what is kept.
#include "app/commands/history.h"
#include "app/model/bounded_history.h"
#include "app/model/program.h"
#include "app/model/steps.h"
#include "core/scene_limits.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

// A step that tells the log when it is undone or redone.
class Logged : public QUndoCommand {
public:
    Logged(int id, std::vector<std::string>& log) : _id(id), _log(log) {}
    void undo() override { _log.push_back("undo " + std::to_string(_id)); }
    void redo() override { _log.push_back("redo " + std::to_string(_id)); }

private:
    int _id;
    std::vector<std::string>& _log;
};

struct BoundRow {
    const char* name;
    BoundedHistory::Bound bound;
    std::vector<std::size_t> pushed; // the bytes of each step, pushed in order
    std::size_t kept;                // the newest steps that stay
};

class HistoryBound : public testing::TestWithParam<BoundRow> {};

TEST_P(HistoryBound, KeepsTheNewestStepsWithinTheBound) {
    const BoundRow& r = GetParam();
    std::vector<std::string> log;
    BoundedHistory history(r.bound);
    int changes = 0;
    history.onChange([&] { ++changes; });
    for (std::size_t i = 0; i < r.pushed.size(); ++i)
        history.push(std::make_unique<Logged>(int(i), log), r.pushed[i]);
    EXPECT_EQ(changes, int(r.pushed.size()));
    ASSERT_EQ(history.count(), r.kept);
    EXPECT_EQ(history.index(), r.kept);
    std::size_t bytes = 0;
    for (std::size_t i = r.pushed.size() - r.kept; i < r.pushed.size(); ++i)
        bytes += r.pushed[i];
    EXPECT_EQ(history.bytes(), bytes);

    // Undo reaches back to the oldest step kept, newest first, and no further.
    log.clear();
    while (history.canUndo())
        history.undo();
    std::vector<std::string> expected;
    for (std::size_t i = r.pushed.size(); i-- > r.pushed.size() - r.kept;)
        expected.push_back("undo " + std::to_string(i));
    EXPECT_EQ(log, expected);
    EXPECT_EQ(history.index(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, HistoryBound,
                         testing::Values(BoundRow{"WithinBoth", {5, 100}, {10, 20, 30}, 3},
                                         BoundRow{"StepsFirst", {3, 1000}, {1, 1, 1, 1, 1}, 3},
                                         BoundRow{"BytesFirst", {100, 50}, {20, 20, 20, 5}, 3},
                                         BoundRow{"ExactlyAtTheBytes", {100, 60}, {20, 20, 20}, 3},
                                         BoundRow{"NewestStaysAlone", {100, 50}, {10, 80}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new step drops the steps that could be redone, and their bytes.
TEST(HistoryBound, NewStepDropsTheRedoableOnes) {
    std::vector<std::string> log;
    BoundedHistory history({10, 1000});
    for (int i = 0; i < 3; ++i)
        history.push(std::make_unique<Logged>(i, log), 100);
    history.undo();
    history.undo();
    history.push(std::make_unique<Logged>(3, log), 7);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.count(), 2u);
    EXPECT_EQ(history.bytes(), 107u);
}

// Open Lessons of the largest scene: the states each keeps are counted, and the history stays
// within its bytes however many follow.
TEST(HistoryBound, ScenesAtTheLimitsStayWithinTheBytes) {
    core::Scene large;
    large.charges.assign(core::maxCharges, {1, 2, 3});
    large.probes.assign(core::maxProbes, {4, 5});
    core::Scene other = large;
    other.charges.front().q = -1;
    Program program; // never started: the steps are only kept
    const SceneReplaced sample(program, {large, {}}, {other, {}});
    const std::size_t stepBytes = keptBytes(sample);
    EXPECT_GE(stepBytes, 2 * (core::maxCharges * sizeof(core::SceneCharge) +
                              core::maxProbes * sizeof(core::ScenePoint)));

    BoundedHistory history(historyBound);
    for (int i = 0; i < 60; ++i) {
        auto step =
            std::make_unique<SceneReplaced>(program, SceneAndLines{i % 2 ? other : large, {}},
                                            SceneAndLines{i % 2 ? large : other, {}});
        const std::size_t bytes = keptBytes(*step);
        history.push(std::move(step), bytes);
    }
    EXPECT_LE(history.bytes(), historyBound.bytes);
    EXPECT_EQ(history.count(), historyBound.bytes / stepBytes);
}

} // namespace
