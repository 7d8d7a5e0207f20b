/*
 * Holds the keymap in fixed slots for layers and macros and converts it from and to the model's
 * form. The constructor throws KeymapShapeError for a keymap that does not fit, while the chunk
 * and settings methods return false and change nothing. The constructor fills the slots through
 * those same methods, so both ways in share one set of limits.
 */
#include "virtual_keyboard/keymap_store.h"

#include <algorithm>
#include <limits>
#include <string>

namespace ruzedor::vk {

namespace {

// The sign is tested before the cast, since a negative offset would become a huge unsigned number.
// For 108 slots, offset 105 with 3 records ends exactly at 108 and fits; offset 106 does not.
template <std::size_t size> bool fits(int offset, std::size_t count) {
    return offset >= 0 && static_cast<std::size_t>(offset) + count <= size;
}

[[noreturn]] void shapeError(const std::string& message) {
    throw KeymapShapeError(message);
}

// Guards the narrowing casts. Without it a bindingsCount of 288 would wrap to 32 in a byte and
// pass the slot limit unnoticed.
template <typename Int> Int checkedField(int value, const std::string& what) {
    if (value < 0 || value > static_cast<int>(std::numeric_limits<Int>::max())) {
        shapeError(what + " " + std::to_string(value) + " does not fit the keyboard");
    }
    return static_cast<Int>(value);
}

} // namespace

KeymapStore::KeymapStore(const model::Keymap& keymap) {
    for (const auto& [layer, bindings] : keymap.layerMap) {
        if (layer < 0 || layer >= layerCount) {
            shapeError("layer " + std::to_string(layer) + " does not exist; the keyboard has layers 0 to " +
                       std::to_string(layerCount - 1));
        }
        // A shorter list is accepted and fills the first slots; the others, like layers missing
        // from the map, keep their initial content.
        if (!writeLayer(layer, 0, bindings)) {
            shapeError("layer " + std::to_string(layer) + " has " + std::to_string(bindings.size()) +
                       " bindings; the keyboard holds " + std::to_string(keymapLength));
        }
    }
    for (const auto& [macro, info] : keymap.macroMap) {
        const std::string name = "macro " + std::to_string(macro);
        if (!hasMacro(macro)) {
            shapeError(name + " does not exist; the keyboard has macros 0 to " +
                       std::to_string(macroCount - 1));
        }
        MacroSettings settings;
        settings.bindingsCount =
            checkedField<std::uint8_t>(info.config.bindingsCount, name + " bindingsCount");
        settings.defaultTapMs = checkedField<std::uint16_t>(info.config.defaultTapMs, name + " defaultTapMs");
        settings.defaultWaitMs =
            checkedField<std::uint16_t>(info.config.defaultWaitMs, name + " defaultWaitMs");
        if (!setMacroSettings(macro, settings)) {
            shapeError(name + " bindingsCount " + std::to_string(settings.bindingsCount) + " exceeds the " +
                       std::to_string(macroBindingsMax) + " slots of a macro");
        }
        if (!writeMacro(macro, 0, info.bindings)) {
            shapeError(name + " has " + std::to_string(info.bindings.size()) + " bindings; a macro holds " +
                       std::to_string(macroBindingsMax));
        }
    }
}

// The result contains every layer and macro, even those absent from the keymap the store was built
// from.
model::Keymap KeymapStore::toKeymap() const {
    model::Keymap keymap;
    for (int layer = 0; layer < layerCount; ++layer) {
        const LayerSlots& slots = layers_[static_cast<std::size_t>(layer)];
        keymap.layerMap[layer] = std::vector<model::BehaviorRaw>(slots.begin(), slots.end());
    }
    for (int macro = 0; macro < macroCount; ++macro) {
        const MacroSlots& slots = macros_[static_cast<std::size_t>(macro)];
        model::MacroInfo info;
        info.config = {slots.settings.bindingsCount, slots.settings.defaultTapMs,
                       slots.settings.defaultWaitMs};
        // Slots past bindingsCount stay in the store and can still be read with readMacro, but do
        // not appear here. The end of the range is valid because setMacroSettings admits no count
        // above macroBindingsMax.
        info.bindings.assign(slots.bindings.begin(), slots.bindings.begin() + slots.settings.bindingsCount);
        keymap.macroMap[macro] = std::move(info);
    }
    return keymap;
}

// The size of `out` is the number of records wanted; `out` is left untouched on false.
bool KeymapStore::readLayer(int layer, int offset, std::span<model::BehaviorRaw> out) const {
    if (layer < 0 || layer >= layerCount || !fits<keymapLength>(offset, out.size())) {
        return false;
    }
    const LayerSlots& slots = layers_[static_cast<std::size_t>(layer)];
    std::copy_n(slots.begin() + offset, out.size(), out.begin());
    return true;
}

bool KeymapStore::writeLayer(int layer, int offset, std::span<const model::BehaviorRaw> bindings) {
    if (layer < 0 || layer >= layerCount || !fits<keymapLength>(offset, bindings.size())) {
        return false;
    }
    std::copy(bindings.begin(), bindings.end(), layers_[static_cast<std::size_t>(layer)].begin() + offset);
    return true;
}

bool KeymapStore::readMacro(int macro, int offset, std::span<model::BehaviorRaw> out) const {
    if (!hasMacro(macro) || !fits<macroBindingsMax>(offset, out.size())) {
        return false;
    }
    const auto& slots = macros_[static_cast<std::size_t>(macro)].bindings;
    std::copy_n(slots.begin() + offset, out.size(), out.begin());
    return true;
}

// Checks against all slots of the macro and not against its bindingsCount, so bindings and count
// can be sent in either order.
bool KeymapStore::writeMacro(int macro, int offset, std::span<const model::BehaviorRaw> bindings) {
    if (!hasMacro(macro) || !fits<macroBindingsMax>(offset, bindings.size())) {
        return false;
    }
    auto& slots = macros_[static_cast<std::size_t>(macro)].bindings;
    std::copy(bindings.begin(), bindings.end(), slots.begin() + offset);
    return true;
}

// A missing macro gives default settings, which look like those of a real one, so callers that
// must tell them apart ask hasMacro first.
KeymapStore::MacroSettings KeymapStore::macroSettings(int macro) const {
    return hasMacro(macro) ? macros_[static_cast<std::size_t>(macro)].settings : MacroSettings{};
}

// Lowering the count does not clear any slots; raising it again brings the old bindings back into
// toKeymap.
bool KeymapStore::setMacroSettings(int macro, MacroSettings settings) {
    if (!hasMacro(macro) || settings.bindingsCount > macroBindingsMax) {
        return false;
    }
    macros_[static_cast<std::size_t>(macro)].settings = settings;
    return true;
}

} // namespace ruzedor::vk
