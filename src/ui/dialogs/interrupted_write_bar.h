#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

class InfoBar;

// Stays on a page while the keyboard may hold a half-written configuration (a write was cut off
// and none has succeeded since): a warning with Write again and, when that write made a backup
// first, Restore backup. The one-time question after the cut is easily answered too early (with
// the cable still out); this keeps the way back in reach until a write succeeds. Hidden otherwise.
class InterruptedWriteBar : public QWidget {
    Q_OBJECT
public:
    explicit InterruptedWriteBar(config::AppState& state, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Builds the bar for what is known now, or hides it.
    void refresh();
    void enableButtons();
    void restoreBackup();

    config::AppState& state_;
    InfoBar* bar_ = nullptr;
    QList<QPushButton*> buttons_;
};

} // namespace ruzedor::ui
