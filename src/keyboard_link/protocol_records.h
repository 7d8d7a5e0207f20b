#pragma once

#include "model/behavior/behavior_raw.h"

#include <cstdint>
#include <QString>
#include <vector>

namespace ruzedor::link {

// The protocol version the firmware speaks; -1 when it gave no usable answer.
struct Protocol {
    int version = -1;

    friend bool operator==(const Protocol&, const Protocol&) = default;
    // "Protocol(version: 1)"
    QString toString() const;
};

// Up time and battery levels of both units; 255 is "no reading".
struct KeyboardStatusInfo {
    static constexpr int noBatteryLevel = 255;

    std::uint32_t upTimeMillseconds = 0;
    int batteryLevelLeft = noBatteryLevel;
    int batteryLevelRight = noBatteryLevel;

    friend bool operator==(const KeyboardStatusInfo&, const KeyboardStatusInfo&) = default;
    // "KeyboardStatusInfo(upTimeMillseconds: 1000, batteryLevelLeft: 90, batteryLevelRight: 80)"
    QString toString() const;
};

// Whether the keyboard is still storing its keymap, and whether storing or loading failed.
struct KeymapSettingsStatus {
    int busy = 0;
    int saveError = 0;
    int loadError = 0;

    friend bool operator==(const KeymapSettingsStatus&, const KeymapSettingsStatus&) = default;
    // "KeymapSettingsStatus(busy: 0, saveError: 0, loadError: 0)"
    QString toString() const;
};

// Free space of the keyboard's settings storage; -1 when unknown.
struct SettingsStatus {
    std::int64_t availableByte = -1;

    friend bool operator==(const SettingsStatus&, const SettingsStatus&) = default;
    // "SettingsStatus(availableByte: 1024)"
    QString toString() const;
};

// Up to six bindings moved by one getLayer/setLayer/getMacro/setMacro command.
struct BehaviorPacket {
    static constexpr int maxRecords = 6;

    std::vector<model::BehaviorRaw> raws;

    friend bool operator==(const BehaviorPacket&, const BehaviorPacket&) = default;
    // "BehaviorPacket(raws: [BehaviorRaw(...), ...])"
    QString toString() const;
};

} // namespace ruzedor::link
