// SPDX-License-Identifier: GPL-3.0-or-later
// Event pump and small shared types of the platform kit.
//
// CP::yield() dispatches what is pending and returns at once. It is called in tight loops (every
// canvas operation), so between dispatches it only counts calls and now and then reads the
// kernel's coarse clock: events are dispatched at most once per clock tick (a few milliseconds).
// While a mouse or key handler runs, event processing is suspended and yield returns at once, so
// handlers are never re-entered.
#pragma once

#include <QString>

namespace CP {

namespace detail {
extern int suspendDepth;
extern unsigned callsSinceClock;
inline constexpr unsigned callsPerClockRead = 16;
void yieldSlow();
} // namespace detail

// Throttled: dispatches at most every few milliseconds. Inline, since it runs after every
// canvas operation: most calls only count.
inline void yield() {
    if (detail::suspendDepth > 0) return;
    if (++detail::callsSinceClock < detail::callsPerClockRead) return;
    detail::yieldSlow();
}
void dispatchPending(); // dispatches now, unless suspended
void waitForEvents();   // blocks until an event arrives, then dispatches it

// Suspends event processing for the lifetime of the guard.
class SuspendEvents {
public:
    SuspendEvents();
    ~SuspendEvents();
    SuspendEvents(const SuspendEvents&) = delete;
    SuspendEvents& operator=(const SuspendEvents&) = delete;
};

// A warning box titled with the program's display name; returns when the user has closed it.
void warning(const QString& text);

// The platform's fatal error: a warning box with "Error in '<where>'\n<what>", then exit code 1.
[[noreturn]] void fatalError(const QString& where, const QString& what);

} // namespace CP

struct CPSize {
    int width = 0, height = 0;
};

// 0x8000 in both coordinates leaves the position to the system.
struct CPPosition {
    static constexpr int dontCare = 0x8000;
    int x = dontCare, y = dontCare;
    bool isDontCare() const { return x == dontCare && y == dontCare; }
};

// Resources are addressed by name.
struct CPResourceId {
    QString name;
    CPResourceId(const char* n) : name(QString::fromLatin1(n)) {}
    CPResourceId(QString n) : name(std::move(n)) {}
};

namespace CP {
// The resource file of that name in a resource folder, found without regard to case ("" if none).
QString findResource(const QString& folder, const QString& name);
} // namespace CP
