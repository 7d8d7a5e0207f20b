#include "ui/pages/device/device_config_page.h"

#include "base/log.h"
#include "config/app_state.h"
#include "config/edits/device_config_editor.h"
#include "model/keyboard/keyboard_error.h"
#include "ui/pages/device/device_config_command_bar.h"
#include "ui/widgets/expander.h"
#include "ui/widgets/number_box.h"
#include "ui/widgets/responsive_layout.h"
#include "ui/widgets/settings_row.h"
#include "ui/widgets/toggle_switch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

constexpr NumberBox::Range idleSeconds{5, 60, 1};
constexpr NumberBox::Range sleepSeconds{300, 7200, 10};

int toSeconds(std::int64_t milliseconds) {
    return static_cast<int>(milliseconds / 1000);
}

// A labelled number box row inside an expander body.
QWidget* labelledBox(const QString& label, NumberBox* box, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    auto* text = new QLabel(label, row);
    text->setBuddy(box->textBox());
    layout->addWidget(text);
    layout->addStretch(1);
    box->setParent(row);
    box->setAccessibleLabel(label);
    layout->addWidget(box, 2);
    new ResponsiveLayout(row, layout);
    return row;
}

// Applies an edit; the boxes keep values in range, so a refusal here is a programming error to log.
template <typename Edit> void applyEdit(Edit edit) {
    try {
        edit();
    } catch (const model::KeyboardException& error) {
        logging::error(QStringLiteral("device setting refused"), error.toString());
    }
}

} // namespace

DeviceConfigPage::DeviceConfigPage(config::AppState& state, QWidget* parent)
    //% "DEVICE CONFIG"
    : PageScaffold(qtTrId("deviceConfigPage.title"), parent)
    , state_(state) {
    commandBar_ = new DeviceConfigCommandBar(state_, this);
    commandBar_->setObjectName(QStringLiteral("deviceConfigCommandBar"));
    setHeaderTrailing(commandBar_);
    // A narrow window shows the commands as icons only (their names stay in the tooltips).
    connect(this, &PageScaffold::narrowChanged, commandBar_, [this](bool narrow) {
        commandBar_->setToolButtonStyle(narrow ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    });
    //% "Battery"
    auto* heading = new QLabel(qtTrId("settingsSectionBattery.title"), this);
    heading->setProperty("role", QStringLiteral("subtitle"));
    bodyLayout()->addWidget(heading);
    buildIdleSection();
    buildSleepSection();
    buildAutoSleepCard();
    bodyLayout()->addStretch(1);
    connect(&state_.deviceConfigEditor(), &config::DeviceConfigEditor::editChanged, this,
            &DeviceConfigPage::refresh);
    refresh();
    sleepExpander_->setExpanded(state_.deviceConfigEditor().sleepEnabled());
}

void DeviceConfigPage::buildIdleSection() {
    //% "The feature that the keyboard enters the idle state after a certain period of inactivity.\nIn the "
    //% "idle state, the LED brightness is reduced to save battery power."
    const QString idleDescription = qtTrId("settingsIdle.description");
    //% "Idle"
    auto* expander = new Expander(qtTrId("settingsIdle.title"), idleDescription, this);
    idle_ = new NumberBox(idleSeconds, true);
    idle_->setObjectName(QStringLiteral("idleBox"));
    //% "Idle time (seconds)"
    expander->bodyLayout()->addWidget(labelledBox(qtTrId("settingsIdle.label"), idle_, expander));
    bodyLayout()->addWidget(expander);
    connect(idle_, &NumberBox::valueChanged, this, [this](int seconds) {
        applyEdit([&] { state_.deviceConfigEditor().setIdleTime(std::int64_t{seconds} * 1000); });
    });
}

void DeviceConfigPage::buildSleepSection() {
    //% "The feature that the keyboard enters the sleep state after a certain period of inactivity.\nYou "
    //% "can wake up from the sleep state by pressing a key."
    const QString sleepDescription = qtTrId("settingsSleep.description");
    //% "Sleep"
    sleepExpander_ = new Expander(qtTrId("settingsSleep.title"), sleepDescription, this);
    sleepExpander_->setObjectName(QStringLiteral("sleepExpander"));
    sleepState_ = new QLabel(sleepExpander_);
    sleepSwitch_ = new ToggleSwitch(sleepExpander_);
    sleepSwitch_->setObjectName(QStringLiteral("sleepSwitch"));
    sleepSwitch_->setAccessibleName(qtTrId("settingsSleep.title"));
    sleepExpander_->addHeaderControl(sleepState_);
    sleepExpander_->addHeaderControl(sleepSwitch_);
    sleep_ = new NumberBox(sleepSeconds, true);
    sleep_->setObjectName(QStringLiteral("sleepBox"));
    //% "Sleep time (seconds)"
    sleepExpander_->bodyLayout()->addWidget(
        labelledBox(qtTrId("settingsSleep.label"), sleep_, sleepExpander_));
    bodyLayout()->addWidget(sleepExpander_);
    connect(sleepSwitch_, &ToggleSwitch::toggled, this,
            [this](bool on) { applyEdit([&] { state_.deviceConfigEditor().setSleepEnabled(on); }); });
    connect(sleep_, &NumberBox::valueChanged, this, [this](int seconds) {
        applyEdit([&] { state_.deviceConfigEditor().setSleepTime(std::int64_t{seconds} * 1000); });
    });
}

void DeviceConfigPage::buildAutoSleepCard() {
    //% "The feature that automatically sleeps according to the host shutdown.\nAfter a certain period of "
    //% "time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth "
    //% "connection is disconnected, the keyboard will automatically sleep.\nThis feature will be forcibly "
    //% "turned on regardless of the above sleep function after firmware version v1.2.3."
    const QString autoSleepDescription = qtTrId("settingsAutoSleep.description");
    //% "Auto sleep on host shutdown"
    auto* card = new SettingsRow(qtTrId("settingsAutoSleep.title"), autoSleepDescription, this);
    //% "On"
    card->addControl(new QLabel(qtTrId("common.widget.on"), card));
    auto* alwaysOn = new ToggleSwitch(card);
    alwaysOn->setChecked(true);
    alwaysOn->setEnabled(false);
    alwaysOn->setAccessibleName(qtTrId("settingsAutoSleep.title"));
    card->addControl(alwaysOn);
    bodyLayout()->addWidget(card);
}

void DeviceConfigPage::refresh() {
    const config::DeviceConfigEditor& editor = state_.deviceConfigEditor();
    idle_->setValue(toSeconds(editor.idleTimeMs()));
    sleep_->setValue(toSeconds(editor.sleepTimeMs()));
    const bool on = editor.sleepEnabled();
    {
        const QSignalBlocker blocker(sleepSwitch_);
        sleepSwitch_->setChecked(on);
    }
    //% "Off"
    const QString off = qtTrId("common.widget.off");
    sleepState_->setText(on ? qtTrId("common.widget.on") : off);
    sleep_->setEnabled(on);
}

} // namespace ruzedor::ui
