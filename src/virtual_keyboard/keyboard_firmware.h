#pragma once

#include "virtual_keyboard/keyboard_state.h"
#include "virtual_keyboard/keymap_store.h"
#include "virtual_keyboard/report_bytes.h"

#include <chrono>
#include <functional>
#include <optional>

namespace ruzedor::vk {

// The keyboard's side of the command protocol: reads each request the way the firmware does and
// builds its answer. Holds the working keymap, the stored keymap and the device settings, and
// emulates the flash that takes a few status polls to finish storing. Not thread-safe; the
// virtual keyboard serialises access.
class KeyboardFirmware {
public:
    // Called with the state to keep whenever something reaches the flash; false when it could not
    // be kept (the keyboard then reports a save error).
    using StorageWriter = std::function<bool(const KeyboardState&)>;

    KeyboardFirmware(const KeyboardState& state, std::chrono::milliseconds now);

    Report answer(const Report& request, std::chrono::milliseconds now);

    // The flash was changed from outside: working and stored keymap, settings and faults become
    // `state`'s, a store in progress is forgotten, and the up time goes on.
    void restore(const KeyboardState& state);

    model::Keymap workingKeymap() const { return working_.toKeymap(); }
    model::Keymap storedKeymap() const { return stored_.toKeymap(); }
    // The state as the flash holds it: stored keymap and device settings.
    KeyboardState storedState() const;

    const Faults& faults() const { return base_.faults; }
    void setFaults(const Faults& faults) { base_.faults = faults; }
    void setBatteryLevels(std::uint8_t left, std::uint8_t right);
    void setStorageWriter(StorageWriter writer) { storageWriter_ = std::move(writer); }

private:
    struct PendingStore {
        KeymapStore keymap;
        int busyAnswersLeft = 0;
    };

    Report keyboardInfo(const Report& request, std::chrono::milliseconds now) const;
    Report settingsStatus();
    Report beginStore(std::uint8_t commandId, const KeymapStore& keymap);
    void finishStore(const KeymapStore& keymap);
    Report getChunk(const Report& request) const;
    Report setChunk(const Report& request);
    Report getMacroConfig(const Report& request) const;
    Report setMacroConfig(const Report& request);
    Report getDeviceConfig() const;
    Report setDeviceConfig(const Report& request);
    Report availableBytes() const;
    bool keep(const KeyboardState& state);

    KeyboardState base_;
    KeymapStore working_;
    KeymapStore stored_;
    std::chrono::milliseconds bootTime_;
    std::optional<PendingStore> pending_;
    std::uint8_t saveError_ = 0;
    StorageWriter storageWriter_;
};

} // namespace ruzedor::vk
