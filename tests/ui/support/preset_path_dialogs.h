#pragma once

#include "config/files/file_dialogs.h"

#include <optional>
#include <QString>

namespace ruzedor::ui::test {

// File dialogs that answer with the path a test presets instead of asking. Without a path every
// dialog counts as cancelled.
class PresetPathDialogs : public config::FileDialogs {
public:
    void setPath(std::optional<QString> path) { path_ = std::move(path); }
    // The next dialog is cancelled whatever the path.
    void cancelNext() { cancelNext_ = true; }
    // The name the last save dialog suggested.
    const QString& lastSuggestedName() const { return lastSuggestedName_; }

    std::optional<QString> openFilePath(const std::vector<config::FileTypeGroup>& typeGroups) override;
    std::optional<QString> saveFilePath(const std::vector<config::FileTypeGroup>& typeGroups,
                                        const QString& suggestedName) override;

private:
    std::optional<QString> answer();

    std::optional<QString> path_;
    bool cancelNext_ = false;
    QString lastSuggestedName_;
};

} // namespace ruzedor::ui::test
