// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery after a crash: the program's window in a child process places a charge and is killed
// with SIGKILL once its recovery file is there. A start then offers the scene once, and its
// answers do what they say; a clean exit removes the file. A program still running keeps its file.
#include "app/app_fixture.h"
#include "app/start/recovery.h"
#include "core/lesson.h"
#include "core/recovery_file.h"
#include "core/small_file.h"
#include "support/named_rows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <chrono>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using named_rows::PrintTo; // rows print as their names
using namespace std::chrono_literals;

enum class Answer { Restore, Discard };

// Answers the recovery question with Restore or Discard, and counts the questions.
class RecoveryAnswer {
public:
    explicit RecoveryAnswer(Answer answer) {
        QObject::connect(&_timer, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == _answered) return;
            _answered = box;
            ++_asked;
            _text = box->text();
            for (QAbstractButton* b : box->buttons()) {
                const bool restore = box->buttonRole(b) == QMessageBox::AcceptRole;
                if (restore == (answer == Answer::Restore)) return b->click();
            }
        });
        _timer.start(10);
    }
    int asked() const { return _asked; }
    QString text() const { return _text; }

private:
    QTimer _timer;
    QPointer<QMessageBox> _answered;
    int _asked = 0;
    QString _text;
};

class Recovery : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        _oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(_dir.filePath("state")));
    }
    void TearDown() override {
        AppTest::TearDown();
        if (_child.state() != QProcess::NotRunning) {
            _child.kill();
            _child.waitForFinished();
        }
        qputenv("XDG_STATE_HOME", _oldState);
    }

    QString folder() const { return _dir.filePath("state/voltaris"); }
    QStringList recoveryFiles() const {
        return QDir(folder()).entryList({core::recoveryFilePattern()}, QDir::Files);
    }
    QStringList everyFile() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The child placed its charge and keeps it in its recovery file.
    void startChild() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_STATE_HOME", _dir.filePath("state"));
        _child.setProcessEnvironment(env);
        _child.start(QStringLiteral(VOLTARIS_RECOVERY_CHILD), {_dir.filePath("child.ini")});
        ASSERT_TRUE(_child.waitForStarted());
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (recoveryFiles().isEmpty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        ASSERT_EQ(recoveryFiles().size(), 1);
    }
    void killChild() {
        _child.kill(); // SIGKILL
        ASSERT_TRUE(_child.waitForFinished());
    }
    void startKeepingRecovery() {
        StartOptions options;
        options.recovery = KeepRecovery::yes;
        startWith(options);
    }

    QByteArray _oldState;
    QProcess _child;
};

const core::Scene childScene{{{1000, 40, 50}}, {}, core::GridShown::no, core::defaultGridWidth};

struct AnswerRow {
    const char* name;
    Answer answer;
};

class RecoveryAnswers : public Recovery, public testing::WithParamInterface<AnswerRow> {};

TEST_P(RecoveryAnswers, AKilledProgramsSceneIsOfferedOnce) {
    startChild();
    killChild();
    const QString orphan = recoveryFiles().value(0);
    RecoveryAnswer answer(GetParam().answer);
    startKeepingRecovery();
    EXPECT_EQ(answer.asked(), 1);
    EXPECT_EQ(answer.text(), "Voltaris closed unexpectedly. Restore the unsaved scene?");
    EXPECT_FALSE(recoveryFiles().contains(orphan));
    if (GetParam().answer == Answer::Restore) {
        EXPECT_EQ(currentScene(program()), childScene);
        // Kept at once in this program's own file.
        ASSERT_EQ(recoveryFiles().size(), 1);
        const core::RecoveryRead kept = core::parseRecovery(
            core::readSmallFile(QDir(folder()).filePath(recoveryFiles()[0]), 1 << 20));
        ASSERT_TRUE(kept.read.lesson);
        EXPECT_EQ(kept.read.lesson->scene, childScene);
    } else {
        EXPECT_TRUE(charges.isEmpty());
        EXPECT_EQ(recoveryFiles(), QStringList());
    }
    shutDown(program());
    EXPECT_EQ(everyFile(), QStringList()); // a clean exit leaves neither file nor lock
}

INSTANTIATE_TEST_SUITE_P(Answers, RecoveryAnswers,
                         testing::Values(AnswerRow{"Restore", Answer::Restore},
                                         AnswerRow{"Discard", Answer::Discard}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Recovery, ARunningProgramsFileIsNotTaken) {
    startChild();
    const QStringList childs = recoveryFiles();
    RecoveryAnswer answer(Answer::Restore);
    startKeepingRecovery();
    EXPECT_EQ(answer.asked(), 0);
    EXPECT_TRUE(charges.isEmpty());
    EXPECT_EQ(recoveryFiles(), childs);
}

// A program that ended before its first change left only its lock: the next start removes it.
TEST_F(Recovery, ALockLeftWithoutItsFileIsRemoved) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString left = QDir(folder()).filePath(core::recoveryFileName(1, 1));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(core::recoveryLockPath(left));
        ::_exit(lock.tryLock(0) ? 0 : 1); // no destructor: the lock stays behind its process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(core::recoveryLockPath(left)));
    startKeepingRecovery();
    EXPECT_FALSE(QFileInfo::exists(core::recoveryLockPath(left)));
}

// The scene is kept a moment after a change, and the file goes when the scene is the start's
// again.
TEST_F(Recovery, AChangeIsKeptAfterAMoment) {
    startKeepingRecovery();
    addCharge(30, 40, -500);
    pass();
    EXPECT_EQ(recoveryFiles(), QStringList()); // not yet
    const auto deadline = std::chrono::steady_clock::now() + recoveryDelay + 5s;
    while (recoveryFiles().isEmpty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        pass();
    }
    ASSERT_EQ(recoveryFiles().size(), 1);
    const core::RecoveryRead kept = core::parseRecovery(
        core::readSmallFile(QDir(folder()).filePath(recoveryFiles()[0]), 1 << 20));
    ASSERT_TRUE(kept.read.lesson);
    EXPECT_EQ(kept.read.lesson->scene.charges, (std::vector<core::SceneCharge>{{-500, 30, 40}}));
    doClearFieldAndCharges(program());
    pass();
    while (!recoveryFiles().isEmpty() && std::chrono::steady_clock::now() < deadline + 5s) {
        std::this_thread::sleep_for(20ms);
        pass();
    }
    EXPECT_EQ(recoveryFiles(), QStringList());
}

} // namespace
