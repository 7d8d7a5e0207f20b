#pragma once

#include "config/file_dialogs.h"

#include <functional>

class QWidget;

namespace ruzedor::ui {

// The open and save dialogs of the platform, over the window that `parent` gives at the time.
class QtFileDialogs : public config::FileDialogs {
public:
    explicit QtFileDialogs(std::function<QWidget*()> parent);

    std::optional<QString> openFilePath(const std::vector<config::FileTypeGroup>& typeGroups) override;
    std::optional<QString> saveFilePath(const std::vector<config::FileTypeGroup>& typeGroups,
                                        const QString& suggestedName) override;

private:
    std::function<QWidget*()> parent_;
};

// "Label (*.a *.b);;Other (*.c)"
QString nameFilter(const std::vector<config::FileTypeGroup>& typeGroups);

} // namespace ruzedor::ui
