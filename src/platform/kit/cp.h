// SPDX-License-Identifier: GPL-3.0-or-later
// Event pump and small shared types of the platform kit.
//
// Only the main loop dispatches events: what is pending, or it waits for the next one. No drawing
// call and no handler processes events (modal dialogs run their own loops), so no handler is
// re-entered and nothing is deleted under one.
#pragma once

#include <QString>

namespace CP {

void dispatchPending(); // dispatches what is pending
void waitForEvents();   // blocks until an event arrives, then dispatches it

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
