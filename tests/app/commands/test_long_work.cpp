// SPDX-License-Identifier: GPL-3.0-or-later
// While a long command of several seconds works, the window still repaints and Cancel takes
// effect at once: the work runs off the thread that handles the window's events.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "platform/kit/canvas_view.h"
#include "support/named_rows.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>

namespace {

using named_rows::PrintTo; // rows print as their names

struct HeavyCommand {
    const char* name;
    void (*run)(Program&);
    DialogAnswer answer;
    int columns, rows; // of charges, signs alternating
};

const HeavyCommand heavyCommands[] = {
    {"FieldLines", doFieldLines, {"360"}, 40, 25},
};

constexpr qint64 withinMs = 100;
// Cancel waits for the lines being traced; the sanitizers slow every memory access of a trace
// many times over, the window's events not: their builds allow the lines that much longer.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr qint64 cancelWithinMs = 10 * withinMs;
#else
constexpr qint64 cancelWithinMs = withinMs;
#endif
// When the window is asked to repaint and Cancel is pressed: well into the work.
constexpr int lookAfterMs = 300;

// Counts the paint events of a widget.
class Paints : public QObject {
public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    int count() const { return _count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++_count;
        return false;
    }

private:
    int _count = 0;
};

class Responsive : public AppTest, public ::testing::WithParamInterface<HeavyCommand> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        startWith({StartAbout::Skip, {}, StartMode::Window, core::PixelSize{640, 480}});
        const HeavyCommand& c = GetParam();
        const double dx = world().width() / (c.columns + 1), dy = world().height() / (c.rows + 1);
        for (int i = 0; i < c.columns; ++i)
            for (int j = 0; j < c.rows; ++j)
                addCharge(dx * (i + 1), dy * (j + 1), (i + j) % 2 ? -500 : 800);
        pass();
    }
};

TEST_P(Responsive, WindowRepaintsAndCancelTakesEffectWhileTheWorkRuns) {
    const HeavyCommand& c = GetParam();
    Paints paints(*wnd().view());
    int percentAtCancel = -1;
    qint64 paintedMs = -1;
    QElapsedTimer sinceCancel;
    OnStatus lookLater([&](QDialog& status) {
        QTimer::singleShot(lookAfterMs, [&, dialog = &status] {
            ASSERT_TRUE(busy) << "the work still runs";
            QElapsedTimer sinceUpdate;
            sinceUpdate.start();
            const int before = paints.count();
            wnd().view()->update();
            if (QTest::qWaitFor([&] { return paints.count() > before; }, int(withinMs)))
                paintedMs = sinceUpdate.elapsed();
            percentAtCancel = dialog->findChild<QProgressBar*>()->value();
            sinceCancel.start();
            clickButton(*dialog, cancel);
        });
    });
    DialogScript script({c.answer});
    c.run(program());
    const qint64 cancelledMs = sinceCancel.elapsed();
    ASSERT_EQ(lookLater.ran(), 1);
    ASSERT_TRUE(sinceCancel.isValid()) << "the work ended before Cancel";
    EXPECT_GE(paintedMs, 0) << "no repaint within " << withinMs << " ms";
    EXPECT_LT(cancelledMs, cancelWithinMs) << "Cancel took effect after " << cancelledMs << " ms";
    // Less than a tenth done after lookAfterMs: the whole work would take several seconds.
    EXPECT_LT(percentAtCancel, 10);
    EXPECT_TRUE(recalc) << "cancelled";
    EXPECT_FALSE(busy);
}

INSTANTIATE_TEST_SUITE_P(Commands, Responsive, ::testing::ValuesIn(heavyCommands),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
