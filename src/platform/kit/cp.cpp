// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cp.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace CP {
namespace {

long long nextDispatchNs = 0;
constexpr long long dispatchIntervalNs = 2'000'000;

// The coarse clock is read from the vDSO in a few nanoseconds; its tick is a few milliseconds,
// which is as often as yield needs to dispatch.
long long coarseNowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

void dispatch(QEventLoop::ProcessEventsFlags flags) {
    QCoreApplication::processEvents(flags);
    nextDispatchNs = coarseNowNs() + dispatchIntervalNs;
}

} // namespace

namespace detail {
int suspendDepth = 0;
// Calls between two reads of the clock: a read costs a few nanoseconds, a call without one a
// fraction of that, and no caller does anything slow between two calls.
unsigned callsSinceClock = 0;

void yieldSlow() {
    callsSinceClock = 0;
    if (coarseNowNs() < nextDispatchNs) return;
    dispatch(QEventLoop::AllEvents);
}
} // namespace detail

using detail::suspendDepth;

void dispatchPending() {
    if (suspendDepth > 0) return;
    dispatch(QEventLoop::AllEvents);
}

void waitForEvents() {
    if (suspendDepth > 0) return;
    dispatch(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

SuspendEvents::SuspendEvents() {
    ++suspendDepth;
}
SuspendEvents::~SuspendEvents() {
    --suspendDepth;
}

void warning(const QString& text) {
    QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(), text);
}

void fatalError(const QString& where, const QString& what) {
    warning(QStringLiteral("Error in '%1'\n%2").arg(where, what));
    // No static destructors: they would tear down widgets after Qt itself is gone.
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace CP

#include <QDir>
#include <QFileInfo>

namespace CP {
QString findResource(const QString& folder, const QString& name) {
    // A name may lie in a folder below: "de/contents".
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QDir dir(QStringLiteral(":/") + folder +
                   (slash < 0 ? QString() : QLatin1Char('/') + name.left(slash)));
    const QString base = name.mid(slash + 1);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        if (info.completeBaseName().compare(base, Qt::CaseInsensitive) == 0 ||
            info.fileName().compare(base, Qt::CaseInsensitive) == 0)
            return info.filePath();
    }
    return {};
}
} // namespace CP
