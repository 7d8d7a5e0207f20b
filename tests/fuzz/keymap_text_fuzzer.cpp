// A keymap text through what apply does with it: the parser. Refusing a text with a KeymapTextError
// is fine; anything else escaping is a finding, and so is a text that parses but whose document,
// written again, does not read back as itself.
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keymap_text/keymap_text_parser.h"
#include "model/keymap_text/keymap_text_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ruzedor::model;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const KeyboardModel& keyboard = keyboardModels().front();
    try {
        const KeymapDocument document = parseKeymapText(text, keyboard, QStringLiteral("fuzz.keymap"));
        const KeymapDocument again =
            parseKeymapText(writeKeymapText(document, keyboard), keyboard, QStringLiteral("again.keymap"));
        // Names are written as given; one the parser took apart differently would differ here.
        if (again != document) {
            std::abort();
        }
    } catch (const KeymapTextError&) {
    }
    return 0;
}
