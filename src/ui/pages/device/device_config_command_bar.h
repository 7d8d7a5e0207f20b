#pragma once

#include <QToolBar>

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// Upload, Download, Discard and Manufacture Reset of the device settings. Disabled while an
// operation runs; Discard only while edits are pending, which also puts a dot on Upload.
class DeviceConfigCommandBar : public QToolBar {
    Q_OBJECT
public:
    explicit DeviceConfigCommandBar(config::AppState& state, QWidget* parent = nullptr);

    QAction* uploadAction() const { return upload_; }
    QAction* downloadAction() const { return download_; }
    QAction* discardAction() const { return discard_; }
    QAction* resetAction() const { return reset_; }
    bool uploadShowsBadge() const { return badge_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QAction* addCommand(const QString& label, const QString& tooltip, const QString& iconName);
    void refresh();
    void refreshIcons();

    config::AppState& state_;
    QAction* upload_ = nullptr;
    QAction* download_ = nullptr;
    QAction* discard_ = nullptr;
    QAction* reset_ = nullptr;
    bool badge_ = false;
};

} // namespace ruzedor::ui
