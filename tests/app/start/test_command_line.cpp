// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run as a child process without a display: help, the version and
// usage errors; --render writes the lesson's picture as the window's canvas of that size shows
// it, or names the file and its fault in one line and writes nothing.
#include "app/app_fixture.h"

#include "app/commands/lesson_file.h"
#include "app/commands/version.h"
#include "support/named_rows.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <unistd.h>

namespace {

using named_rows::PrintTo; // rows print as their names

// Runs the built program as a child process and judges it by its exit status, its two output
// streams and the files it leaves. Each suite launches through run(): ProgramInfo and BadUsage
// start the binary at VOLTARIS_PROGRAM, while Render starts a copy in a temporary folder, so that
// settings beside the binary belong to one test. RenderPicture then draws the same lesson in this
// process and compares the two pictures. Lesson and settings files have to be written before
// render() is called, since the child reads them while it runs.
struct Ran {
    int status = -1; // -1: it crashed or did not end
    QString out, err;
};

enum class Screen { Plain, TwiceTheDensity };

// Runs the program without a display, its home and configuration folder in `home`.
Ran run(const QString& program, const QStringList& arguments, const QString& home,
        Screen screen = Screen::Plain) {
    // The child inherits the rest of the environment but none of these four variables. Without the
    // first two it finds no display server, and a platform or scale chosen for the test process
    // does not reach it, so it has to manage by itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        env.remove(name);
    if (screen == Screen::TwiceTheDensity) env.insert("QT_SCALE_FACTOR", "2");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home);
    process.start(program, arguments);
    // False both when the program could not be started and when it is still running after 60
    // seconds. Either way the status stays -1, because exitCode() means something only after a
    // normal exit. A child still running is killed when the QProcess is destroyed.
    const bool ended = process.waitForFinished(60'000);
    const bool normal = ended && process.exitStatus() == QProcess::NormalExit;
    return {normal ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// One newline in the whole text, together with a text that ends in a newline, means that the
// message is exactly one line. Status 1 also rules out a crash, which run() reports as -1.
void expectOneErrorLine(const Ran& ran, const QString& naming) {
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, QString());
    EXPECT_EQ(ran.err.count(QLatin1Char('\n')), 1) << ran.err.toStdString();
    EXPECT_TRUE(ran.err.startsWith("voltaris: ") && ran.err.endsWith('\n'))
        << ran.err.toStdString();
    EXPECT_TRUE(ran.err.contains(naming)) << ran.err.toStdString();
}

struct InfoRow {
    const char* name;
    const char* option;
    QString begins; // the output's first lines
};

class ProgramInfo : public ::testing::TestWithParam<InfoRow> {};

TEST_P(ProgramInfo, PrintedWithoutADisplay) {
    QTemporaryDir home;
    const Ran ran = run(VOLTARIS_PROGRAM, {GetParam().option}, home.path());
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    // Only the beginning is compared, so the list of options after the help's first lines can
    // change without touching this test.
    EXPECT_TRUE(ran.out.startsWith(GetParam().begins)) << ran.out.toStdString();
}

// The usage line repeats the path the program was started with, so the help row has to use the
// same VOLTARIS_PROGRAM that the test passes to run().
INSTANTIATE_TEST_SUITE_P(
    Options, ProgramInfo,
    ::testing::Values(
        InfoRow{"help", "--help",
                QStringLiteral("Usage: %1 [options] [lesson]\nShows the electrostatic field of "
                               "point charges, for physics lessons.\n")
                    .arg(VOLTARIS_PROGRAM)},
        InfoRow{"version", "--version", QStringLiteral("voltaris %1\n").arg(programVersion)}),
    [](const auto& info) { return std::string(info.param.name); });

struct UsageRow {
    const char* name;
    QStringList arguments;
    const char* named; // what the error names
};

class BadUsage : public ::testing::TestWithParam<UsageRow> {};

TEST_P(BadUsage, OneLineAndStatusOne) {
    QTemporaryDir home;
    const Ran ran = run(VOLTARIS_PROGRAM, GetParam().arguments, home.path());
    expectOneErrorLine(ran, GetParam().named);
    // run() makes this folder the working directory, so a relative picture name such as p.png
    // would end up here if the program wrote it in spite of the error.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// No l.voltaris exists for these rows, so the fault in the arguments has to be reported ahead of
// the missing lesson. The size with a final newline covers a pattern that accepts a newline at its
// end; it also has to be quoted without that newline, since a second one in the error output fails
// the one-line check.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadUsage,
    ::testing::Values(
        UsageRow{"unknown_option", {"--frobnicate"}, "frobnicate"},
        UsageRow{"output_without_render", {"--output", "p.png"}, "--render"},
        UsageRow{"render_without_output", {"--render", "l.voltaris"}, "--output"},
        UsageRow{"size_too_small",
                 {"--render", "l.voltaris", "--output", "p.png", "--size", "15x100"},
                 "15x100"},
        UsageRow{"size_not_a_size",
                 {"--render", "l.voltaris", "--output", "p.png", "--size", "100"},
                 "100"},
        UsageRow{"size_with_a_final_newline",
                 {"--render", "l.voltaris", "--output", "p.png", "--size", "800x600\n"},
                 "800x600"},
        UsageRow{
            "picture_of_no_known_type", {"--render", "l.voltaris", "--output", "p.gif"}, "p.gif"},
        UsageRow{"two_lessons", {"a.voltaris", "b.voltaris"}, "lesson"}),
    [](const auto& info) { return std::string(info.param.name); });

// Charges, a field grid of 6 x 6 and two probes placed by hand, in a display mode; `more` keys
// after it.
QByteArray lessonText(const char* display, const char* more = "") {
    // The text stops inside the display's string, and the code below closes the quote and the
    // object. So `more` has to be empty or start with a comma: "arrows" with `, "views": []` ends
    // as "display": "arrows", "views": []}.
    return QByteArrayLiteral(R"({"version": 1,
        "charges": [{"q": 1000, "x": 30.5, "y": 50.25}, {"q": -2500, "x": 70, "y": 40}],
        "probes": [{"x": 12.5, "y": 80}, {"x": 90, "y": 10.75}],
        "grid": {"shown": true, "size": 6}, "display": ")") +
           display + "\"" + more + "}";
}

// A failed ASSERT returns from this function only, and the calling test goes on. The file is
// closed on return, so its bytes are written out before a child process reads them.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The text for a file that cannot be opened differs from an empty result, so a comparison before
// and after notices even an empty file that was created.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A copy of the program in a folder of its own, and its settings there and in the configuration
// folder (wherever it looks for them), so that no test shares or touches real settings.
class Render : public AppTest {
protected:
    // The folder comes first because QFile::copy does not make one; section() cuts the last part
    // of the path, so ".../bin/voltaris" gives ".../bin". A failed ASSERT here keeps the test's
    // body from running.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(program().section('/', 0, -2)));
        ASSERT_TRUE(QFile::copy(VOLTARIS_PROGRAM, program()));
    }
    QString program() const { return _home.filePath("bin/voltaris"); }
    QString path(const char* name) const { return _files.filePath(name); }
    void giveSettings(const char* ini) {
        writeFile(_home.filePath("bin/voltaris.ini"), ini);
        ASSERT_TRUE(QDir().mkpath(_home.filePath(".config/voltaris")));
        writeFile(_home.filePath(".config/voltaris/voltaris.ini"), ini);
    }
    Ran render(const QString& lesson, const QString& picture, const char* size,
               Screen screen = Screen::Plain) {
        return run(program(), {"--render", lesson, "--output", picture, "--size", size},
                   _home.path(), screen);
    }

    // Two folders, so that the binary and its settings in _home never appear in the listings of
    // _files, which tests compare name by name.
    QTemporaryDir _home, _files;
};

// Pixels suits the formats that keep each pixel. JPEG changes them when it compresses, so only its
// type and size can be compared. Rows without a format, SVG and PDF, take their own branches and
// do not consult this.
enum class Check { Pixels, TypeAndSize };

struct RenderRow {
    const char* name;
    const char* display;
    const char* ini; // none: no settings file
    const char* picture;
    const char* format; // as QImageReader names it; none for SVG and PDF
    Check check;
    Screen screen = Screen::Plain; // the screen's pixels do not count
    const char* more = "";         // keys of the lesson after the display
};

// Field lines and equipotentials shown, over the potential background.
constexpr const char* linesShown =
    R"(, "lines": [{"kind": "equipotentials", "highest": 50, "difference": 5, "preview": false},
       {"kind": "fieldLines", "perCharge": 8}], "views": ["PotentialBackground"])";

constexpr const char* onWhiteWithoutColors =
    "[Options]\nUseColors=false\nWhiteBackground=true\nThickLine=true\n";

class RenderPicture : public Render, public ::testing::WithParamInterface<RenderRow> {};

TEST_P(RenderPicture, IsTheCanvasOfThatSize) {
    const RenderRow& r = GetParam();
    // Has to agree with the "97x71" given to render() below. The sides differ, so a swapped width
    // and height would show.
    const core::PixelSize canvas{97, 71};
    writeFile(path("l.voltaris"), lessonText(r.display, r.more));
    if (r.ini) giveSettings(r.ini);

    const Ran ran = render(path("l.voltaris"), path(r.picture), "97x71", r.screen);
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out + ran.err, QString());
    // Exactly one new file, under the name as it was given, capitals included, and no temporary
    // file left beside it.
    EXPECT_EQ(QDir(_files.path()).entryList(QDir::Files), (QStringList{"l.voltaris", r.picture}));
    const QSize size(canvas.width, canvas.height);

    if (r.format) {
        QImageReader reader(path(r.picture));
        EXPECT_EQ(reader.format(), r.format);
        const QImage picture = reader.read();
        ASSERT_EQ(picture.size(), size);
        if (r.check == Check::TypeAndSize) return;
        // The reference picture: the same lesson, settings and canvas size in this process, drawn
        // by one pass. It is made at plain density even for the row whose child had a scale factor
        // of 2, so that child too must give 97 x 71 pixels and not 194 x 142.
        startWith({StartAbout::Skip, {}, StartMode::Window, canvas},
                  r.ini ? std::optional<std::string>(r.ini) : std::nullopt);
        openLessonFile(_program, path("l.voltaris"));
        pass();
        EXPECT_EQ(wnd().canvas().image().size(), size);
        // QImage's comparison also looks at the pixel format, and the reader may return another
        // one than the canvas uses, hence the conversion.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), wnd().canvas().image());
    } else if (QByteArray(r.picture).endsWith(".svg")) {
        QSvgRenderer svg(path(r.picture));
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
    } else {
        const QByteArray pdf = readFile(path(r.picture));
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        // A page of the canvas's pixels at 96 to the inch, in exact points: left, bottom, right,
        // top.
        const QRegularExpressionMatch box =
            QRegularExpression(R"(/MediaBox \[0 ([0-9.]+) ([0-9.]+) ([0-9.]+) *\])").match(pdf);
        ASSERT_TRUE(box.hasMatch());
        // A point is 1/72 inch, so a pixel is 72 / 96 = 0.75 points: 97 pixels give 72.75 and 71
        // give 53.25. Quarters are exact in a double, so no tolerance is needed. The bottom edge
        // need not be 0, which is why the height is taken as top minus bottom.
        EXPECT_EQ(box.captured(2).toDouble(), canvas.width * 0.75);
        EXPECT_EQ(box.captured(3).toDouble() - box.captured(1).toDouble(), canvas.height * 0.75);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, RenderPicture,
    ::testing::Values(
        RenderRow{"png_arrows", "arrows", nullptr, "p.png", "png", Check::Pixels},
        RenderRow{"png_grains_on_white", "grains", onWhiteWithoutColors, "p.PNG", "png",
                  Check::Pixels},
        RenderRow{"bmp", "arrows", nullptr, "p.bmp", "bmp", Check::Pixels},
        RenderRow{"png_with_the_potential_background", "arrows",
                  "[Options]\nPotentialBackground=true\n", "p.png", "png", Check::Pixels},
        RenderRow{"png_with_a_screen_of_twice_the_density", "arrows", nullptr, "p.png", "png",
                  Check::Pixels, Screen::TwiceTheDensity},
        RenderRow{"png_with_the_lines_shown", "arrows", nullptr, "p.png", "png", Check::Pixels,
                  Screen::Plain, linesShown},
        RenderRow{"jpeg", "grains", nullptr, "p.jpeg", "jpeg", Check::TypeAndSize},
        RenderRow{"jpg_in_capitals", "arrows", nullptr, "p.JPG", "jpeg", Check::TypeAndSize},
        RenderRow{"svg", "arrows", nullptr, "p.svg", nullptr, Check::TypeAndSize},
        RenderRow{"pdf", "grains", nullptr, "p.pdf", nullptr, Check::TypeAndSize}),
    [](const auto& info) { return std::string(info.param.name); });

// A lesson's teaching views draw its picture, and leave the user's settings as they were, or
// absent.
class RenderSettings : public Render, public ::testing::WithParamInterface<const char*> {};

TEST_P(RenderSettings, StayAsTheyWere) {
    writeFile(path("l.voltaris"),
              lessonText("arrows", R"(, "views": ["PotentialBackground", "LiveLines"])"));
    // A row with an empty text writes no settings file; both reads then give "<missing>", before
    // and after, and the check becomes that the program creates neither.
    if (*GetParam()) giveSettings(GetParam());
    const auto settings = [this] {
        return std::vector{readFile(_home.filePath("bin/voltaris.ini")),
                           readFile(_home.filePath(".config/voltaris/voltaris.ini"))};
    };
    const std::vector<QByteArray> before = settings();

    const Ran ran = render(path("l.voltaris"), path("p.png"), "97x71");
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(settings(), before);
}

INSTANTIATE_TEST_SUITE_P(Settings, RenderSettings,
                         ::testing::Values("", "[Options]\nShowNullPoints=true\n"),
                         [](const auto& info) { return *info.param ? "given" : "none"; });

// A lesson in a file of its own name, and the picture asked for; links made beside them first.
struct FailedRow {
    const char* name;
    const char* lessonFile;
    QByteArray lesson;
    const char* picture;
    const char* named; // the file the line names
    const char* fault; // part of the fault's text
    void (*prepare)(const QDir& files) = nullptr;
};

class RenderFailure : public Render, public ::testing::WithParamInterface<FailedRow> {};

TEST_P(RenderFailure, NamesTheFileAndWritesNothing) {
    const FailedRow& r = GetParam();
    writeFile(path(r.lessonFile), r.lesson);
    writeFile(path("old.png"), "the old picture");
    writeFile(path("blocker"), "a file where a folder would be");
    if (r.prepare) r.prepare(QDir(_files.path()));
    // Listed after prepare(), so that the links it makes count as already there. QDir::System adds
    // links that point nowhere, which would otherwise go unseen.
    const QStringList before =
        QDir(_files.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    const Ran ran = render(path(r.lessonFile), path(r.picture), "64x48");
    expectOneErrorLine(ran, path(r.named));
    EXPECT_TRUE(ran.err.contains(r.fault)) << ran.err.toStdString();
    EXPECT_EQ(QDir(_files.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              before);
    EXPECT_EQ(readFile(path("old.png")), "the old picture");
    // Matters most where the picture is the lesson under some name: writing the picture would
    // destroy the lesson.
    EXPECT_EQ(readFile(path(r.lessonFile)), r.lesson);
}

// The target is relative and so is resolved from the link's own folder, whatever the working
// directory is.
void linkToTheLesson(const QDir& files) {
    ASSERT_TRUE(QFile::link("self.png", files.filePath("link.png")));
}

// A hard link is the same file under a second name, with no target to follow, so comparing
// resolved paths cannot reveal it. The lesson has to exist before link() is called, which is why
// prepare() runs after the files are written.
void secondNameOfTheLesson(const QDir& files) {
    ASSERT_EQ(::link(QFile::encodeName(files.filePath("self.png")).constData(),
                     QFile::encodeName(files.filePath("other.png")).constData()),
              0);
}

// The first row aims at old.png, so a lesson that fails to open must not cost an existing picture.
// In "blocker/p.png" the parent is a regular file, while for "missing/p.png" the error names the
// folder and not the picture.
INSTANTIATE_TEST_SUITE_P(
    Faults, RenderFailure,
    ::testing::Values(FailedRow{"not_a_lesson", "l.voltaris", "a picture of charges", "old.png",
                                "l.voltaris", "It is not a JSON file"},
                      FailedRow{"folder_cannot_be_made", "l.voltaris", lessonText("arrows"),
                                "blocker/p.png", "blocker/p.png", "could not be written"},
                      FailedRow{"folder_missing", "l.voltaris", lessonText("arrows"),
                                "missing/p.png", "missing", "does not exist"},
                      FailedRow{"picture_is_the_lesson", "self.png", lessonText("arrows"),
                                "self.png", "self.png", "It is the lesson itself"},
                      FailedRow{"picture_is_a_link_to_the_lesson", "self.png", lessonText("arrows"),
                                "link.png", "link.png", "It is the lesson itself", linkToTheLesson},
                      FailedRow{"picture_is_another_name_of_the_lesson", "self.png",
                                lessonText("grains"), "other.png", "other.png",
                                "It is the lesson itself", secondNameOfTheLesson}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
