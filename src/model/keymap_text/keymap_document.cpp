/*
 * Moves the keymap, layer names and sleep settings between a full configuration and a keymap
 * document. Taking a document out fills in every setting; putting one back overlays it on a base,
 * which keeps whatever the document leaves out.
 */
#include "model/keymap_text/keymap_document.h"

namespace ruzedor::model {

KeymapDocument keymapDocumentOf(const RuzedorConfig& config, const LayerNames& layerNames) {
    return KeymapDocument{.keymap = config.keymap,
                          .layerNames = layerNames,
                          .idleTime = config.deviceConfig.idleTime,
                          .sleepTime = config.deviceConfig.sleepTime,
                          .sleepEnabled = config.deviceConfig.sleepEnabled};
}

RuzedorConfig withKeymapDocument(const RuzedorConfig& base, const KeymapDocument& document) {
    Keymap keymap = base.keymap;
    // A layer is replaced as a whole, not merged key by key; layers that only the base has stay.
    for (const auto& [layer, bindings] : document.keymap.layerMap) {
        keymap.layerMap[layer] = bindings;
    }
    for (const auto& [macro, info] : document.keymap.macroMap) {
        keymap.macroMap[macro] = info;
    }
    DeviceConfig device = base.deviceConfig;
    device.idleTime = document.idleTime.value_or(device.idleTime);
    device.sleepTime = document.sleepTime.value_or(device.sleepTime);
    device.sleepEnabled = document.sleepEnabled.value_or(device.sleepEnabled);
    return base.withKeymap(std::move(keymap)).withDeviceConfig(device);
}

// A layer that the document contains without a name loses its old one. Names of layers absent from
// the document's keymap stay.
LayerNames withDocumentNames(const LayerNames& base, const KeymapDocument& document) {
    LayerNames names = base;
    for (const auto& [layer, bindings] : document.keymap.layerMap) {
        if (const auto name = document.layerNames.find(layer); name != document.layerNames.end()) {
            names[layer] = name->second;
        } else {
            names.erase(layer);
        }
    }
    return names;
}

} // namespace ruzedor::model
