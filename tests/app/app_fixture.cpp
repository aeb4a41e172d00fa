#include "app_fixture.h"

#include "app/mouse.h"
#include "app/scene.h"
#include "platform/cpdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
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
    for (const auto& [id, text] : a.fields)
        for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
            if (e->property("cpId").toInt() == id) e->setText(QString::fromStdString(text));
    if (a.checked)
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(*a.checked);
    buttonWithId(dialog, a.button)->click();
}

OnStatus::OnStatus(std::function<void(QDialog&)> action) : _action(std::move(action)) {
    QObject::connect(&_timer, &QTimer::timeout, [this] {
        QDialog* status = visibleStatus();
        if (!status || _ran) return;
        ++_ran;
        _action(*status);
    });
    _timer.start(0);
}

OnStatus::~OnStatus() {
    _timer.stop();
}

QDialog* visibleStatus() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Status") && w->isVisible())
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

void clickButton(QDialog& dialog, int id) {
    buttonWithId(&dialog, id)->click();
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
