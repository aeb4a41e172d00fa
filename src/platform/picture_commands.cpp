// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and copying the window's picture, and the menu items of the picture commands.
#include "platform/picture_commands.h"

#include "platform/cpmenu.h"
#include "platform/cppath.h"
#include "platform/cpsave.h"
#include "platform/cpwindow.h"
#include "platform/vector_picture.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <iterator>
#include <span>

namespace platform {

void registerPictureCommands(CPMenuBase& menu) {
    menu.registerMenuItem(printPictureId, printPicture, CPMenuBase::grayWhileRunning);
    menu.registerMenuItem(savePictureId, savePicture, CPMenuBase::grayWhileRunning);
    menu.registerMenuItem(copyPictureId, copyPicture, CPMenuBase::grayWhileRunning);
}

namespace {

enum class Drawn { Pixels, Svg, Pdf };

struct ImageType {
    const char *description, *patterns; // as the file dialog shows them
    Drawn drawn;
    const char* format; // for QImageWriter
    int quality;        // for QImageWriter; for PNG it would be the inverse of the compression
};
constexpr int writerDefault = -1, jpegQuality = 95;
// The first is the default; the vector types come last, for a window that can draw them.
constexpr ImageType imageTypes[] = {
    {"PNG image", "*.png", Drawn::Pixels, "png", writerDefault},
    {"BMP image", "*.bmp", Drawn::Pixels, "bmp", writerDefault},
    {"JPEG image", "*.jpg;*.jpeg", Drawn::Pixels, "jpeg", jpegQuality},
    {"SVG drawing", "*.svg", Drawn::Svg, nullptr, 0},
    {"PDF document", "*.pdf", Drawn::Pdf, nullptr, 0}};
constexpr std::size_t pixelTypes = 3;

std::span<const ImageType> typesFor(const CPWindow& window) {
    return std::span(imageTypes).first(window.vectorPicture() ? std::size(imageTypes) : pixelTypes);
}

QString imageFilter(std::span<const ImageType> types) {
    QString filter;
    for (const ImageType& t : types)
        filter +=
            QStringLiteral("%1|%2|").arg(QLatin1String(t.description), QLatin1String(t.patterns));
    return filter;
}

// By the file's extension when it names one of the types, else by the type chosen in the dialog.
const ImageType& typeOf(const CPPath& path, std::span<const ImageType> types) {
    const QString pattern = QStringLiteral("*.") + QFileInfo(path.str()).suffix().toLower();
    for (const ImageType& t : types)
        if (QString::fromLatin1(t.patterns).split(QLatin1Char(';')).contains(pattern)) return t;
    return types[std::size_t(std::clamp(path.fileType(), 0, int(types.size()) - 1))];
}

// The file's bytes; empty after a failure, which has been told.
QByteArray pictureBytes(CPWindow& window, const CPPath& path, const ImageType& type) {
    if (type.drawn != Drawn::Pixels) {
        const QByteArray bytes = vectorPicture(
            type.drawn == Drawn::Svg ? VectorFormat::Svg : VectorFormat::Pdf,
            pageOf(window.canvas().mapping()), window.windowTitle(), window.vectorPicture());
        if (bytes.isEmpty())
            CP::reportWriteFailure(&window, path.str(),
                                   QStringLiteral("The drawing could not be made."));
        return bytes;
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QImageWriter writer(&bytes, type.format);
    writer.setQuality(type.quality);
    if (writer.write(window.canvas().image())) return bytes.data();
    CP::reportWriteFailure(&window, path.str(), writer.errorString());
    return {};
}

} // namespace

void savePicture(CPWindow& window) {
    const std::span<const ImageType> types = typesFor(window);
    CPPath path;
    if (path.saveFileDialog(&window, imageFilter(types), {},
                            CPPath::DefaultExtension::OfFileType) == CPPath::cancelled)
        return;
    const QByteArray bytes = pictureBytes(window, path, typeOf(path, types));
    if (!bytes.isEmpty()) CP::saveChosenFile(&window, path.str(), bytes);
}

void copyPicture(CPWindow& window) {
    // A copy of its own: the canvas goes on drawing into its picture's pixels.
    QGuiApplication::clipboard()->setImage(window.canvas().image().copy());
}

} // namespace platform
