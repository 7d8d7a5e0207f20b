/*
 * Provides the state a new virtual keyboard starts with. The dimensions it reports come from the
 * same constants that size the keymap storage.
 */
#include "virtual_keyboard/keyboard_state.h"

#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/keyboard_dimensions.h"

namespace ruzedor::vk {

namespace {

// Product code of the supported model and firmware 1.3.0 on both units.
constexpr int productCode = 1;
// One byte for each part of the version: 01, 03, 00.
constexpr std::uint32_t firmwareVersion = 0x00010300;

} // namespace

model::FirmwareInfo factoryFirmware() {
    return model::FirmwareInfo{productCode, firmwareVersion, firmwareVersion};
}

model::KeymapSpecInfo factorySpec() {
    model::KeymapSpecInfo spec;
    spec.matrixCols = matrixCols;
    spec.matrixRows = matrixRows;
    spec.keymapLength = keymapLength;
    spec.layerCount = layerCount;
    spec.macroCount = macroCount;
    spec.comboCount = 0;
    spec.macroBindingsMax = macroBindingsMax;
    spec.comboBindingsMax = 0;
    spec.bleProfileCount = bleProfileCount;
    return spec;
}

// Fields not set here keep their initial values, such as protocol version 1 and battery levels 90
// and 85.
KeyboardState factoryState() {
    KeyboardState state;
    state.firmware = factoryFirmware();
    state.spec = factorySpec();
    state.keymap = factoryKeymap();
    return state;
}

} // namespace ruzedor::vk
