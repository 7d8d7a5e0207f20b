#pragma once

#include "app/logging/log.h"
#include "model/keymap.h"

#include <QString>

namespace ruzedor::model::testing_support {

inline const BehaviorRaw keyA{6, 0, 0x070004, 0};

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
