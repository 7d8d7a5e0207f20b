/*
 * Shows which keyboard is in use and, once two or more are listed, a combo box to switch between
 * them. KeyboardChoice holds the state: both of its signals rebuild the view in showKeyboards, and
 * a pick goes back through choose(), keyed by the device path stored as item data.
 */
#include "ui/pages/home/keyboard_chooser.h"

#include "config/operations/keyboard_choice.h"
#include "model/keyboard/online_status_text.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

// "/dev/hidraw3 (RZ-000001)", or the path alone for a keyboard without a serial number.
QString deviceText(const link::HidDevice& device) {
    return device.serialNumber.isEmpty() ? device.path
                                         : QStringLiteral("%1 (%2)").arg(device.path, device.serialNumber);
}

// "ZORADAV_ID 1.2.3 - /dev/hidraw3 (RZ-000001)"; the model is left out when the check failed.
QString entryText(const link::ConnectedKeyboard& keyboard) {
    if (!keyboard.firmware) {
        return deviceText(keyboard.device);
    }
    // The call with several arguments fills the markers in one pass, so a percent sign inside a
    // path or model text is not taken for a marker.
    return QStringLiteral("%1 %2 - %3")
        .arg(keyboard.modelText(), model::formatFirmwareVersion(keyboard.firmware->appVersionLeft),
             deviceText(keyboard.device));
}

} // namespace

KeyboardChooser::KeyboardChooser(config::KeyboardChoice& choice, QWidget* parent)
    : QWidget(parent)
    , choice_(choice) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    inUse_ = new QLabel(this);
    inUse_->setObjectName(QStringLiteral("keyboardInUse"));
    inUse_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(inUse_);
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("keyboardChooser"));
    //% "Keyboard to talk to"
    list_->setAccessibleName(qtTrId("configLoadPage.keyboardChooser.accessibleName"));
    list_->setMaximumWidth(640);
    layout->addWidget(list_);
    connect(&choice_, &config::KeyboardChoice::keyboardsChanged, this, &KeyboardChooser::showKeyboards);
    connect(&choice_, &config::KeyboardChoice::choiceChanged, this, &KeyboardChooser::showKeyboards);
    // activated is sent for the user's action only, not for clear() or setCurrentIndex(), so a
    // rebuild in showKeyboards is not mistaken for a pick.
    connect(list_, &QComboBox::activated, this, &KeyboardChooser::pick);
    showKeyboards();
}

void KeyboardChooser::showKeyboards() {
    const std::vector<link::ConnectedKeyboard>& keyboards = choice_.keyboards();
    const std::optional<link::ConnectedKeyboard> inUse = choice_.inUse();
    //% "Keyboard in use: %1"
    inUse_->setText(inUse ? qtTrId("configLoadPage.keyboardInUse").arg(deviceText(inUse->device))
                          : QString());
    inUse_->setVisible(inUse.has_value());
    list_->clear();
    // The placeholder carries no item data, which is how pick() tells it from a keyboard.
    if (!choice_.chosen()) {
        //% "Several keyboards are connected: choose one"
        list_->addItem(qtTrId("configLoadPage.keyboardChooser.placeholder"));
    }
    for (const link::ConnectedKeyboard& keyboard : keyboards) {
        list_->addItem(entryText(keyboard), keyboard.device.path);
        if (inUse && inUse->device.path == keyboard.device.path) {
            // Taken from count() because the placeholder may shift the entries: with it, the first
            // keyboard is at index 1, not 0.
            list_->setCurrentIndex(list_->count() - 1);
        }
    }
    list_->setVisible(keyboards.size() > 1);
    // With one keyboard in use only the label shows; with none in use and fewer than two listed,
    // the whole widget goes away.
    setVisible(inUse.has_value() || keyboards.size() > 1);
}

void KeyboardChooser::pick(int index) {
    const QString path = list_->itemData(index).toString();
    if (!path.isEmpty()) {
        choice_.choose(path);
    }
}

} // namespace ruzedor::ui
