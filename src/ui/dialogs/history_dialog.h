#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// The backups saved before each upload and reset, newest first, each with its date, the
// operation and what differs from the loaded configuration. Open loads the chosen one as
// File › Open does; Reveal shows the folder in the system's file manager.
class HistoryDialog : public QDialog {
    Q_OBJECT
public:
    HistoryDialog(config::AppState& state, QWidget* parent);

    QListWidget* list() const { return list_; }
    QPushButton* openButton() const { return open_; }

private:
    void fill();
    void openSelected();

    config::AppState& state_;
    QListWidget* list_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* reveal_ = nullptr;
};

// Shows the history as a modal dialog.
void showHistory(QWidget* parent, config::AppState& state);

} // namespace ruzedor::ui
