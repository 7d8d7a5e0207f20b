#pragma once

#include "base/log.h"
#include "model/behavior/behavior_codec.h"
#include "model/behavior/behavior_labels.h"
#include "model/records/keymap.h"

#include <QString>

namespace ruzedor::model::testing_support {

inline const BehaviorRaw keyA{6, 0, 0x070004, 0};
// Bindings that break a placement rule: a macro-only kind, a kind the model lacks, a layer kind
// (not allowed in macros), a layer out of range, and an id that names no kind.
inline const BehaviorRaw macroTap{24, 0, 0, 0};
inline const BehaviorRaw backlight{1, 0, 0, 0};
inline const BehaviorRaw momentaryLayer1{12, 0, 1, 0};
inline const BehaviorRaw momentaryLayer9{12, 0, 9, 0};
inline const BehaviorRaw unknownKind{200, 3, 7, 7};

// The behavior text of a binding as the verification messages show it.
inline std::string label(const BehaviorRaw& raw) {
    return shortLabel(behaviorFromRaw(raw)).toStdString();
}

// A keymap of the built-in model that passes strict verification: every key and every macro step
// is the letter A.
inline Keymap validKeymap() {
    Keymap keymap;
    for (int layer = 0; layer < 8; ++layer) {
        keymap.layerMap[layer] = std::vector<BehaviorRaw>(108, keyA);
    }
    for (int macro = 0; macro < 8; ++macro) {
        keymap.macroMap[macro] = MacroInfo{MacroConfig{1, 30, 15}, {keyA}};
    }
    return keymap;
}

// The messages of the captured records of one level, in order.
inline std::vector<std::string> messagesAt(const logging::ScopedLogCapture& capture, logging::Level level) {
    std::vector<std::string> messages;
    for (const logging::LogRecord& record : capture.records()) {
        if (record.level == level) {
            messages.push_back(record.message.toStdString());
        }
    }
    return messages;
}

inline bool hasRecord(const logging::ScopedLogCapture& capture, logging::Level level,
                      const QString& message) {
    for (const logging::LogRecord& record : capture.records()) {
        if (record.level == level && record.message == message) {
            return true;
        }
    }
    return false;
}

} // namespace ruzedor::model::testing_support
