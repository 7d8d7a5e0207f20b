/*
 * Keeps the loaded and the edited device settings as one pair and passes each change to
 * replaceState, which stores the new pair and then signals what differs. The time setters check
 * the range first, so a throw leaves the pair as it was. A change of the loaded settings sets both
 * halves anew through rebuild. A discard hands the old pair to the caller, who can give it back to
 * restoreDiscarded while the base is still equal.
 */
#include "config/edits/device_config_editor.h"

#include "base/log.h"
#include "config/lifetime_log.h"
#include "config/operations/loaded_config.h"
#include "model/keyboard/keyboard_error.h"
#include "model/records/settings_value.h"

namespace ruzedor::config {

namespace {

// Throws the verification error of a time outside its range.
void checkRange(const model::SettingsValue& range, const QString& name, std::int64_t value) {
    if (value < range.min)
        throw model::KeyboardException(
            model::KeyboardErrorType::deviceConfigError,
            QStringLiteral("%1(%2) is less than %3").arg(name).arg(value).arg(range.min));
    if (value > range.max)
        throw model::KeyboardException(
            model::KeyboardErrorType::deviceConfigError,
            QStringLiteral("%1(%2) is greater than %3").arg(name).arg(value).arg(range.max));
}

} // namespace

// The reference to the loaded configuration is kept and read again in rebuild, so that object has
// to outlive the editor. Both halves start equal, which makes a new editor clean.
DeviceConfigEditor::DeviceConfigEditor(const LoadedConfig& loaded, QObject* parent)
    : QObject(parent)
    , loaded_(loaded)
    , state_{loaded.deviceConfig(), loaded.deviceConfig()} {
    logStateHolderBuilt(QStringLiteral("deviceConfigEditor"), this);
    connect(&loaded_, &LoadedConfig::deviceConfigChanged, this, &DeviceConfigEditor::rebuild);
}

DeviceConfigEditor::~DeviceConfigEditor() {
    logStateHolderDisposed(QStringLiteral("deviceConfigEditor"), this);
}

void DeviceConfigEditor::setIdleTime(std::int64_t milliseconds) {
    checkRange(model::idleTimeSettings(), QStringLiteral("idle time"), milliseconds);
    logging::info(QStringLiteral("Set idle time to %1 msec").arg(milliseconds));
    replaceState({state_.base, state_.edit.withIdleTime(milliseconds)});
}

void DeviceConfigEditor::setSleepTime(std::int64_t milliseconds) {
    checkRange(model::sleepTimeSettings(), QStringLiteral("sleep time"), milliseconds);
    logging::info(QStringLiteral("Set sleep time to %1 msec").arg(milliseconds));
    replaceState({state_.base, state_.edit.withSleepTime(milliseconds)});
}

void DeviceConfigEditor::setSleepEnabled(bool enabled) {
    replaceState({state_.base, state_.edit.withSleepEnabled(enabled)});
}

DeviceConfigEditState DeviceConfigEditor::discardDeviceEdits() {
    // Copied before replaceState overwrites state_, because the caller needs the pair with its
    // edits.
    DeviceConfigEditState discarded = state_;
    replaceState({state_.base, state_.base});
    return discarded;
}

bool DeviceConfigEditor::restoreDiscarded(const DeviceConfigEditState& discarded) {
    if (discarded.base != state_.base)
        return false;
    logging::info(QStringLiteral("Restore discarded device settings: ") + discarded.edit.toString());
    replaceState(discarded);
    return true;
}

void DeviceConfigEditor::rebuild() {
    replaceState({loaded_.deviceConfig(), loaded_.deviceConfig()});
}

void DeviceConfigEditor::replaceState(DeviceConfigEditState next) {
    // The new pair is in place before either signal goes out, so a slot that reads the editor sees
    // the new values.
    const DeviceConfigEditState previous = state_;
    state_ = std::move(next);
    if (previous.edit != state_.edit)
        Q_EMIT editChanged();
    // The two signals are independent. If the edit is 20 and the loaded value goes from 10 to 20,
    // the edit stays the same and only this signal fires, with false.
    if (previous.isDirty() != state_.isDirty())
        Q_EMIT deviceConfigIsDirtyChanged(state_.isDirty());
}

} // namespace ruzedor::config
