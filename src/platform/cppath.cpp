#include "platform/cppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <vector>

CPPath CPPath::executable() {
    return CPPath(QCoreApplication::applicationFilePath());
}

void CPPath::setFileName(const QString& name) {
    const QFileInfo info(_path);
    _path = _path.isEmpty() ? name : info.dir().filePath(name);
}

QString CPPath::directory() const {
    return QFileInfo(_path).absolutePath();
}

bool CPPath::isFile() const {
    return QFileInfo(_path).isFile();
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

} // namespace

CPPath::DialogResult CPPath::saveFileDialog(QWidget* parent, const QString& filter,
                                            const QString& initialDir, DefaultExtension extension) {
    const std::vector<FileType> types = fileTypes(filter);
    QFileDialog dialog(parent, QString(), initialDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList nameFilters;
    for (const FileType& t : types)
        nameFilters << t.nameFilter;
    dialog.setNameFilters(nameFilters);
    if (extension == DefaultExtension::OfFileType && !types.empty()) {
        dialog.setDefaultSuffix(types.front().extension);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &types](const QString& chosen) {
                             dialog.setDefaultSuffix(types[indexOf(types, chosen)].extension);
                         });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return cancelled;
    _path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    _fileType = indexOf(types, dialog.selectedNameFilter());
    return ok;
}
