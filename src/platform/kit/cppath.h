// SPDX-License-Identifier: GPL-3.0-or-later
// A file path, and the file dialog that chooses one.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

class CPPath {
public:
    enum DialogResult { ok = 1, cancelled = 2 };
    // Whether a name typed without extension gets the one of the chosen file type.
    enum class DefaultExtension { None, OfFileType };

    CPPath() = default;
    explicit CPPath(QString path) : _path(std::move(path)) {}

    // The path of the running program; empty when it cannot be named (a folder whose name is
    // not valid UTF-8).
    static CPPath executable();

    // The system's save dialog, titled by what it saves. `filter` lists file types as description
    // and patterns, each followed by "|" ("Notebooks (*.nb)|*.nb|"; several patterns separated by
    // ";"); the first is chosen at the start. An existing file is replaced only after the dialog's
    // question. On OK the chosen absolute path is stored and the chosen file type is fileType().
    DialogResult saveFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                const QString& initialDir = {},
                                DefaultExtension extension = DefaultExtension::None);
    // The system's open dialog for an existing file, with its title and the file types of `filter`
    // as above. On OK the chosen absolute path is stored.
    DialogResult openFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                const QString& initialDir = {});
    int fileType() const { return _fileType; }

    // Empty for an empty path.
    QString directory() const;
    const QString& str() const { return _path; }

private:
    // Shows the dialog that offers the types of `filter`; on OK keeps the path and type chosen.
    DialogResult run(QFileDialog& dialog, const QString& filter);

    QString _path;
    int _fileType = 0;
};
