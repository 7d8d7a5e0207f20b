#pragma once

#include "config/operations/keyboard_job_runner.h"
#include "keyboard_link/connected_keyboards.h"

#include <memory>
#include <optional>
#include <QObject>
#include <QString>
#include <vector>

namespace ruzedor::link {
class HidKeyboardService;
}

namespace ruzedor::config {

// Which keyboards are connected and which of them the tool talks to. Without a choice the
// one-keyboard rule holds (two keyboards fail with multipleDevices); a choice, made by device path
// or serial number, holds for the session until that keyboard is no longer connected. The lists
// are made on a worker thread of their own (identifying a keyboard is keyboard traffic) and
// arrive on the owner's thread.
class KeyboardChoice : public QObject {
    Q_OBJECT

public:
    explicit KeyboardChoice(std::shared_ptr<link::HidKeyboardService> service, QObject* parent = nullptr);
    ~KeyboardChoice() override;

    // Lists and identifies the connected keyboards again.
    void refresh();
    // The same, but only when the connected keyboards are not those of the last list; costs an
    // enumeration otherwise, no keyboard traffic. Nothing while a list is on its way.
    void refreshIfChanged();

    // The latest list; empty before the first one arrived.
    const std::vector<link::ConnectedKeyboard>& keyboards() const { return keyboards_; }

    // Talks to that keyboard from now on; none goes back to the one-keyboard rule.
    void choose(std::optional<QString> pathOrSerial);
    const std::optional<QString>& chosen() const { return chosen_; }
    // The listed keyboard that connections go to: the chosen one, or else the only one connected.
    std::optional<link::ConnectedKeyboard> inUse() const;

Q_SIGNALS:
    void keyboardsChanged();
    void choiceChanged();
    // A list could not be made (something other than a keyboard's own failure); the last list stays.
    void listingFailed(const QString& error);

private:
    void publish(std::vector<link::ConnectedKeyboard> keyboards);
    void
    submit(std::function<std::optional<std::vector<link::ConnectedKeyboard>>(const link::ProgressCallback&)>
               job);

    std::shared_ptr<link::HidKeyboardService> service_;
    std::vector<link::ConnectedKeyboard> keyboards_;
    std::optional<QString> chosen_;
    // Lists asked for and not yet arrived: a check for changes meanwhile would only repeat them.
    int pending_ = 0;
    // Last: destroyed first, so that no list arrives at a half-destroyed object.
    KeyboardJobRunner runner_;
};

} // namespace ruzedor::config
