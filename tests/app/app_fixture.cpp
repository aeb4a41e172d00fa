#include "app_fixture.h"

#include "app/mouse.h"
#include "app/scene.h"
#include "platform/cpdialog.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

QPushButton* buttonWithId(QWidget* dialog, int id) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->property("cpId").toInt() == id) return b;
    return nullptr;
}

} // namespace

DialogScript::DialogScript(std::deque<DialogAnswer> answers) : _answers(std::move(answers)) {
    QObject::connect(&_timer, &QTimer::timeout, [this] { poll(); });
    _timer.start(1);
}

DialogScript::~DialogScript() {
    _timer.stop();
}

void DialogScript::poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        ++_warnings;
        _lastWarning = box->text().toStdString();
        box->accept();
        return;
    }
    ++_shown;
    auto* edit = dialog->findChild<QLineEdit*>();
    if (edit) _lastSeen = edit->text().toStdString();
    if (_answers.empty()) {
        ++_unexpected;
        buttonWithId(dialog, cancel)->click();
        return;
    }
    const DialogAnswer a = _answers.front();
    _answers.pop_front();
    if (edit && a.text) edit->setText(QString::fromStdString(*a.text));
    buttonWithId(dialog, a.button)->click();
}

void AppTest::SetUp() {
    ASSERT_TRUE(_dir.isValid());
}

void AppTest::start(std::optional<std::string> iniContents) {
    if (iniContents) {
        QFile f(iniFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(iniContents->data(), qint64(iniContents->size()));
    }
    startUp({StartAbout::Skip, iniFile()});
    ASSERT_NE(theWnd, nullptr);
    mainLoopPass(Wait::No);
}

void AppTest::TearDown() {
    if (theWnd) shutDown();
    // Back to the program's initial state for the next test.
    quit = recalc = busy = 0;
    colors = 1;
    isBackgroundWhite = isLineThick = 0;
    modus = vector;
    gridWidth = 15;
    iniSaveFailureTold = 0;
}

std::string AppTest::readIni() const {
    QFile f(iniFile());
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
}

CPMouse& AppTest::mouse() {
    return *mainMouse();
}

void AppTest::mouseAtPixel(CPMouse::Event e, int column, int row) {
    mouse().deliver(e, column, row);
}

void AppTest::mouseAt(CPMouse::Event e, double x, double y) {
    mouseAtPixel(e, map().column(x), map().row(y));
}

Charge* AppTest::addCharge(double x, double y, double q) {
    auto* c = new Charge(x, y, q, wnd());
    charges.append(c);
    recalc = 1;
    return c;
}

QRgb AppTest::pixelAt(double x, double y) {
    return wnd().canvas().image().pixel(map().column(x), map().row(y));
}
