#pragma once

#include "ui/widgets/page_scaffold.h"

class QLabel;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

class DeviceConfigCommandBar;
class Expander;
class NumberBox;
class ToggleSwitch;

// The keyboard's power settings: idle time, sleep on/off and sleep time, and the always-on
// automatic sleep on host shutdown. Every change goes to the device config editor at once; the
// boxes work in whole seconds and keep values inside the allowed ranges.
class DeviceConfigPage : public PageScaffold {
    Q_OBJECT
public:
    explicit DeviceConfigPage(config::AppState& state, QWidget* parent = nullptr);

private:
    void buildIdleSection();
    void buildSleepSection();
    void buildAutoSleepCard();
    void refresh();

    config::AppState& state_;
    DeviceConfigCommandBar* commandBar_ = nullptr;
    NumberBox* idle_ = nullptr;
    NumberBox* sleep_ = nullptr;
    ToggleSwitch* sleepSwitch_ = nullptr;
    QLabel* sleepState_ = nullptr;
    Expander* sleepExpander_ = nullptr;
};

} // namespace ruzedor::ui
