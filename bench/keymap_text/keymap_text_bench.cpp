// Times the keymap text of a whole keymap: writing it (export) and parsing it (apply, diff), for the
// factory keymap and for a keymap with every layer and every macro step used by key-carrying
// bindings. The goal is 5 ms at most for each.
#include "keyboard_link/keyboard_config_io.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keymap_text/keymap_text_parser.h"
#include "model/keymap_text/keymap_text_writer.h"
#include "support/median_timing.h"
#include "virtual_keyboard/factory_keymap.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace ruzedor::bench {
namespace {

// Every layer and macro slot filled, with mod-taps and modified keys, the longest bindings there are.
model::KeymapDocument fullDocument(const model::KeyboardModel& keyboard) {
    const model::KeyboardSpec& spec = keyboard.features.keyboardSpec;
    model::KeymapDocument document;
    for (int layer = 0; layer < spec.layerCount; ++layer) {
        std::vector<model::BehaviorRaw> bindings(static_cast<std::size_t>(spec.keymapLength));
        for (std::size_t i = 0; i < bindings.size(); ++i)
            bindings[i] = {11, 0, 0x030700E1u, 0x05070004u + static_cast<std::uint32_t>(i % 26)};
        document.keymap.layerMap[layer] = std::move(bindings);
    }
    for (int macro = 0; macro < spec.macroCount; ++macro) {
        std::vector<model::BehaviorRaw> steps(static_cast<std::size_t>(spec.macroBindingsMax),
                                              model::BehaviorRaw{6, 0, 0x0C00E9u, 0});
        document.keymap.macroMap[macro] = model::MacroInfo{}.withBindings(std::move(steps));
    }
    document.idleTime = 10000;
    document.sleepTime = 600000;
    document.sleepEnabled = true;
    return document;
}

void printFigures(const char* name, const model::KeymapDocument& document,
                  const model::KeyboardModel& keyboard) {
    QString text;
    const Milliseconds write = medianOf(51, [&] { text = model::writeKeymapText(document, keyboard); });
    std::size_t sink = 0;
    const Milliseconds parse = medianOf(51, [&] {
        sink += model::parseKeymapText(text, keyboard, QStringLiteral("bench.keymap")).keymap.layerMap.size();
    });
    std::printf("%-8s %7lld chars   write %6.2f ms   parse %6.2f ms   (%zu)\n", name,
                static_cast<long long>(text.size()), write.count(), parse.count(), sink);
}

} // namespace
} // namespace ruzedor::bench

int main() {
    using namespace ruzedor;
    const model::KeyboardModel& keyboard = model::keyboardModels().front();
    bench::printFigures(
        "factory",
        model::keymapDocumentOf(
            {.firmware = {}, .keymap = vk::factoryKeymap(), .deviceConfig = link::factoryDeviceConfig}),
        keyboard);
    bench::printFigures("full", bench::fullDocument(keyboard), keyboard);
    return 0;
}
