/*
 * Answers both file dialogs from a stored path without showing anything; a pending cancel is used
 * up by the next call of either kind, which then returns nothing.
 */
#include "config/preset_path_dialogs.h"

namespace ruzedor::config {

std::optional<QString> PresetPathDialogs::answer() {
    if (cancelNext_) {
        cancelNext_ = false;
        return std::nullopt;
    }
    return path_;
}

std::optional<QString> PresetPathDialogs::openFilePath(const std::vector<FileTypeGroup>&) {
    return answer();
}

std::optional<QString> PresetPathDialogs::saveFilePath(const std::vector<FileTypeGroup>&,
                                                       const QString& suggestedName) {
    lastSuggestedName_ = suggestedName;
    return answer();
}

} // namespace ruzedor::config
