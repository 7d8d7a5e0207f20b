#pragma once

#include "config/files/file_dialogs.h"

#include <functional>

class QSettings;
class QWidget;

namespace ruzedor::ui {

// The open and save dialogs of the platform, over the window that `parent` gives at the time. Both
// start in the folder of the file last opened or saved, which `store` keeps across restarts.
class QtFileDialogs : public config::FileDialogs {
public:
    QtFileDialogs(std::function<QWidget*()> parent, QSettings& store);

    std::optional<QString> openFilePath(const std::vector<config::FileTypeGroup>& typeGroups) override;
    std::optional<QString> saveFilePath(const std::vector<config::FileTypeGroup>& typeGroups,
                                        const QString& suggestedName) override;

    // The folder of the last chosen file while it exists, else the user's documents folder (or
    // home folder, when there is no documents folder).
    QString startFolder() const;
    // Remembers the folder of a chosen file.
    void rememberFolderOf(const QString& filePath);

private:
    std::function<QWidget*()> parent_;
    QSettings& store_;
};

// "Label (*.a *.b);;Other (*.c)"
QString nameFilter(const std::vector<config::FileTypeGroup>& typeGroups);

} // namespace ruzedor::ui
