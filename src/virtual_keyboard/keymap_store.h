#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/records/keymap.h"
#include "virtual_keyboard/keyboard_dimensions.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace ruzedor::vk {

// A keymap that does not fit the keyboard's flash (a layer or macro that does not exist, too many
// bindings, a count or time that does not fit its field).
class KeymapShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The keymap as the firmware holds it: fixed slots for every layer position and macro step.
// A macro keeps all its slots; its bindingsCount says how many of them are its steps.
class KeymapStore {
public:
    struct MacroSettings {
        std::uint8_t bindingsCount = 0;
        std::uint16_t defaultTapMs = 30;
        std::uint16_t defaultWaitMs = 15;
    };

    KeymapStore() = default;
    // Layers and macros missing from `keymap` keep empty slots; throws KeymapShapeError.
    explicit KeymapStore(const model::Keymap& keymap);

    // Every layer and macro; a macro's bindings are its first bindingsCount slots.
    model::Keymap toKeymap() const;

    // Chunk access; false (and nothing touched) when the range is outside the flash.
    bool readLayer(int layer, int offset, std::span<model::BehaviorRaw> out) const;
    bool writeLayer(int layer, int offset, std::span<const model::BehaviorRaw> bindings);
    bool readMacro(int macro, int offset, std::span<model::BehaviorRaw> out) const;
    bool writeMacro(int macro, int offset, std::span<const model::BehaviorRaw> bindings);

    bool hasMacro(int macro) const { return macro >= 0 && macro < macroCount; }
    MacroSettings macroSettings(int macro) const;
    // False when the macro does not exist or the count exceeds the slots.
    bool setMacroSettings(int macro, MacroSettings settings);

private:
    using LayerSlots = std::array<model::BehaviorRaw, keymapLength>;
    struct MacroSlots {
        MacroSettings settings;
        std::array<model::BehaviorRaw, macroBindingsMax> bindings{};
    };

    std::array<LayerSlots, layerCount> layers_{};
    std::array<MacroSlots, macroCount> macros_{};
};

} // namespace ruzedor::vk
