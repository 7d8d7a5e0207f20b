/*
 * Both dialogs ignore the file types and take their result from answer(), where a pending
 * cancellation goes before the preset path.
 */
#include "preset_path_dialogs.h"

namespace ruzedor::ui::test {

std::optional<QString> PresetPathDialogs::answer() {
    // Cancels one dialog only and leaves path_ in place for the next.
    if (cancelNext_) {
        cancelNext_ = false;
        return std::nullopt;
    }
    return path_;
}

std::optional<QString> PresetPathDialogs::openFilePath(const std::vector<config::FileTypeGroup>&) {
    return answer();
}

std::optional<QString> PresetPathDialogs::saveFilePath(const std::vector<config::FileTypeGroup>&,
                                                       const QString& suggestedName) {
    lastSuggestedName_ = suggestedName;
    return answer();
}

} // namespace ruzedor::ui::test
