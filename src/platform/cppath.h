// A file path.
#pragma once

#include <QString>

class CPPath {
public:
    CPPath() = default;
    explicit CPPath(QString path) : _path(std::move(path)) {}

    // The path of the running program; empty when it cannot be named (a folder whose name is
    // not valid UTF-8).
    static CPPath executable();

    // Replaces the file name and extension, keeping the directory.
    void setFileName(const QString& name);
    // Empty for an empty path.
    QString directory() const;
    const QString& str() const { return _path; }
    bool isEmpty() const { return _path.isEmpty(); }
    // An existing file; a directory does not count.
    bool isFile() const;

private:
    QString _path;
};
