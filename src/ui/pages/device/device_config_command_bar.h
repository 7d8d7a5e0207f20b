#pragma once

#include "ui/widgets/command_bar.h"

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// Upload, Download, Undo, Discard and Manufacture Reset of the device settings. Disabled while an
// operation runs; Discard only while edits are pending, Undo only while the last Discard can be
// taken back. A dot on Upload marks settings the keyboard does not hold.
class DeviceConfigCommandBar : public CommandBar {
    Q_OBJECT
public:
    explicit DeviceConfigCommandBar(config::AppState& state, QWidget* parent = nullptr);

    bool uploadShowsBadge() const { return hasBadge(upload_); }

private:
    void refresh();

    config::AppState& state_;
    QAction* upload_ = nullptr;
    QAction* download_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* discard_ = nullptr;
    QAction* reset_ = nullptr;
};

} // namespace ruzedor::ui
