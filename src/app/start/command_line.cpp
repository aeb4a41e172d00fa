// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/command_line.h"

#include "app/commands/version.h"
#include "core/scene_limits.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <optional>

namespace {

// Turns the program's arguments into a StartCommand: open a window, perhaps with a lesson, draw
// one picture, or exit with a code. readCommandLine has optionsOf register the options, parses,
// answers help and version itself and leaves the rest to commandOf, which checks the options
// against each other. The first problem found goes through usageError, which prints one line to
// stderr and gives exit code 1.
struct CommandLine {
    // Gives the free functions below a tr with one translation context, as they belong to no class
    // of their own.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The screen whose window's canvas a picture has by default.
constexpr int defaultScreenWidth = 1280, defaultScreenHeight = 1024;

void printLine(std::FILE* to, const QString& text) {
    std::fputs(qPrintable(text + QLatin1Char('\n')), to);
}

// One line, whatever the arguments it quotes hold.
StartCommand usageError(const QString& problem) {
    QString line = QStringLiteral("voltaris: ") + problem;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    printLine(stderr, line);
    return {Run::Exit, 1};
}

// Prints the text as it stands, so the caller supplies the final newline, which printLine would
// add.
StartCommand done(std::FILE* to, const QString& text) {
    std::fputs(qPrintable(text), to);
    return {Run::Exit, 0};
}

// "WxH" in pixels, in no locale, matched whole: "$" alone would let a final newline pass.
std::optional<core::PixelSize> canvasOf(const QString& text) {
    // Five digits at most keep toInt far from overflow: the largest side that matches is 99999. A
    // sign, a space or a capital X fails the match.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,5})x([0-9]{1,5})")));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const core::PixelSize size{m.captured(1).toInt(), m.captured(2).toInt()};
    // Both limits are included. A text of the right form but out of range, such as 0x0 with a
    // positive minimum, gives nullopt just like a malformed one, so the caller needs one message
    // for both.
    const auto fits = [](int side) {
        return side >= core::minPictureSide && side <= core::maxPictureSide;
    };
    if (!fits(size.width) || !fits(size.height)) return std::nullopt;
    return size;
}

struct Options {
    QCommandLineOption render, output, size;
};

// Registers the options before the parse and returns them, so that commandOf asks the parser with
// the same objects and no name is spelled twice.
Options optionsOf(QCommandLineParser& parser) {
    const core::PixelSize canvas = defaultPictureCanvas();
    Options o{
        {QStringLiteral("render"),
         CommandLine::tr(
             "Draws the lesson without a window and writes the picture given by --output."),
         CommandLine::tr("lesson")},
        {QStringLiteral("output"),
         CommandLine::tr(
             "The picture to write; its type follows the extension: .png, .bmp, .jpg, .jpeg, .svg "
             "or .pdf."),
         CommandLine::tr("picture")},
        {QStringLiteral("size"),
         CommandLine::tr(
             "The canvas's size in pixels (default: the canvas on a %1 x %2 screen, %3x%4).")
             .arg(defaultScreenWidth)
             .arg(defaultScreenHeight)
             .arg(canvas.width)
             .arg(canvas.height),
         CommandLine::tr("WxH")}};
    parser.setApplicationDescription(
        CommandLine::tr("Shows the electrostatic field of point charges, for physics lessons."));
    // Not addHelpOption: it adds --help-all, which lists Qt's own options, and those are not
    // taken here, since the line is read before there is a QApplication.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        CommandLine::tr("Displays help on commandline options.")));
    parser.addVersionOption();
    parser.addOption(o.render);
    parser.addOption(o.output);
    parser.addOption(o.size);
    parser.addPositionalArgument(CommandLine::tr("lesson"),
                                 CommandLine::tr("A lesson file (*.voltaris) to open at start."),
                                 CommandLine::tr("[lesson]"));
    return o;
}

// The arguments of a parse that passed, checked against each other.
StartCommand commandOf(const QCommandLineParser& parser, const Options& o) {
    // The parser accepts a repeated option and value() returns the last one, so without this check
    // the earlier values would be dropped silently.
    for (const QCommandLineOption* option : {&o.render, &o.output, &o.size})
        if (parser.values(*option).size() > 1)
            return usageError(CommandLine::tr("The option --%1 is given more than once.")
                                  .arg(option->names().front()));
    const QStringList lessons = parser.positionalArguments();
    const bool render = parser.isSet(o.render);
    // The value of --render counts as a lesson too: "--render a b" has one positional argument and
    // one rendered lesson, 1 + 1 > 1, and is refused.
    if (lessons.size() + (render ? 1 : 0) > 1)
        return usageError(CommandLine::tr("More than one lesson is given."));
    if (!render) {
        if (parser.isSet(o.output)) return usageError(CommandLine::tr("--output needs --render."));
        if (parser.isSet(o.size)) return usageError(CommandLine::tr("--size needs --render."));
        StartCommand window;
        // Made absolute against the current folder at this moment, so a later change of folder
        // does not alter which file is meant.
        if (!lessons.isEmpty()) window.lesson = QFileInfo(lessons.front()).absoluteFilePath();
        return window;
    }
    if (!parser.isSet(o.output)) return usageError(CommandLine::tr("--render needs --output."));
    StartCommand picture{Run::Picture};
    picture.lesson = QFileInfo(parser.value(o.render)).absoluteFilePath();
    picture.picture = QFileInfo(parser.value(o.output)).absoluteFilePath();
    const std::optional<platform::PictureType> type = platform::pictureTypeOf(picture.picture);
    if (!type)
        return usageError(
            CommandLine::tr("The picture %1 is not .png, .bmp, .jpg, .jpeg, .svg or .pdf.")
                .arg(parser.value(o.output)));
    picture.type = *type;
    picture.canvas = defaultPictureCanvas();
    if (parser.isSet(o.size)) {
        const std::optional<core::PixelSize> canvas = canvasOf(parser.value(o.size));
        if (!canvas)
            return usageError(CommandLine::tr("The size %1 is not WxH with both from %2 to %3.")
                                  .arg(parser.value(o.size))
                                  .arg(core::minPictureSide)
                                  .arg(core::maxPictureSide));
        // Replaces the default canvas set above only once the size has passed canvasOf.
        picture.canvas = *canvas;
    }
    return picture;
}

} // namespace

core::PixelSize defaultPictureCanvas() {
    return core::clientSize(defaultScreenWidth, defaultScreenHeight);
}

StartCommand readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options = optionsOf(parser);
    // parse() only reports a failure, whereas process() would print its own message and end the
    // program. The list must begin with the program's name, which the parser skips.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    // Help and version come before commandOf, so they are answered even when the other options
    // contradict each other; an unknown option has already failed in the parse.
    if (parser.isSet(QStringLiteral("help"))) return done(stdout, parser.helpText());
    if (parser.isSet(QStringLiteral("version")))
        return done(stdout, QStringLiteral("voltaris %1\n").arg(QLatin1String(programVersion)));
    return commandOf(parser, options);
}
