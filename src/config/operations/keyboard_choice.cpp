/*
 * Keeps the list of connected keyboards and the user's choice among them. Listing jobs go to the
 * worker through `submit`, and their results come back to the owner's thread, where `publish`
 * replaces the list and drops a choice whose keyboard has left it. The choice is mirrored into the
 * shared service, so it also steers connections made elsewhere through that service.
 */
#include "config/operations/keyboard_choice.h"

#include "base/log.h"
#include "keyboard_link/device_discovery.h"
#include "keyboard_link/hid_keyboard_service.h"

#include <algorithm>

namespace ruzedor::config {

namespace {

using KeyboardList = std::vector<link::ConnectedKeyboard>;

std::vector<QString> pathsOf(const KeyboardList& keyboards) {
    std::vector<QString> paths;
    for (const link::ConnectedKeyboard& keyboard : keyboards) {
        paths.push_back(keyboard.device.path);
    }
    return paths;
}

} // namespace

KeyboardChoice::KeyboardChoice(std::shared_ptr<link::HidKeyboardService> service, QObject* parent)
    : QObject(parent)
    , service_(std::move(service))
    , runner_(this) {}

KeyboardChoice::~KeyboardChoice() = default;

void KeyboardChoice::refresh() {
    submit([service = service_](const link::ProgressCallback&) -> std::optional<KeyboardList> {
        return link::identifyConnectedKeyboards(*service);
    });
}

void KeyboardChoice::refreshIfChanged() {
    if (pending_ > 0) {
        return;
    }
    // The known paths are copied here because the job runs on the worker and must not read
    // `keyboards_`. The comparison is of whole vectors, so a changed order also leads to a new
    // identification.
    submit([service = service_,
            known = pathsOf(keyboards_)](const link::ProgressCallback&) -> std::optional<KeyboardList> {
        if (link::connectedKeyboardPaths(*service) == known) {
            return std::nullopt;
        }
        return link::identifyConnectedKeyboards(*service);
    });
}

// An empty optional from the job means "unchanged" and publishes nothing, while an empty list
// means that no keyboard is connected and is published.
void KeyboardChoice::submit(std::function<std::optional<KeyboardList>(const link::ProgressCallback&)> job) {
    ++pending_;
    runner_.run<std::optional<KeyboardList>>(
        std::move(job), nullptr, [this](JobOutcome<std::optional<KeyboardList>> outcome) {
            // Both changes of the counter happen on the owner's thread, so it needs no lock. It
            // drops before `publish`, so that a handler of its signals can already ask for a new
            // check.
            --pending_;
            if (auto* list = std::get_if<0>(&outcome)) {
                if (*list) {
                    publish(std::move(**list));
                }
                return;
            }
            try {
                std::rethrow_exception(std::get<1>(outcome));
            } catch (const std::exception& error) {
                const QString text = QString::fromUtf8(error.what());
                logging::warning(QStringLiteral("Listing the keyboards failed: ") + text);
                Q_EMIT listingFailed(text);
            }
        });
}

void KeyboardChoice::publish(KeyboardList keyboards) {
    keyboards_ = std::move(keyboards);
    logging::info(QStringLiteral("Connected keyboards: %1").arg(keyboards_.size()));
    const bool chosenIsGone = chosen_ && std::none_of(keyboards_.begin(), keyboards_.end(),
                                                      [this](const link::ConnectedKeyboard& keyboard) {
                                                          return link::namesDevice(*chosen_, keyboard.device);
                                                      });
    Q_EMIT keyboardsChanged();
    if (chosenIsGone) {
        logging::info(
            QStringLiteral("The chosen keyboard %1 is gone; back to the one-keyboard rule").arg(*chosen_));
        choose(std::nullopt);
    }
}

void KeyboardChoice::choose(std::optional<QString> pathOrSerial) {
    // Choosing the same value again sends no signal.
    if (pathOrSerial == chosen_) {
        return;
    }
    chosen_ = std::move(pathOrSerial);
    // The service learns of the choice before the signal, so handlers that connect at once reach
    // the right keyboard.
    service_->setChosenDevice(chosen_);
    logging::info(QStringLiteral("Keyboard chosen: %1").arg(chosen_.value_or(QStringLiteral("none"))));
    Q_EMIT choiceChanged();
}

std::optional<link::ConnectedKeyboard> KeyboardChoice::inUse() const {
    // A choice that is not in the list gives nothing, even when exactly one other keyboard is
    // connected.
    if (chosen_) {
        const auto found = std::find_if(keyboards_.begin(), keyboards_.end(),
                                        [this](const link::ConnectedKeyboard& keyboard) {
                                            return link::namesDevice(*chosen_, keyboard.device);
                                        });
        return found != keyboards_.end() ? std::optional(*found) : std::nullopt;
    }
    return keyboards_.size() == 1 ? std::optional(keyboards_.front()) : std::nullopt;
}

} // namespace ruzedor::config
