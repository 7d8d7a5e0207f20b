#pragma once

#include "config/files/file_type_group.h"

#include <optional>
#include <QString>
#include <vector>

namespace ruzedor::config {

// The open and save dialogs, behind an interface: the UI shows the platform's dialogs and its tests
// answer with fixed paths. The operations themselves take paths; only the UI asks.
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
