// Saving and copying the window's picture, and the menu items of the picture commands.
#include "platform/picture_commands.h"

#include "platform/cpmenu.h"
#include "platform/cppath.h"
#include "platform/cpsave.h"
#include "platform/cpwindow.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <iterator>

namespace platform {

void registerPictureCommands(CPMenuBase& menu) {
    menu.registerMenuItem(printPictureId, printPicture, CPMenuBase::grayWhileRunning);
    menu.registerMenuItem(savePictureId, savePicture, CPMenuBase::grayWhileRunning);
    menu.registerMenuItem(copyPictureId, copyPicture, CPMenuBase::grayWhileRunning);
}

namespace {

struct ImageType {
    const char *description, *patterns; // as the file dialog shows them
    const char* format;                 // for QImageWriter
    int quality; // for QImageWriter; for PNG it would be the inverse of the compression
};
constexpr int writerDefault = -1, jpegQuality = 95;
// The first is the default.
constexpr ImageType imageTypes[] = {{"PNG image", "*.png", "png", writerDefault},
                                    {"BMP image", "*.bmp", "bmp", writerDefault},
                                    {"JPEG image", "*.jpg;*.jpeg", "jpeg", jpegQuality}};

QString imageFilter() {
    QString filter;
    for (const ImageType& t : imageTypes)
        filter +=
            QStringLiteral("%1|%2|").arg(QLatin1String(t.description), QLatin1String(t.patterns));
    return filter;
}

// By the file's extension when it names one of the types, else by the type chosen in the dialog.
const ImageType& typeOf(const CPPath& path) {
    const QString pattern = QStringLiteral("*.") + QFileInfo(path.str()).suffix().toLower();
    for (const ImageType& t : imageTypes)
        if (QString::fromLatin1(t.patterns).split(QLatin1Char(';')).contains(pattern)) return t;
    return imageTypes[std::clamp(path.fileType(), 0, int(std::size(imageTypes)) - 1)];
}

} // namespace

void savePicture(CPWindow& window) {
    CPPath path;
    if (path.saveFileDialog(&window, imageFilter(), {}, CPPath::DefaultExtension::OfFileType) ==
        CPPath::cancelled)
        return;
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    const ImageType& type = typeOf(path);
    QImageWriter writer(&bytes, type.format);
    writer.setQuality(type.quality);
    if (!writer.write(window.canvas().image()))
        return CP::reportWriteFailure(&window, path.str(), writer.errorString());
    CP::saveChosenFile(&window, path.str(), bytes.data());
}

void copyPicture(CPWindow& window) {
    // A copy of its own: the canvas goes on drawing into its picture's pixels.
    QGuiApplication::clipboard()->setImage(window.canvas().image().copy());
}

} // namespace platform
