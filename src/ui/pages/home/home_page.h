#pragma once

#include "ui/widgets/page_scaffold.h"

class QPushButton;
class QTimer;
class QToolButton;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::link {
struct OnlineStatus;
}

namespace ruzedor::ui {

class InfoBar;
class KeyboardStatusCard;

// Where the user starts: load a configuration from the keyboard or a backup file, and see whether
// the keyboard is connected with its units' firmware versions, battery levels and warnings. The
// keyboard is polled while the page is shown, and looked at again at once when a device is
// plugged in or pulled.
class HomePage : public PageScaffold {
    Q_OBJECT
public:
    explicit HomePage(config::AppState& state, QWidget* parent = nullptr);
    ~HomePage() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildButtons();
    void buildStatusSection();
    // Keeps the list of keyboards, the choice and the status in step, and reacts to hotplug events.
    void watchKeyboards();
    void showStatus(const link::OnlineStatus& status);
    // Several keyboards are listed and none is chosen: the chooser asks instead of the status.
    bool offeredTheChooser(const link::OnlineStatus& status) const;
    void loadFromFile();
    void loadFromKeyboard();
    void refreshIcons();
    // Reads the status and the list of keyboards again; waits for a running operation to end, as
    // that holds the keyboard anyway and reports an unplug on its own.
    void lookAgain();

    config::AppState& state_;
    QPushButton* fromFile_ = nullptr;
    QPushButton* fromKeyboard_ = nullptr;
    QToolButton* refresh_ = nullptr;
    QWidget* statusArea_ = nullptr;
    // What the status section shows now: the card ("keyboardStatusCard"), the offline info bar
    // ("offlineBar"), or neither.
    QWidget* statusContent_ = nullptr;
    // One plug brings a burst of events (the keyboard has several interfaces): they are taken
    // together.
    QTimer* hotplugSettle_ = nullptr;
    bool lookAgainAfterOperation_ = false;
};

} // namespace ruzedor::ui
