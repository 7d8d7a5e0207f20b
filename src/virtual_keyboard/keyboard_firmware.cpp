/*
 * Answers command reports from keyboard state held in memory. Reads and edits of layers and macros
 * work on working_; a save or delete command starts a store, and settings status polls count it
 * down until its keymap becomes stored_ and goes to the storage writer. base_ carries everything
 * besides the keymaps, including the faults that bend the answers. An answer starts with the
 * command id of its request, or with the refused id when the request cannot be served.
 */
#include "virtual_keyboard/keyboard_firmware.h"

#include "virtual_keyboard/command_set.h"
#include "virtual_keyboard/factory_keymap.h"

#include <algorithm>
#include <array>

namespace ruzedor::vk {

namespace {

// Flash set aside for settings; every stored binding other than the undefined one takes a record.
constexpr std::int64_t settingsCapacityBytes = 32768;

// Reported for the right unit, with the battery value below, while the rightUnitAbsent fault is
// on.
constexpr std::uint32_t unitAbsentVersion = 0xFFFFFFFFu;
constexpr std::uint8_t unitAbsentBattery = 255;

Report reply(std::uint8_t commandId) {
    Report report{};
    report[0] = commandId;
    return report;
}

Report refusal() {
    return reply(command::refused);
}

// Keeps the low 8 bits only, so 108 stays 108 but 300 would go out as 44.
std::uint8_t byteOf(int value) {
    return static_cast<std::uint8_t>(value);
}

// getChunk and setChunk are reached by two layer and two macro commands, so false means a macro
// there.
bool isLayerCommand(std::uint8_t commandId) {
    return commandId == command::getLayer || commandId == command::setLayer;
}

} // namespace

// The boot time is set back by the up time in the state, so that the counter continues from it.
// With an up time of 5000 ms and now at 12000 ms, boot lies at 7000 ms, and a status request at
// 13000 ms reports 6000.
KeyboardFirmware::KeyboardFirmware(const KeyboardState& state, std::chrono::milliseconds now)
    : base_(state)
    , working_(state.keymap)
    , stored_(state.keymap)
    , bootTime_(now - std::chrono::milliseconds(state.status.upTimeMillseconds)) {}

Report KeyboardFirmware::answer(const Report& request, std::chrono::milliseconds now) {
    switch (request[0]) {
    case command::getProtocolVersion: {
        Report report = reply(command::getProtocolVersion);
        writeU16(report, 1, base_.protocolVersion);
        return report;
    }
    case command::getKeyboardInfo:
        return keyboardInfo(request, now);
    case command::getKeymapSettingsStatus:
        return settingsStatus();
    case command::keymapSettingsSave:
        return beginStore(command::keymapSettingsSave, working_);
    case command::keymapSettingsDelete:
        // The working keymap is back to factory bindings at once, while stored_ follows only when
        // the store finishes.
        working_ = KeymapStore(factoryKeymap());
        return beginStore(command::keymapSettingsDelete, working_);
    case command::getLayer:
    case command::getMacro:
        return getChunk(request);
    case command::setLayer:
    case command::setMacro:
        return setChunk(request);
    case command::getMacroConfig:
        return getMacroConfig(request);
    case command::setMacroConfig:
        return setMacroConfig(request);
    case command::getDeviceConfig:
        return getDeviceConfig();
    case command::setDeviceConfig:
        return setDeviceConfig(request);
    case command::getSettingsStatus:
        return availableBytes();
    default:
        return refusal();
    }
}

// bootTime_ is left alone, so the up time inside `state` does not affect the reported counter.
void KeyboardFirmware::restore(const KeyboardState& state) {
    base_ = state;
    working_ = KeymapStore(state.keymap);
    stored_ = KeymapStore(state.keymap);
    pending_.reset();
    saveError_ = 0;
}

KeyboardState KeyboardFirmware::storedState() const {
    KeyboardState state = base_;
    // base_.keymap is not updated by stores, so the current stored keymap has to replace it in the
    // copy.
    state.keymap = stored_.toKeymap();
    return state;
}

// Does not call the storage writer; the new levels reach it with the next state that is kept.
void KeyboardFirmware::setBatteryLevels(std::uint8_t left, std::uint8_t right) {
    base_.status.batteryLevelLeft = left;
    base_.status.batteryLevelRight = right;
}

Report KeyboardFirmware::keyboardInfo(const Report& request, std::chrono::milliseconds now) const {
    const bool rightAbsent = base_.faults.rightUnitAbsent;
    Report report = reply(command::getKeyboardInfo);
    report[1] = request[1];
    switch (request[1]) {
    case infoKind::firmware:
        report[2] = byteOf(base_.firmware.productCode);
        writeU32(report, 3, base_.firmware.appVersionLeft);
        writeU32(report, 7, rightAbsent ? unitAbsentVersion : base_.firmware.appVersionRight);
        return report;
    case infoKind::keymapSpec: {
        const model::KeymapSpecInfo& spec = base_.spec;
        // Rows before columns on the wire.
        const std::array<int, 9> fields{spec.matrixRows,       spec.matrixCols,       spec.keymapLength,
                                        spec.layerCount,       spec.macroCount,       spec.comboCount,
                                        spec.macroBindingsMax, spec.comboBindingsMax, spec.bleProfileCount};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The nine values fill bytes 2 to 10, one byte each.
            report[2 + i] = byteOf(fields[i]);
        }
        return report;
    }
    case infoKind::status: {
        // The up-time counter wraps like the firmware's 32-bit millisecond counter.
        const auto upTime = static_cast<std::uint32_t>((now - bootTime_).count());
        // The cast keeps the count modulo 2^32, so the counter restarts from 0 after about 49.7
        // days.
        writeU32(report, 2, upTime);
        report[6] = base_.status.batteryLevelLeft;
        report[7] = rightAbsent ? unitAbsentBattery : base_.status.batteryLevelRight;
        return report;
    }
    default:
        return refusal();
    }
}

// Each poll moves a pending store one step. With storageBusyAnswers 2, the first two polls answer
// busy (byte 1 is 1) and the third finishes the store and answers 0. Without polls a pending store
// never completes.
Report KeyboardFirmware::settingsStatus() {
    Report report = reply(command::getKeymapSettingsStatus);
    if (pending_) {
        const bool forever = base_.faults.storageBusyAnswers == Faults::storageBusyForever;
        if (forever || pending_->busyAnswersLeft > 0) {
            if (!forever) {
                --pending_->busyAnswersLeft;
            }
            report[1] = 1;
        } else {
            // The argument refers into pending_, so the reset has to come after this call.
            finishStore(pending_->keymap);
            pending_.reset();
        }
    }
    // Read after finishStore, so the poll that ends a store already carries its result. The value
    // stays until the next store begins or the state is restored.
    report[2] = saveError_;
    return report;
}

// Acknowledges the command before the outcome is known; the client learns that from
// settingsStatus. A save that arrives during another one replaces it and starts the busy count
// again.
Report KeyboardFirmware::beginStore(std::uint8_t commandId, const KeymapStore& keymap) {
    saveError_ = 0;
    const int busyAnswers = base_.faults.storageBusyAnswers;
    if (busyAnswers == 0) {
        // Drops an older snapshot, which a later poll would otherwise store over this newer
        // keymap.
        pending_.reset();
        finishStore(keymap);
    } else {
        // A snapshot: edits that arrive while the flash is busy are not part of this store.
        pending_ = PendingStore{keymap, busyAnswers};
    }
    return reply(commandId);
}

void KeyboardFirmware::finishStore(const KeymapStore& keymap) {
    // The simulated failure leaves stored_ as it was and does not reach the storage writer.
    if (base_.faults.saveError) {
        saveError_ = 1;
        return;
    }
    // Must precede keep, because storedState builds its keymap from stored_.
    stored_ = keymap;
    if (!keep(storedState())) {
        saveError_ = 1;
    }
}

Report KeyboardFirmware::getChunk(const Report& request) const {
    const std::size_t count = request[3];
    // Bounds the span over the fixed array below; a count of zero is refused too.
    if (count == 0 || count > maxChunkRecords) {
        return refusal();
    }
    std::array<model::BehaviorRaw, maxChunkRecords> records{};
    const std::span<model::BehaviorRaw> out(records.data(), count);
    const bool read = isLayerCommand(request[0]) ? working_.readLayer(request[1], request[2], out)
                                                 : working_.readMacro(request[1], request[2], out);
    if (!read) {
        return refusal();
    }
    Report report = reply(request[0]);
    // Echoes the layer or macro, the offset and the count, so the client can match the answer to
    // its request.
    std::copy_n(request.begin() + 1, 3, report.begin() + 1);
    for (std::size_t i = 0; i < count; ++i) {
        writeBindingRecord(report, i, records[i]);
    }
    return report;
}

// Changes the working keymap only. The store checks the whole range before it copies, so a refused
// chunk leaves no partial edit.
Report KeyboardFirmware::setChunk(const Report& request) {
    const std::size_t count = request[3];
    if (count == 0 || count > maxChunkRecords) {
        return refusal();
    }
    std::array<model::BehaviorRaw, maxChunkRecords> records{};
    for (std::size_t i = 0; i < count; ++i) {
        records[i] = readBindingRecord(request, i);
    }
    const std::span<const model::BehaviorRaw> in(records.data(), count);
    const bool written = isLayerCommand(request[0]) ? working_.writeLayer(request[1], request[2], in)
                                                    : working_.writeMacro(request[1], request[2], in);
    return written ? reply(request[0]) : refusal();
}

Report KeyboardFirmware::getMacroConfig(const Report& request) const {
    const int macro = request[1];
    // macroSettings gives default values for a macro that does not exist, so the refusal has to be
    // decided here.
    if (!working_.hasMacro(macro)) {
        return refusal();
    }
    const KeymapStore::MacroSettings settings = working_.macroSettings(macro);
    Report report = reply(command::getMacroConfig);
    report[1] = request[1];
    report[2] = settings.bindingsCount;
    writeU16(report, 3, settings.defaultTapMs);
    writeU16(report, 5, settings.defaultWaitMs);
    return report;
}

Report KeyboardFirmware::setMacroConfig(const Report& request) {
    // Takes the fields from the same byte positions in which getMacroConfig sends them.
    const KeymapStore::MacroSettings settings{request[2], readU16(request, 3), readU16(request, 5)};
    return working_.setMacroSettings(request[1], settings) ? reply(command::setMacroConfig) : refusal();
}

Report KeyboardFirmware::getDeviceConfig() const {
    Report report = reply(command::getDeviceConfig);
    writeU32(report, 2, static_cast<std::uint32_t>(base_.deviceConfig.idleTime));
    writeU32(report, 6, static_cast<std::uint32_t>(base_.deviceConfig.sleepTime));
    report[10] = base_.deviceConfig.sleepEnabled ? 1 : 0;
    return report;
}

Report KeyboardFirmware::setDeviceConfig(const Report& request) {
    // Device settings live outside the keymap flash area and are kept at once.
    base_.deviceConfig = model::DeviceConfig{readU32(request, 2), readU32(request, 6), request[10] != 0};
    keep(storedState());
    return reply(command::setDeviceConfig);
}

// Counts the stored keymap, so edits change the figure only once they are saved. Of each macro
// only the first bindingsCount bindings are counted, because toKeymap leaves out the rest.
Report KeyboardFirmware::availableBytes() const {
    const auto recordsOf = [](const std::vector<model::BehaviorRaw>& bindings) {
        return std::count_if(bindings.begin(), bindings.end(), [](const model::BehaviorRaw& raw) {
            return raw != model::undefinedBehaviorRaw;
        });
    };
    std::int64_t records = 0;
    const model::Keymap keymap = stored_.toKeymap();
    for (const auto& [layer, bindings] : keymap.layerMap) {
        records += recordsOf(bindings);
    }
    for (const auto& [macro, info] : keymap.macroMap) {
        records += recordsOf(info.bindings);
    }
    const std::int64_t available =
        settingsCapacityBytes - records * static_cast<std::int64_t>(bindingRecordSize);
    Report report = reply(command::getSettingsStatus);
    writeU32(report, 1, static_cast<std::uint32_t>(available));
    return report;
}

// Without a storage writer the state lives in memory only, and that counts as success.
bool KeyboardFirmware::keep(const KeyboardState& state) {
    return !storageWriter_ || storageWriter_(state);
}

} // namespace ruzedor::vk
