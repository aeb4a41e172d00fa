// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cppath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <climits>
#include <unistd.h>
#include <vector>

// The kernel's link, read as bytes: Qt's applicationFilePath() is empty when a folder on the way
// has a name that is not valid UTF-8.
CPPath CPPath::executable() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || size_t(length) >= sizeof buffer)
        return CPPath(QCoreApplication::applicationFilePath());
    const QByteArray bytes(buffer, qsizetype(length));
    const QString path = QFile::decodeName(bytes);
    // Decoding replaced what is not UTF-8, and the path would name another file.
    if (QFile::encodeName(path) != bytes) return CPPath();
    return CPPath(path);
}

QString CPPath::directory() const {
    return _path.isEmpty() ? QString() : QFileInfo(_path).absolutePath();
}

namespace {

struct FileType {
    QString nameFilter; // "Notebooks (*.nb)", as the dialog shows and applies it
    QString extension;  // of the first pattern: "nb"
};

// "Notebooks (*.nb)|*.nb|" -> one type per description and pattern list.
std::vector<FileType> fileTypes(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    std::vector<FileType> types;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        const QString shown = patterns.join(QLatin1Char(' '));
        const QString& description = parts[i];
        const QString nameFilter =
            description.endsWith(QLatin1Char('(') + shown + QLatin1Char(')'))
                ? description
                : description + QStringLiteral(" (") + shown + QLatin1Char(')');
        types.push_back({nameFilter, QFileInfo(patterns.value(0)).suffix()});
    }
    return types;
}

int indexOf(const std::vector<FileType>& types, const QString& nameFilter) {
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].nameFilter == nameFilter) return int(i);
    return 0;
}

// The file types as the dialog's filters; the first is chosen at the start.
void offer(QFileDialog& dialog, const std::vector<FileType>& types) {
    QStringList nameFilters;
    for (const FileType& t : types)
        nameFilters << t.nameFilter;
    dialog.setNameFilters(nameFilters);
}

} // namespace

CPPath::DialogResult CPPath::saveFileDialog(QWidget* parent, const QString& title,
                                            const QString& filter, const QString& initialDir,
                                            DefaultExtension extension) {
    const std::vector<FileType> types = fileTypes(filter);
    QFileDialog dialog(parent, title, initialDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    offer(dialog, types);
    if (extension == DefaultExtension::OfFileType && !types.empty()) {
        dialog.setDefaultSuffix(types.front().extension);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &types](const QString& chosen) {
                             dialog.setDefaultSuffix(types[indexOf(types, chosen)].extension);
                         });
    }
    return run(dialog, filter);
}

CPPath::DialogResult CPPath::openFileDialog(QWidget* parent, const QString& title,
                                            const QString& filter, const QString& initialDir) {
    QFileDialog dialog(parent, title, initialDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    offer(dialog, fileTypes(filter));
    return run(dialog, filter);
}

CPPath::DialogResult CPPath::run(QFileDialog& dialog, const QString& filter) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return cancelled;
    _path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    _fileType = indexOf(fileTypes(filter), dialog.selectedNameFilter());
    return ok;
}
