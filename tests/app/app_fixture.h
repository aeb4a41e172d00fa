// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the program's start-up offscreen with a settings file of its own, and answers its dialogs.
#pragma once

#include "app/commands/dialog_controls.h"
#include "app/commands/menu_ids.h"
#include "app/model/color.h"
#include "app/model/probe_field.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "app/start/voltaris.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpmouse.h"
#include "platform/kit/cpwindow.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

class QDialog;
class QFileDialog;
class QMessageBox;
class QTextBrowser;

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One answer to a modal dialog: the text to type into its (first) edit field, or the file name to
// choose in a file dialog (none: leave it), and the button to press: OK or Cancel, or in a message
// box a button of the role that accepts, rejects or (discard) destroys. Dialogs with more controls
// also take the texts of edit fields by name (dialog_controls.h), the state of their check box and
// a radio button to choose, by name; a name the dialog lacks fails the test. The text is set, or
// typed as keys into the field that has the keyboard.
enum class Entry { Set, Typed };
struct DialogAnswer {
    std::optional<std::string> text;
    int button = 1;
    std::vector<std::pair<QString, std::string>> fields = {};
    std::optional<bool> checked = std::nullopt;
    Entry entry = Entry::Set;
    QString choose = {}; // none: choose nothing
};
inline constexpr int ok = CPDialog::okButton, cancel = CPDialog::cancelButton;
// In a message box, the button that discards (Discard of Save, Discard and Cancel).
inline constexpr int discard = 3;

// Answers the modal dialogs that open while it lives, in order: the program's own, file dialogs
// and message boxes. A dialog that opens when no answer is left is cancelled and counted as
// unexpected. A warning that only tells (one button) takes no answer: it is closed, and counted
// apart; so is a warning question when no answer is left.
class DialogScript {
public:
    explicit DialogScript(std::deque<DialogAnswer> answers);
    ~DialogScript();
    int shown() const { return _shown; }
    int unexpected() const { return _unexpected; }
    int warnings() const { return _warnings; }
    std::string lastWarning() const { return _lastWarning; }
    // The edit field's text when the dialog was last shown, or the text of a message box.
    std::string lastSeenText() const { return _lastSeen; }
    // The title of the dialog answered last.
    std::string lastTitle() const { return _lastTitle; }
    // For each showing of a dialog of the program's own: its first edit field had the keyboard
    // with all its text selected.
    const std::vector<bool>& selectedAtShowing() const { return _selected; }
    // For each such showing: the name of the edit field that had the keyboard with all its text
    // selected, or the empty text.
    const std::vector<std::string>& selectedEdits() const { return _selectedEdits; }

private:
    void poll();
    void answerTemplate(QDialog* dialog, const DialogAnswer& a);
    void answerBox(QMessageBox* box, const DialogAnswer& a);
    void answerFiles(QFileDialog* files, const DialogAnswer& a);

    std::deque<DialogAnswer> _answers;
    QTimer _timer;
    int _shown = 0, _unexpected = 0, _warnings = 0;
    std::string _lastSeen, _lastWarning, _lastTitle;
    std::vector<bool> _selected;
    std::vector<std::string> _selectedEdits;
    QPointer<QDialog> _answering; // accepted, but its accept has not returned yet
};

// Runs an action once, as soon as the progress dialog of long work shows (at the latest when the
// command's wait first dispatches events, before the work starts). Counts how often it ran.
class OnStatus {
public:
    explicit OnStatus(std::function<void(QDialog& status)> action);
    ~OnStatus();
    int ran() const { return _ran; }

private:
    std::function<void(QDialog&)> _action;
    QTimer _timer;
    int _ran = 0;
};

// The visible progress dialog, if any.
QDialog* visibleStatus();
// The help windows that are open.
std::vector<QTextBrowser*> helpWindows();
// Clicks the button of a dialog that ends it with this result (ok or cancel), found by its name.
void clickButton(QDialog& dialog, int result);
// A vector picture drawn at the canvas's size, its page one unit a pixel, over magenta (which
// shows where it paints nothing).
QImage atCanvasSize(QSvgRenderer& svg, QSize canvas);
// The mean difference per colour channel (0..255) of two pictures of one size seen from afar, in
// blocks of 8 x 8 pixels.
double blockDifference(const QImage& a, const QImage& b);

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with these settings-file contents (none: no file).
    void start(std::optional<std::string> iniContents = std::nullopt);
    // The same with these start options; the settings file and the About box are the fixture's.
    void startWith(StartOptions options, std::optional<std::string> iniContents = std::nullopt);
    // Gives the main window's canvas the keyboard, as a click into the window would.
    void focusCanvas();
    QString iniFile() const { return _dir.filePath("voltaris.ini"); }
    std::string readIni() const;

    Program& program() { return _program; }
    CPWindow& wnd() { return *_program.window(); }
    QAction* menuItem(MenuId id) { return wnd().menu()->action(id); }
    CPMouse& mouse();
    const core::WorldMapping& map() { return wnd().canvas().mapping(); }
    const core::WorldRect& world() { return map().world(); }
    CPColor bkColor() const { return backgroundColor(_program.options); }
    CPColor fgColor() const { return foregroundColor(_program.options); }
    // A mouse event at the pixel nearest a world point, through the real handler.
    void mouseAt(CPMouse::Event e, double x, double y);
    void mouseAtPixel(CPMouse::Event e, int column, int row);
    // The charge's index.
    std::size_t addCharge(double x, double y, double q);
    // One main-loop pass without waiting; 1 when it recomputed and redrew.
    int pass() { return mainLoopPass(_program, Wait::No); }
    QRgb pixelAt(double x, double y);

    QTemporaryDir _dir;
    Program _program;
    // The program's state under the names the tests read.
    Charges& charges = _program.charges;
    Probes& probes = _program.probes;
    bool& recalc = _program.recalc;
    bool& busy = _program.busy;
    bool& quit = _program.quit;
    Modus& modus = _program.modus;
    short& gridWidth = _program.gridWidth;
    bool& colors = _program.options.colors;
    bool& isBackgroundWhite = _program.options.isBackgroundWhite;
    bool& isLineThick = _program.options.isLineThick;
    bool& isReadoutShown = _program.options.isReadoutShown;
};
