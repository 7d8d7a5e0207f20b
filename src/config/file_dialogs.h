#pragma once

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace ruzedor::config {

// One entry of a dialog's file type filter.
struct FileTypeGroup {
    QString label;
    // Extensions without the dot ("config").
    QStringList extensions;
    QStringList mimeTypes;

    friend bool operator==(const FileTypeGroup&, const FileTypeGroup&) = default;
};

// The open and save dialogs, behind an interface: the UI shows the platform's dialogs, the
// command-line tool and the tests hand over fixed paths.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<QString> openFilePath(const std::vector<FileTypeGroup>& typeGroups) = 0;
    // The chosen place to save to, or nothing when the user cancelled.
    virtual std::optional<QString> saveFilePath(const std::vector<FileTypeGroup>& typeGroups,
                                                const QString& suggestedName) = 0;
};

} // namespace ruzedor::config
