/*
 * Translates between command names and selectors through one table, searched from the top in both
 * directions, and tests whether a request falls under a selector.
 */
#include "virtual_keyboard/command_set.h"

#include <array>

namespace ruzedor::vk {

namespace {

struct NamedSelector {
    std::string_view name;
    CommandSelector selector;
};

// The size must equal the number of rows: spare entries would be blank, and an empty name would
// then find command 0. The names view string literals, so they stay valid for the whole run.
const std::array<NamedSelector, 17>& namedSelectors() {
    static const std::array<NamedSelector, 17> names{{
        {"getProtocolVersion", {command::getProtocolVersion, std::nullopt}},
        {"getKeyboardInfo", {command::getKeyboardInfo, std::nullopt}},
        {"getFirmwareInfo", {command::getKeyboardInfo, infoKind::firmware}},
        {"getKeymapSpecInfo", {command::getKeyboardInfo, infoKind::keymapSpec}},
        {"getKeyboardStatusInfo", {command::getKeyboardInfo, infoKind::status}},
        {"getKeymapSettingsStatus", {command::getKeymapSettingsStatus, std::nullopt}},
        {"keymapSettingsSave", {command::keymapSettingsSave, std::nullopt}},
        {"keymapSettingsDelete", {command::keymapSettingsDelete, std::nullopt}},
        {"getLayer", {command::getLayer, std::nullopt}},
        {"setLayer", {command::setLayer, std::nullopt}},
        {"getMacroConfig", {command::getMacroConfig, std::nullopt}},
        {"setMacroConfig", {command::setMacroConfig, std::nullopt}},
        {"getMacro", {command::getMacro, std::nullopt}},
        {"setMacro", {command::setMacro, std::nullopt}},
        {"getDeviceConfig", {command::getDeviceConfig, std::nullopt}},
        {"setDeviceConfig", {command::setDeviceConfig, std::nullopt}},
        {"getSettingsStatus", {command::getSettingsStatus, std::nullopt}},
    }};
    return names;
}

} // namespace

bool CommandSelector::matches(std::uint8_t requestCommandId, std::uint8_t requestByte1) const {
    // Without an info kind, byte 1 is not looked at. The selector of getFirmwareInfo takes 0x02
    // with byte 1 of 0 but not 1, while that of getKeyboardInfo takes both.
    return requestCommandId == commandId && (!infoKind || *infoKind == requestByte1);
}

std::optional<CommandSelector> commandSelectorFromName(std::string_view name) {
    for (const NamedSelector& named : namedSelectors()) {
        if (named.name == name) {
            return named.selector;
        }
    }
    return std::nullopt;
}

std::string commandSelectorName(const CommandSelector& selector) {
    for (const NamedSelector& named : namedSelectors()) {
        // Compares for equality instead of using matches, so a selector without a kind is not
        // named after one with a kind.
        if (named.selector == selector) {
            return std::string(named.name);
        }
    }
    // Only reachable for selectors built in code; keep them printable all the same.
    std::string text = "command " + std::to_string(selector.commandId);
    // Command 2 with kind 7 becomes "command 2 kind 7", a text that commandSelectorFromName does
    // not accept back.
    if (selector.infoKind) {
        text += " kind " + std::to_string(*selector.infoKind);
    }
    return text;
}

} // namespace ruzedor::vk
