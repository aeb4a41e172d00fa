// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and copying the window's picture.
#include "platform/picture/picture_commands.h"

#include "platform/kit/cppath.h"
#include "platform/kit/cpsave.h"
#include "platform/kit/cpwindow.h"
#include "platform/picture/vector_picture.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <iterator>
#include <span>

namespace platform {

namespace {

struct ImageType {
    const char *description, *patterns; // as the file dialog shows them
    PictureType type;
    const char* format; // for QImageWriter; none for the vector types
    int quality;        // for QImageWriter; for PNG it would be the inverse of the compression
};
constexpr int writerDefault = -1, jpegQuality = 95;
// The first is the default; the vector types come last, for a window that can draw them.
constexpr ImageType imageTypes[] = {
    {QT_TRANSLATE_NOOP("platform", "PNG image"), "*.png", PictureType::Png, "png", writerDefault},
    {QT_TRANSLATE_NOOP("platform", "BMP image"), "*.bmp", PictureType::Bmp, "bmp", writerDefault},
    {QT_TRANSLATE_NOOP("platform", "JPEG image"), "*.jpg;*.jpeg", PictureType::Jpeg, "jpeg",
     jpegQuality},
    {QT_TRANSLATE_NOOP("platform", "SVG drawing"), "*.svg", PictureType::Svg, nullptr, 0},
    {QT_TRANSLATE_NOOP("platform", "PDF document"), "*.pdf", PictureType::Pdf, nullptr, 0}};
constexpr std::size_t pixelTypes = 3;

std::span<const ImageType> typesFor(const CPWindow& window) {
    return std::span(imageTypes).first(window.vectorPicture() ? std::size(imageTypes) : pixelTypes);
}

QString imageFilter(std::span<const ImageType> types) {
    QString filter;
    for (const ImageType& t : types)
        filter += QStringLiteral("%1|%2|").arg(
            QCoreApplication::translate("platform", t.description), QLatin1String(t.patterns));
    return filter;
}

const ImageType* typeByExtension(const QString& path, std::span<const ImageType> types) {
    const QString pattern = QStringLiteral("*.") + QFileInfo(path).suffix().toLower();
    for (const ImageType& t : types)
        if (QString::fromLatin1(t.patterns).split(QLatin1Char(';')).contains(pattern)) return &t;
    return nullptr;
}

// By the file's extension when it names one of the types, else by the type chosen in the dialog.
const ImageType& typeOf(const CPPath& path, std::span<const ImageType> types) {
    if (const ImageType* t = typeByExtension(path.str(), types)) return *t;
    return types[std::size_t(std::clamp(path.fileType(), 0, int(types.size()) - 1))];
}

const ImageType& entryOf(PictureType type) {
    return *std::find_if(std::begin(imageTypes), std::end(imageTypes),
                         [type](const ImageType& t) { return t.type == type; });
}

struct PictureBytes {
    QByteArray bytes;
    QString error; // why there are none
};

// Empty when the window draws no vectors or the drawing failed.
QByteArray drawing(CPWindow& window, PictureType type) {
    if (!window.vectorPicture()) return {};
    return vectorPicture(type == PictureType::Svg ? VectorFormat::Svg : VectorFormat::Pdf,
                         pageOf(window.canvas().mapping()), window.caption(),
                         window.vectorPicture());
}

PictureBytes pictureBytes(CPWindow& window, const ImageType& type) {
    if (!type.format) {
        const QByteArray bytes = drawing(window, type.type);
        if (bytes.isEmpty())
            return {{}, QCoreApplication::translate("platform", "The drawing could not be made.")};
        return {bytes, {}};
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QImageWriter writer(&bytes, type.format);
    writer.setQuality(type.quality);
    if (writer.write(window.canvas().image())) return {bytes.data(), {}};
    return {{}, writer.errorString()};
}

} // namespace

std::optional<PictureType> pictureTypeOf(const QString& path) {
    if (const ImageType* t = typeByExtension(path, imageTypes)) return t->type;
    return std::nullopt;
}

core::SaveResult writePicture(CPWindow& window, const QString& path, PictureType type) {
    const PictureBytes picture = pictureBytes(window, entryOf(type));
    if (picture.bytes.isEmpty())
        return {{.kind = core::SaveFault::Kind::failed, .reason = picture.error}};
    return core::saveFileAtomically(path, picture.bytes);
}

void savePicture(CPWindow& window) {
    const std::span<const ImageType> types = typesFor(window);
    CPPath path;
    const QString title = QCoreApplication::translate("platform", "Save Picture As");
    if (path.saveFileDialog(&window, title, imageFilter(types), {},
                            CPPath::DefaultExtension::OfFileType) == CPPath::cancelled)
        return;
    const core::SaveResult saved = writePicture(window, path.str(), typeOf(path, types).type);
    if (!saved) CP::reportWriteFailure(&window, path.str(), saved.fault);
}

void copyPicture(CPWindow& window) {
    // A copy of its own: the canvas goes on drawing into its picture's pixels.
    QGuiApplication::clipboard()->setImage(window.canvas().image().copy());
}

} // namespace platform
