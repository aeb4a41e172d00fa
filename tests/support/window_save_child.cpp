// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window, offscreen, making one save as a teacher would, for a test that kills it in
// the middle: "lesson" runs Save Lesson As from the menu and answers its file dialog (and the
// question whether to replace the file) with the output; "pdf" prints to that PDF file, as the
// print dialog's Print to File does.
//   window_save_child lesson|pdf <settings file> <lesson to open> <output>
#include "app/commands/menu_ids.h"
#include "app/model/program.h"
#include "app/start/voltaris.h"
#include "platform/kit/cp_main.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpwindow.h"
#include "platform/picture/picture_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>
#include <memory>

namespace {

// Chooses the output in the file dialog and says yes to replacing it. A dialog still open after
// an answer is answered again, but never while an answer is under way; the question it asks
// meanwhile is answered.
void answerDialogs(QTimer& timer, const QString& output) {
    auto answering = std::make_shared<bool>(false);
    QObject::connect(&timer, &QTimer::timeout, [output, answering] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (*answering) return;
            *answering = true;
            // As typed: the dialog's own selection may still follow a folder it is loading.
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(output);
            else
                files->selectFile(output);
            QTimer::singleShot(0, files, [files, answering] {
                static_cast<QDialog*>(files)->accept(); // may ask first whether to replace
                *answering = false;
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::YesRole ||
                    box->buttonRole(button) == QMessageBox::AcceptRole)
                    return button->click();
        }
    });
    timer.start(10);
}

int save(const QStringList& args) {
    if (args.size() != 5) return 2;
    const QString& what = args[1];
    const QString& output = args[4];
    Program program;
    startUp(program, {StartAbout::Skip, args[2], StartMode::Window, std::nullopt, args[3]});
    mainLoopPass(program, Wait::No);
    QTimer answers;
    if (what == QLatin1String("lesson")) {
        answerDialogs(answers, output);
        program.window()->menu()->action(MenuId::saveLessonAs)->trigger();
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        platform::printOn(printer, *program.window());
    }
    shutDown(program);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return CP_WinMain(argc, argv, [] { return save(QCoreApplication::arguments()); });
}
