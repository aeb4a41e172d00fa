// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/long_work.h"

#include "app/commands/busy.h"
#include "app/model/program.h"
#include "app/views/charge_view.h"
#include "app/views/potential_background.h"
#include "core/pass_threads.h"
#include "platform/kit/cpwindow.h"

#include <QEventLoop>
#include <QTimer>

#include <thread>

LongWork::LongWork(Program& program, const QString& text) : _program(program) {
    program.window()->freeze(true);
    setBusy(program, true);
    _status.emplace(*program.window());
    _status->setText(text);
    _status->setPercent(0);
}

LongWork::~LongWork() {
    endBusy();
}

bool LongWork::stopAsked() const {
    return _status->isAbort() || _program.quit;
}

// Reached from run, complete and the destructor; the flag lets only the first of them call
// setBusy.
void LongWork::endBusy() {
    if (_busy) setBusy(_program, false);
    _busy = false;
}

WorkOutcome LongWork::run(const Work& work, const Percent& percent, const Done& done) {
    QEventLoop loop;
    loop.processEvents(QEventLoop::AllEvents);
    // Stays Cancelled when the pending events already asked to stop, so the cleanup below runs
    // without a worker.
    WorkOutcome outcome = WorkOutcome::Cancelled;
    if (!stopAsked()) {
        WorkProgress progress;
        int seen = -1;
        // Sees only the latest count: if 5 and 9 come between two ticks, done gets 9 alone, and
        // the last count may never reach it.
        const auto look = [&] {
            if (const int reached = progress.reached(); reached != seen) {
                seen = reached;
                _status->setPercent(percent(reached));
                if (done) done(reached);
            }
            // Only raises the flag: the loop runs on until the worker, which uses these locals,
            // returns.
            if (stopAsked()) progress.cancel();
        };
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, look);
        ticks.start(tickMs);
        // The worker's end wakes the loop; joining it hands over all it wrote.
        std::thread worker([&] {
            core::runOnEveryProcessor([&] { outcome = work(progress); });
            // Queued to run on the loop's thread, and so not lost if the work ends before exec
            // starts.
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
    }
    if (outcome == WorkOutcome::Cancelled) {
        _program.markForRecompute();
        endBusy();
    }
    return outcome;
}

// The charges and legend go on before the redraw, so all appears at once.
void LongWork::complete() {
    CPCanvas& canvas = _program.window()->canvas();
    drawCharges(canvas, _program.charges, _program.options);
    drawPotentialLegend(_program.options, canvas);
    endBusy();
    _program.window()->redraw();
}
