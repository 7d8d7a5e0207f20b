#pragma once

#include "config/edits/device_config_edit_state.h"
#include "config/edits/edit_counts.h"
#include "model/records/device_config.h"

#include <cstdint>
#include <QObject>

namespace ruzedor::config {

class LoadedConfig;

// The pending device-settings edits. Rebuilt without edits whenever the loaded device settings
// change. UI thread only.
class DeviceConfigEditor : public QObject {
    Q_OBJECT

public:
    explicit DeviceConfigEditor(const LoadedConfig& loaded, QObject* parent = nullptr);
    ~DeviceConfigEditor() override;

    const DeviceConfigEditState& state() const { return state_; }

    // Times in milliseconds, bounds included; a time out of range throws a
    // model::KeyboardException of kind deviceConfigError and changes nothing.
    void setIdleTime(std::int64_t milliseconds);
    void setSleepTime(std::int64_t milliseconds);
    void setSleepEnabled(bool enabled);
    // Returns what it dropped: the state before.
    DeviceConfigEditState discardDeviceEdits();
    // Puts back the state a discard dropped; false, changing nothing, when the loaded settings are
    // no longer those it was made on.
    bool restoreDiscarded(const DeviceConfigEditState& discarded);

    std::int64_t idleTimeMs() const { return state_.edit.idleTime; }
    std::int64_t sleepTimeMs() const { return state_.edit.sleepTime; }
    bool sleepEnabled() const { return state_.edit.sleepEnabled; }
    bool deviceConfigIsDirty() const { return state_.isDirty(); }
    // What discarding the device edits drops.
    EditCounts deviceEdits() const { return deviceEditCounts(state_); }
    // The edited settings, for upload and save.
    const model::DeviceConfig& editedDeviceConfig() const { return state_.edit; }

Q_SIGNALS:
    // The edited settings changed.
    void editChanged();
    void deviceConfigIsDirtyChanged(bool dirty);

private:
    void rebuild();
    void replaceState(DeviceConfigEditState next);

    const LoadedConfig& loaded_;
    DeviceConfigEditState state_;
};

} // namespace ruzedor::config
