/*
 * Moves a whole keymap between the model and the keyboard, first the layers and then the macros,
 * in chunks of at most chunkSize bindings. The chunk loops own the offsets and leave the command
 * to a callback, so layers and macros share them. A read is sized by the dimensions the keyboard
 * reports, a write by the lists themselves, and a write ends with a save and a storage wait. The
 * planned functions count the same commands ahead of time.
 */
#include "keyboard_link/keymap_transfer.h"

#include "base/log.h"
#include "keyboard_link/keyboard_commands.h"
#include "keyboard_link/keyboard_connection.h"
#include "keyboard_link/operation_progress.h"
#include "keyboard_link/storage_wait.h"
#include "model/keyboard/keyboard_model_registry.h"

#include <algorithm>
#include <functional>

namespace ruzedor::link {

namespace {

using model::BehaviorRaw;

constexpr int chunkSize = BehaviorPacket::maxRecords;

QString chunkTrace(int index, int offset, int count, const BehaviorPacket& packet) {
    return QStringLiteral("%1, %2, %3: ").arg(index).arg(offset).arg(count) + packet.toString();
}

// Fills `length` bindings chunk by chunk from `readChunk(offset, count)`.
std::vector<BehaviorRaw> readChunked(int index, int length,
                                     const std::function<BehaviorPacket(int offset, int count)>& readChunk) {
    std::vector<BehaviorRaw> bindings;
    // Without the clamp a negative length would become a huge size_t. The loop does not run for it
    // either, so the result is empty.
    bindings.reserve(static_cast<std::size_t>(std::max(length, 0)));
    for (int offset = 0; offset < length; offset += chunkSize) {
        // The last chunk takes the remainder: if chunkSize were 4, a length of 10 would give the
        // calls (0, 4), (4, 4) and (8, 2).
        const int count = std::min(chunkSize, length - offset);
        // An accepted chunk holds exactly `count` bindings.
        const BehaviorPacket packet = readChunk(offset, count);
        logging::trace([&] { return chunkTrace(index, offset, count, packet); });
        bindings.insert(bindings.end(), packet.raws.begin(), packet.raws.end());
    }
    return bindings;
}

void writeChunked(int index, const std::vector<BehaviorRaw>& bindings,
                  const std::function<void(int offset, const BehaviorPacket& packet)>& writeChunk) {
    const auto length = static_cast<int>(bindings.size());
    for (int offset = 0; offset < length; offset += chunkSize) {
        const int count = std::min(chunkSize, length - offset);
        const BehaviorPacket packet{{bindings.begin() + offset, bindings.begin() + offset + count}};
        logging::trace([&] { return chunkTrace(index, offset, count, packet); });
        writeChunk(offset, packet);
    }
}

} // namespace

// Rounds up: if chunkSize were 4, a length of 8 would give 11 / 4 = 2 and a length of 9 would give
// 12 / 4 = 3. Zero or less gives 0, matching the loops above, which then send nothing.
int chunkCount(int length) {
    return length > 0 ? (length + chunkSize - 1) / chunkSize : 0;
}

// The first 1 is getKeymapSpecInfo, the one per macro is getMacroConfig. Macros are planned at
// their longest, as their real counts are learned only during the read. With a chunkSize of 4, 2
// layers of 10 and 3 macros of up to 5 would give 1 + 2 * 3 + 3 * (1 + 2) = 16.
int plannedKeymapReadCommands(const model::KeyboardSpec& spec) {
    return 1 + spec.layerCount * chunkCount(spec.keymapLength) +
           spec.macroCount * (1 + chunkCount(spec.macroBindingsMax));
}

model::Keymap readKeymapFrom(KeyboardCommands& commands) {
    logging::info(QStringLiteral("Read keymap from ") + commands.connection().toString());
    const model::KeymapSpecInfo spec = commands.getKeymapSpecInfo();
    // Asked again, answered again: trusted no more than the identity check's answer, since the
    // whole read is sized by it.
    model::checkKeyboardSpec(spec);
    model::Keymap keymap;
    for (int layer = 0; layer < spec.layerCount; ++layer) {
        keymap.layerMap[layer] = readChunked(layer, spec.keymapLength, [&](int offset, int count) {
            return commands.getLayer(layer, offset, count);
        });
    }
    logging::info(QStringLiteral("Load %1 layers successfully.").arg(keymap.layerMap.size()));
    for (int macro = 0; macro < spec.macroCount; ++macro) {
        const model::MacroConfig config = commands.getMacroConfig(macro);
        logging::trace([&] { return QStringLiteral("macro config:%1 ").arg(macro) + config.toString(); });
        // Accounts for the planned chunks this macro does not need. With a chunkSize of 4, a
        // maximum of 10 and a count of 3 would skip 3 - 1 = 2.
        commands.progress().skip(chunkCount(spec.macroBindingsMax) - chunkCount(config.bindingsCount));
        keymap.macroMap[macro] =
            model::MacroInfo{config, readChunked(macro, config.bindingsCount, [&](int offset, int count) {
                                 return commands.getMacro(macro, offset, count);
                             })};
    }
    logging::info(QStringLiteral("Load %1 macros successfully.").arg(keymap.macroMap.size()));
    logging::trace([&] { return keymap.toString(); });
    return keymap;
}

int plannedKeymapWriteCommands(const model::Keymap& keymap) {
    int commands = 1; // the save command
    for (const auto& [index, bindings] : keymap.layerMap) {
        commands += chunkCount(static_cast<int>(bindings.size()));
    }
    for (const auto& [index, macro] : keymap.macroMap) {
        // An empty macro still costs 1, because its config is sent regardless, while an empty
        // layer costs nothing.
        commands += 1 + chunkCount(static_cast<int>(macro.bindings.size()));
    }
    return commands;
}

// Checks nothing itself: KeyboardConfigIo runs the strict verification before it connects. A layer
// or macro without an entry in the maps gets no command.
void writeKeymapTo(KeyboardCommands& commands, const model::Keymap& keymap) {
    logging::info(QStringLiteral("Write keymap to ") + commands.connection().toString());
    logging::trace([&] { return keymap.toString(); });
    // Plain loop variables rather than structured bindings: clang 14 cannot capture those.
    for (const auto& entry : keymap.layerMap) {
        const int layer = entry.first;
        writeChunked(layer, entry.second, [&](int offset, const BehaviorPacket& packet) {
            commands.setLayer(layer, offset, packet);
        });
    }
    for (const auto& entry : keymap.macroMap) {
        const int macro = entry.first;
        const model::MacroInfo& info = entry.second;
        // The count sent is the list's own length, never a stored count that may disagree with it.
        commands.setMacroConfig(macro,
                                model::MacroConfig{.bindingsCount = static_cast<int>(info.bindings.size()),
                                                   .defaultTapMs = info.config.defaultTapMs,
                                                   .defaultWaitMs = info.config.defaultWaitMs});
        writeChunked(macro, info.bindings, [&](int offset, const BehaviorPacket& packet) {
            commands.setMacro(macro, offset, packet);
        });
    }
    logging::info(QStringLiteral("Finished, and save to storage."));
    // Sent once, after the last chunk, so a transfer that fails midway throws before any save is
    // requested.
    commands.keymapSettingsSave();
    // Returning without this would let a caller's next command, such as the setDeviceConfig in
    // writeConfigAll, go out before the wait is over.
    waitForStorage(commands);
}

} // namespace ruzedor::link
