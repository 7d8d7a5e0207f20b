#pragma once

#include "model/records/layer_names.h"
#include "model/records/ruzedor_config.h"

#include <cstdint>
#include <optional>
#include <QString>

namespace ruzedor::model {

// What a keymap text holds: the layers and macros it lists, the device settings it names and the
// names it gives layers. The keyboard stores no layer names; they live in the text (and in the
// configuration files the tool saves).
struct KeymapDocument {
    Keymap keymap{};
    LayerNames layerNames{};
    std::optional<std::int64_t> idleTime{};
    std::optional<std::int64_t> sleepTime{};
    std::optional<bool> sleepEnabled{};

    friend bool operator==(const KeymapDocument&, const KeymapDocument&) = default;
};

// The whole keymap and every device setting of a configuration, with the names of its layers.
KeymapDocument keymapDocumentOf(const RuzedorConfig& config, const LayerNames& layerNames = {});

// `base` with what the document lists put in place: its layers and macros replace those of the
// same number, its device settings replace those it names; everything else stays as in `base`.
RuzedorConfig withKeymapDocument(const RuzedorConfig& base, const KeymapDocument& document);
// The names of `base` for the layers the document does not list, and the document's own names for
// those it lists (a listed layer without a name loses the one it had).
LayerNames withDocumentNames(const LayerNames& base, const KeymapDocument& document);

} // namespace ruzedor::model
