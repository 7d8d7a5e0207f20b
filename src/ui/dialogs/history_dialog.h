#pragma once

#include "config/files/backup_store.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// The backups saved before each upload, reset and restore, newest first, each with its date, the
// operation, the serial number of the keyboard it was read from and what differs from the loaded
// configuration; a choice above the list shows one keyboard's backups only. Open loads the chosen one as
// File › Open does (the keyboard keeps what it holds); Restore writes it to the keyboard; Compare
// shows the keymap being edited against it on the keymap page; Reveal shows the folder in the
// system's file manager.
class HistoryDialog : public QDialog {
    Q_OBJECT
public:
    HistoryDialog(config::AppState& state, QWidget* parent);

    QListWidget* list() const { return list_; }

private:
    // Lists the backups of the keyboard chosen above the list (all when none is).
    void fill();
    // The keyboards the history holds backups of, as choices above the list.
    void fillKeyboards(const std::vector<config::BackupEntry>& entries);
    // The chosen backup's path; empty when none is chosen.
    QString selectedPath() const;
    void enableChoices();
    void openSelected();
    void restoreSelected();
    void compareSelected();

    config::AppState& state_;
    QComboBox* keyboards_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* reveal_ = nullptr;
};

// Shows the history as a modal dialog.
void showHistory(QWidget* parent, config::AppState& state);

} // namespace ruzedor::ui
