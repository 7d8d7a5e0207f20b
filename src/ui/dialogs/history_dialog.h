#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// The backups saved before each upload, reset and restore, newest first, each with its date, the
// operation and what differs from the loaded configuration. Open loads the chosen one as
// File › Open does (the keyboard keeps what it holds); Restore writes it to the keyboard; Compare
// shows the keymap being edited against it on the keymap page; Reveal shows the folder in the
// system's file manager.
class HistoryDialog : public QDialog {
    Q_OBJECT
public:
    HistoryDialog(config::AppState& state, QWidget* parent);

    QListWidget* list() const { return list_; }

private:
    void fill();
    // The chosen backup's path; empty when none is chosen.
    QString selectedPath() const;
    void enableChoices();
    void openSelected();
    void restoreSelected();
    void compareSelected();

    config::AppState& state_;
    QListWidget* list_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* reveal_ = nullptr;
};

// Shows the history as a modal dialog.
void showHistory(QWidget* parent, config::AppState& state);

} // namespace ruzedor::ui
