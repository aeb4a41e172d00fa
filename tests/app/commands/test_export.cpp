// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export To Mathematica through the real save dialog: the notebook lands in the chosen
// file, whole or not at all, and a failed write is told.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/model/charge.h"
#include "core/notebook.h"
#include "support/named_rows.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <map>
#include <sys/resource.h>

namespace {

using named_rows::PrintTo; // rows print as their names

// Exports are run through scripted dialog answers into a temporary folder, and the folder's whole
// contents, name to bytes, are then compared with what is expected. A stray file therefore fails a
// test just as wrong bytes do. The table covers the choice of name, the replace question and
// cancelling; two tests of their own cover repeated exports and a write that fails part way. A
// file that cannot be opened reads as "<missing>", so the comparison fails with a readable value.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Rows are built before any scene exists, so they carry this marker and the test body swaps in
// expectedText().
const QByteArray notebook = "<the notebook>"; // stands for the scene's notebook text

struct ExportRow {
    const char* name;
    std::optional<QByteArray> existing; // in "a.nb" before the export
    std::string typed;                  // file name typed into the dialog
    // Must hold at least one answer, because the test writes the path into the front one.
    std::deque<DialogAnswer> answers;   // the file name itself is filled in
    std::map<QString, QByteArray> after;
    // A dialog that comes back counts again: declining the replacement and then cancelling makes
    // 3, the file dialog, the question and the file dialog once more.
    int dialogs; // file dialog and questions shown
};

class Export : public AppTest, public ::testing::WithParamInterface<ExportRow> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        addCharge(30, 50, 1000);
        addCharge(70.25, 42.5, -500);
    }
    // Built by the same core function from the live charges, so these tests check that the bytes
    // arrive, not what the notebook says.
    QByteArray expectedText() {
        const std::string text = core::notebookText(charges.array(), world());
        return QByteArray::fromStdString(text);
    }
    QString out(const QString& name) const { return _out.filePath(name); }
    std::map<QString, QByteArray> files() const {
        std::map<QString, QByteArray> all;
        // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
        for (const QString& name : QDir(_out.path()).entryList(QDir::Files | QDir::Hidden))
            all[name] = bytesOf(out(name));
        return all;
    }
    QTemporaryDir _out;
};

TEST_P(Export, WritesTheChosenFileOnly) {
    const ExportRow& r = GetParam();
    // The block closes the file, which flushes the old bytes before the export looks at it.
    if (r.existing) {
        QFile f(out("a.nb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*r.existing);
    }
    std::deque<DialogAnswer> answers = r.answers;
    // A full path keeps the result independent of the folder the dialog opens in.
    answers.front().text = out(QString::fromStdString(r.typed)).toStdString();
    DialogScript script(answers);
    doExport(program());
    std::map<QString, QByteArray> expected = r.after;
    for (auto& [name, bytes] : expected)
        if (bytes == notebook) bytes = expectedText();
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(script.shown(), r.dialogs);
    EXPECT_EQ(script.unexpected(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Export,
    ::testing::Values(
        ExportRow{"new_file", std::nullopt, "a.nb", {{{}, ok}}, {{"a.nb", notebook}}, 1},
        ExportRow{"longer_file_replaced_after_the_question",
                  QByteArray(10000, 'x'),
                  "a.nb",
                  {{{}, ok}, {{}, ok}},
                  {{"a.nb", notebook}},
                  2},
        ExportRow{"replace_declined_then_cancel",
                  QByteArray("old"),
                  "a.nb",
                  {{{}, ok}, {{}, cancel}, {{}, cancel}},
                  {{"a.nb", "old"}},
                  3},
        ExportRow{"name_without_extension_gets_nb",
                  std::nullopt,
                  "notes",
                  {{{}, ok}},
                  {{"notes.nb", notebook}},
                  1},
        ExportRow{"other_extension_kept",
                  std::nullopt,
                  "notes.txt",
                  {{{}, ok}},
                  {{"notes.txt", notebook}},
                  1},
        ExportRow{"cancel_writes_nothing", std::nullopt, "a.nb", {{{}, cancel}}, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Export, TwoExportsGiveIdenticalFilesAndLeaveTheCurrentDirectoryAlone) {
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    // An empty current directory makes any file written by a relative path visible at the end.
    QDir::setCurrent(elsewhere.path());
    for (const char* name : {"one.nb", "two.nb"}) {
        DialogScript script({{out(name).toStdString(), ok}});
        doExport(program());
    }
    QDir::setCurrent(previous);
    EXPECT_EQ(bytesOf(out("one.nb")), expectedText());
    EXPECT_EQ(bytesOf(out("two.nb")), expectedText());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// Files may grow to a few bytes only, so the new notebook cannot be written, even by root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_previous);
        // Ignored before the limit is set, since the signal's default action ends the process.
        _handler = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG
        // Only the soft limit drops; with the hard one kept, the destructor may raise it again
        // without privileges.
        const rlimit limit{bytes, _previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes first, so no write can meet it with the old handler back.
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _previous{};
    void (*_handler)(int) = nullptr;
};

TEST_F(Export, FailedWriteIsToldAndKeepsTheOldFile) {
    {
        QFile f(out("a.nb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old notebook");
    }
    DialogScript script({{out("a.nb").toStdString(), ok}, {{}, ok}});
    {
        // The limit holds for the whole process, so this scope ends it before the checks.
        FileSizeLimit limit(64);
        doExport(program());
    }
    EXPECT_EQ(script.shown(), 2) << "file dialog, replace question";
    // The replace question counts both as shown and as a warning; the failure counts only here.
    EXPECT_EQ(script.warnings(), 2) << "the replace question, the failure";
    const QString told = QString::fromStdString(script.lastWarning());
    EXPECT_TRUE(told.contains(out("a.nb"))) << told.toStdString();
    EXPECT_TRUE(told.contains("File too large")) << told.toStdString();
    EXPECT_EQ(files(), (std::map<QString, QByteArray>{{"a.nb", "old notebook"}}));
}

} // namespace
