// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpdialog.h"

#include "platform/kit/canvas_view.h"
#include "platform/kit/cpwindow.h"
#include "platform/kit/dialog_pictures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUiLoader>
#include <algorithm>
#include <utility>

namespace {

// Returns a dialog without a parent, which the caller must delete. A file that does not load, or
// whose top widget is no QDialog, ends the program just like a missing one.
QDialog* loadTemplate(const QString& name) {
    const QString path = CP::findResource(QStringLiteral("dialogs"), name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        CP::fatalError(QStringLiteral("CPDialog()"),
                       QStringLiteral("Dialog resource '%1' not found.").arg(name));
    QUiLoader loader;
    QWidget* widget = loader.load(&file);
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (!dialog) {
        delete widget;
        CP::fatalError(QStringLiteral("CPDialog()"),
                       QStringLiteral("Dialog resource '%1' not found.").arg(name));
    }
    return dialog;
}

} // namespace

CPDialog::CPDialog(const QString& templateName, CPSize size) : _dialog(loadTemplate(templateName)) {
    // The loader keeps only a top-level template's size; its place comes as a property.
    _templatePos = _dialog->property("cpPosition").toPoint();
    const QVariant caption = _dialog->property("cpCaption");
    // Without the property the variant is invalid and the caption stays; only an explicit false
    // removes it.
    if (caption.isValid() && !caption.toBool())
        _dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    // Unless both sides are positive, the template's own size stays.
    if (size.width > 0 && size.height > 0) _dialog->resize(size.width, size.height);
    platform::showPictures(*_dialog);
    // A template may lack either button; it is then simply not connected. With the dialog as
    // context, the connections end when it is destroyed.
    for (const ButtonId button : {okButton, cancelButton})
        if (auto* b = _dialog->findChild<QPushButton*>(buttonName(button)))
            QObject::connect(b, &QAbstractButton::clicked, _dialog,
                             [this, button] { buttonClicked(button); });
    // Escape and the close box are Cancel.
    QObject::connect(_dialog, &QDialog::rejected, _dialog, [this] { evCancelClick(); });
}

CPDialog::~CPDialog() {
    // Once a dialog has an owner, the owner window may delete it first as its child. The QPointer
    // is then null and this does nothing.
    delete _dialog;
}

const QString& CPDialog::buttonName(ButtonId button) {
    static const QString ok = QStringLiteral("ok"), cancel = QStringLiteral("cancel");
    return button == cancelButton ? cancel : ok;
}

void CPDialog::buttonClicked(ButtonId button) {
    if (!_dialog) return;
    // A zero from the handler keeps the dialog open.
    const int close = button == cancelButton ? evCancelClick() : evOkClick();
    // The codes are 1 for OK and 2 for Cancel. QDialog emits rejected only for 0, so the Cancel
    // button does not run evCancelClick a second time through that signal. Escape does arrive
    // through it, and there the handler's result is ignored.
    if (close) _dialog->done(button);
}

int CPDialog::frameWidth() const {
    return _dialog ? _dialog->frameGeometry().width() : 0;
}
int CPDialog::frameHeight() const {
    return _dialog ? _dialog->frameGeometry().height() : 0;
}

QWidget* CPDialog::control(const QString& name) const {
    return _dialog ? _dialog->findChild<QWidget*>(name) : nullptr;
}

void CPDialog::place(CPWindow* owner, CPPosition position) {
    // A given position is in screen coordinates, even with an owner. With neither a position nor
    // an owner, the dialog is not moved.
    if (!position.isDontCare()) {
        _dialog->move(position.x, position.y);
    } else if (owner) {
        // The template's position counts from the owner's client area.
        _dialog->move(owner->view()->mapToGlobal(_templatePos));
    }
}

void CPDialog::setOwner(CPWindow* owner) {
    // The flags are passed along because setParent would otherwise reset them, losing a removed
    // caption and turning the dialog into an embedded child. It also hides the widget, so an
    // unchanged owner is skipped.
    if (owner && _dialog->parentWidget() != owner)
        _dialog->setParent(owner, _dialog->windowFlags() | Qt::Dialog);
}

void CPDialog::focusFirstEdit() {
    // Taking the name out makes the request count for one showing only. If it names no line edit,
    // the search below decides.
    const QString asked = std::exchange(_focusNext, {});
    if (auto* edit = qobject_cast<QLineEdit*>(asked.isEmpty() ? nullptr : control(asked))) {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        return;
    }
    // The first edit field in the order of the Tab key, as a dialog's focus starts there.
    for (QWidget* w = _dialog->nextInFocusChain(); w && w != _dialog; w = w->nextInFocusChain()) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        // Skips what the Tab key would not stop at, such as a disabled field. The focus chain is a
        // ring, so the loop ends on coming back to the dialog.
        if (!edit || !edit->isEnabled() || !(edit->focusPolicy() & Qt::TabFocus)) continue;
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        return;
    }
}

int CPModalDialog::showModal(CPWindow& owner, CPPosition position) {
    // The owner comes before the place, since setParent moves the widget to (0, 0).
    setOwner(&owner);
    place(&owner, position);
    focusFirstEdit();
    const int result = widget()->exec();
    // Escape and the close box end exec with 0, which becomes cancelButton; 1 and 2 from the
    // buttons pass unchanged.
    return result == QDialog::Rejected ? cancelButton : result;
}

void CPModelessDialog::showModeless(CPPosition position) {
    place(nullptr, position);
    bringUp();
}

void CPModelessDialog::showModeless(CPWindow& owner, CPPosition position) {
    setOwner(&owner);
    place(&owner, position);
    bringUp();
}

// Shown on top, with the keyboard, so that Escape reaches it.
void CPModelessDialog::bringUp() {
    // A field focused while the window is hidden gets the keyboard once the window is active.
    focusFirstEdit();
    widget()->show();
    widget()->raise();
    widget()->activateWindow();
}

void CPTimedDialog::putTimedDialog(int seconds) {
    QDialog* dialog = widget();
    if (!dialog) return;
    QEventLoop loop;
    // The loop is the timer's context, so a timer still running when the dialog ends early is
    // dropped with the loop.
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    // A dialog that is not visible would send no finished signal, and the loop would sit out the
    // whole time.
    if (dialog->isVisible()) loop.exec();
    // When the time has run out the dialog is still visible, so closing it rejects it and
    // evCancelClick runs.
    dialog->close();
}

CPEdit::CPEdit(CPDialog& dialog, const QString& name) : _edit(dialog.control(name)) {}

std::string CPEdit::text() const {
    // The type is checked at each use: a control that is gone or is no line edit reads as empty
    // text.
    if (auto* e = qobject_cast<QLineEdit*>(_edit.data())) return e->text().toStdString();
    return {};
}

QString CPEdit::name() const {
    return _edit ? _edit->objectName() : QString();
}

void CPEdit::setText(const std::string& text) {
    if (auto* e = qobject_cast<QLineEdit*>(_edit.data())) e->setText(QString::fromStdString(text));
}

CPStatic::CPStatic(CPDialog& dialog, const QString& name) : _label(dialog.control(name)) {}

void CPStatic::setText(const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(_label.data())) l->setText(text);
}

QString CPStatic::text() const {
    if (auto* l = qobject_cast<QLabel*>(_label.data())) return l->text();
    return {};
}

CPPercentBar::CPPercentBar(CPDialog& dialog, const QString& name)
    : _bar(qobject_cast<QProgressBar*>(dialog.control(name))) {
    if (_bar) {
        _bar->setRange(0, 100);
        _percent = _bar->value();
    }
    _sinceShown.start(); // as the dialog shows it first
    _later.setSingleShot(true);
    // No context object is needed: the timer is a member, so the connection ends with this object.
    QObject::connect(&_later, &QTimer::timeout, [this] { show(); });
}

void CPPercentBar::setPercent(long percent) {
    _percent = std::clamp(percent, 0L, 100L);
    if (!_bar || _bar->value() == _percent) return;
    const qint64 since = _sinceShown.elapsed();
    // If 5 arrives 10 ms after the last showing, the timer is set for the remaining 30 ms. A 7
    // arriving at 20 ms is only stored, and at 40 ms the bar goes straight to 7.
    if (since >= refreshMs)
        show();
    else if (!_later.isActive())
        _later.start(int(refreshMs - since));
}

void CPPercentBar::show() {
    if (!_bar) return;
    _bar->setValue(int(_percent));
    // Restarted here, so the interval counts from the last showing, whether direct or by the
    // timer.
    _sinceShown.start();
}

CPCheckButton::CPCheckButton(CPDialog& dialog, const QString& name)
    : _button(dialog.control(name)) {}

int CPCheckButton::isChecked() const {
    auto* b = qobject_cast<QAbstractButton*>(_button.data());
    // Works for check boxes and radio buttons alike; a missing control counts as unchecked.
    return b && b->isChecked() ? 1 : 0;
}

void CPCheckButton::setChecked(int checked) {
    if (auto* b = qobject_cast<QAbstractButton*>(_button.data())) b->setChecked(checked != 0);
}
