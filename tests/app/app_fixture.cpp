// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_fixture.h"

#include "app/commands/mouse.h"
#include "app/views/scene.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include <array>

namespace {

// The named control of a dialog; none fails the test.
template <class Control> Control* named(QWidget* dialog, const QString& name) {
    // The search goes through all descendants of the dialog. ADD_FAILURE records the failure
    // without leaving the test, so null still comes back and callers check for it before use.
    auto* control = dialog->findChild<Control*>(name);
    if (!control)
        ADD_FAILURE() << "dialog " << dialog->objectName().toStdString() << " has no control "
                      << name.toStdString();
    return control;
}

QPushButton* buttonFor(QWidget* dialog, int result) {
    return named<QPushButton>(dialog, CPDialog::buttonName(CPDialog::ButtonId(result)));
}

} // namespace

// A modal dialog blocks the code that opened it but runs an event loop of its own. The timer ticks
// in that loop, which is how poll() gets to answer the dialog from within.
DialogScript::DialogScript(std::deque<DialogAnswer> answers) : _answers(std::move(answers)) {
    QObject::connect(&_timer, &QTimer::timeout, [this] { poll(); });
    _timer.start(1);
}

DialogScript::~DialogScript() {
    _timer.stop();
}

void DialogScript::poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A file dialog whose acceptance is already scheduled stays visible until then; without the
    // last test the next tick would spend a second answer on it.
    if (!dialog || !dialog->isVisible() || dialog == _answering) return;
    // A warning is counted. One with a single button, which only tells, takes no answer: it is
    // closed as read; so is a question when no answer is left for it.
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // A warning with several buttons and an answer left goes on below, so it counts in both
    // _warnings and _shown and uses up that answer.
    if (box && box->icon() == QMessageBox::Warning) {
        ++_warnings;
        _lastWarning = box->text().toStdString();
        if (_answers.empty() || box->buttons().size() <= 1) return box->accept();
    }
    ++_shown;
    _lastTitle = dialog->windowTitle().toStdString();
    std::optional<DialogAnswer> a;
    if (!_answers.empty()) {
        a = _answers.front();
        _answers.pop_front();
    } else {
        ++_unexpected;
    }
    // With no answer left the dialog is cancelled, so that its event loop ends and the test can go
    // on; _unexpected keeps the trace.
    const DialogAnswer answer = a.value_or(DialogAnswer{std::nullopt, cancel});
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        answerBox(box, answer);
    else if (auto* files = qobject_cast<QFileDialog*>(dialog))
        answerFiles(files, answer);
    else
        answerTemplate(dialog, answer);
}

// What the dialog shows on opening (text, focus, selection) is recorded first, since filling it in
// changes all three. The button is clicked last because that may close the dialog.
void DialogScript::answerTemplate(QDialog* dialog, const DialogAnswer& a) {
    auto* edit = dialog->findChild<QLineEdit*>();
    if (edit) _lastSeen = edit->text().toStdString();
    // An empty edit that has the focus counts as selected too: both strings are empty.
    if (edit)
        _selected.push_back(dialog->focusWidget() == edit && edit->selectedText() == edit->text());
    if (edit) {
        // Here any focused edit counts, not just the first one found. An empty name stands for
        // none, so _selectedEdits gains one entry whenever _selected does.
        auto* focused = qobject_cast<QLineEdit*>(dialog->focusWidget());
        const bool selected = focused && focused->selectedText() == focused->text();
        _selectedEdits.push_back(selected ? focused->objectName().toStdString() : std::string());
    }
    if (edit && a.text && a.entry == Entry::Set) edit->setText(QString::fromStdString(*a.text));
    // Keys go to whichever widget has the focus and replace only what is selected there, as for a
    // user; Set overwrites the first edit whatever the focus.
    if (a.text && a.entry == Entry::Typed && dialog->focusWidget())
        QTest::keyClicks(dialog->focusWidget(), QString::fromStdString(*a.text));
    for (const auto& [name, text] : a.fields)
        if (auto* e = named<QLineEdit>(dialog, name)) e->setText(QString::fromStdString(text));
    // One answer sets every check box of the dialog alike.
    if (a.checked)
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(*a.checked);
    if (!a.choose.isEmpty())
        if (auto* radio = named<QRadioButton>(dialog, a.choose)) radio->click();
    // If the button is missing, the failure is already recorded; rejecting still closes the
    // dialog, so the test does not hang in it.
    if (QPushButton* button = buttonFor(dialog, a.button))
        button->click();
    else
        dialog->reject();
}

OnStatus::OnStatus(std::function<void(QDialog&)> action) : _action(std::move(action)) {
    QObject::connect(&_timer, &QTimer::timeout, [this] {
        QDialog* status = visibleStatus();
        if (!status || _ran) return;
        // Counted before the action runs, so an event loop inside the action cannot start it a
        // second time.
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

// Yields one browser for each visible top-level window that has one among its descendants.
std::vector<QTextBrowser*> helpWindows() {
    std::vector<QTextBrowser*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* browser = w->findChild<QTextBrowser*>(); browser && w->isVisible())
            open.push_back(browser);
    return open;
}

void clickButton(QDialog& dialog, int result) {
    if (QPushButton* button = buttonFor(&dialog, result)) button->click();
}

void DialogScript::answerBox(QMessageBox* box, const DialogAnswer& a) {
    _lastSeen = box->text().toStdString();
    using Role = QMessageBox::ButtonRole;
    // Both arrays need two entries to share a type, hence the repeated DestructiveRole. Any button
    // other than ok and discard falls to Reject or No. The first button in the box's own order
    // with either role is clicked.
    const std::array<Role, 2> roles = a.button == ok ? std::array{Role::AcceptRole, Role::YesRole}
                                      : a.button == discard
                                          ? std::array{Role::DestructiveRole, Role::DestructiveRole}
                                          : std::array{Role::RejectRole, Role::NoRole};
    for (QAbstractButton* b : box->buttons())
        for (QMessageBox::ButtonRole role : roles)
            if (box->buttonRole(b) == role) return b->click();
    box->reject(); // no button of that role: close it all the same
}

void DialogScript::answerFiles(QFileDialog* files, const DialogAnswer& a) {
    if (a.button != ok) return files->reject();
    if (a.text) files->selectFile(QString::fromStdString(*a.text));
    // Accepting may ask whether to replace the file: a dialog of its own, answered by a later
    // poll once this one has returned.
    _answering = files;
    QTimer::singleShot(0, files, [this, files] {
        static_cast<QDialog*>(files)->accept(); // the file dialog's own accept, public in QDialog
        // Reached only when accept() has returned, thus after a question about replacing has been
        // closed. Should the file dialog still be open, the next poll treats it as a new one.
        _answering = nullptr;
    });
}

void AppTest::SetUp() {
    ASSERT_TRUE(_dir.isValid());
}

void AppTest::start(std::optional<std::string> iniContents) {
    startWith({}, std::move(iniContents));
}

void AppTest::startWith(StartOptions options, std::optional<std::string> iniContents) {
    // The file is closed at the end of this block, so its contents are on disk before startUp() is
    // given its path.
    if (iniContents) {
        QFile f(iniFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(iniContents->data(), qint64(iniContents->size()));
    }
    // These two override whatever the caller put in the options.
    options.about = StartAbout::Skip;
    options.iniFile = iniFile();
    startUp(_program, options);
    ASSERT_NE(_program.window(), nullptr);
    mainLoopPass(_program, Wait::No);
}

void AppTest::focusCanvas() {
    wnd().activateWindow();
    QApplication::setActiveWindow(&wnd());
    wnd().view()->setFocus();
}

void AppTest::TearDown() {
    // A test that never started the program has no window and nothing to shut down.
    if (_program.window()) shutDown(_program);
}

std::string AppTest::readIni() const {
    QFile f(iniFile());
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
}

CPMouse& AppTest::mouse() {
    return *_program.objects.mouse;
}

void AppTest::mouseAtPixel(CPMouse::Event e, int column, int row) {
    mouse().deliver(e, column, row);
}

void AppTest::mouseAt(CPMouse::Event e, double x, double y) {
    mouseAtPixel(e, map().column(x), map().row(y));
}

// The index returned is that of the new charge: with two charges already there, it is 2.
std::size_t AppTest::addCharge(double x, double y, double q) {
    const Charge c(x, y, q);
    charges.append(c);
    _program.markForRecompute();
    return charges.count() - 1;
}

QRgb AppTest::pixelAt(double x, double y) {
    return wnd().canvas().image().pixel(map().column(x), map().row(y));
}

// Mean difference per colour channel, 0 to 255, after both images are shrunk to an eighth of a's
// size; the smoothing evens out shifts of single pixels. For 80 x 80 images there are 10 x 10
// blocks: one block off by 30 in one channel gives 30 / 300 = 0.1.
double blockDifference(const QImage& a, const QImage& b) {
    const QSize small = a.size() / 8;
    const QImage p = a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QImage q = b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb c = p.pixel(x, y), d = q.pixel(x, y);
            sum += std::abs(qRed(c) - qRed(d)) + std::abs(qGreen(c) - qGreen(d)) +
                   std::abs(qBlue(c) - qBlue(d));
        }
    return sum / (3.0 * small.width() * small.height());
}

QImage atCanvasSize(QSvgRenderer& svg, QSize canvas) {
    QImage image(canvas, QImage::Format_RGB32);
    // Whatever the drawing leaves unpainted stays magenta and so stands out in a comparison.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}
