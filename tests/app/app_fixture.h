// Runs the program's start-up offscreen with a settings file of its own, and answers its dialogs.
#pragma once

#include "app/charge.h"
#include "app/globals.h"
#include "app/vector.h"
#include "app/voltaris.h"
#include "platform/cpmouse.h"
#include "platform/cpwindow.h"

#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

// One answer to a modal dialog: the text to type into its edit field (none: leave it), and the
// button to press.
struct DialogAnswer {
    std::optional<std::string> text;
    int button = 1;
};
inline constexpr int ok = 1, cancel = 2;

// Answers the modal dialogs that open while it lives, in order. A dialog that opens when no
// answer is left is cancelled and counted as unexpected. Warning boxes are closed and counted
// apart.
class DialogScript {
public:
    explicit DialogScript(std::deque<DialogAnswer> answers);
    ~DialogScript();
    int shown() const { return _shown; }
    int unexpected() const { return _unexpected; }
    int warnings() const { return _warnings; }
    std::string lastWarning() const { return _lastWarning; }
    // The edit field's text when the dialog was last shown.
    std::string lastSeenText() const { return _lastSeen; }

private:
    void poll();

    std::deque<DialogAnswer> _answers;
    QTimer _timer;
    int _shown = 0, _unexpected = 0, _warnings = 0;
    std::string _lastSeen, _lastWarning;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with these settings-file contents (none: no file).
    void start(std::optional<std::string> iniContents = std::nullopt);
    QString iniFile() const { return _dir.filePath("voltaris.ini"); }
    std::string readIni() const;

    CPWindow& wnd() { return *theWnd; }
    CPMouse& mouse();
    const core::WorldMapping& map() { return theWnd->canvas().mapping(); }
    // A mouse event at the pixel nearest a world point, through the real handler.
    void mouseAt(CPMouse::Event e, double x, double y);
    void mouseAtPixel(CPMouse::Event e, int column, int row);
    Charge* addCharge(double x, double y, double q);
    // One main-loop pass without waiting; 1 when it recomputed and redrew.
    int pass() { return mainLoopPass(Wait::No); }
    QRgb pixelAt(double x, double y);

    QTemporaryDir _dir;
};
