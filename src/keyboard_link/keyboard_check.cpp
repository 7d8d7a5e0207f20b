/*
 * Asks the keyboard for its protocol version, firmware, keymap dimensions and status, in that
 * order, and stops at the first answer that rules it out. Each answer is logged before it is
 * judged, so the log shows the values behind a refusal. The status is the one answer that is
 * returned without a check.
 */
#include "keyboard_link/keyboard_check.h"

#include "base/log.h"
#include "keyboard_link/keyboard_commands.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"

namespace ruzedor::link {

namespace {

// A keyboard that does not understand the check's questions is refused by the check's own errors
// (protocol version -1, product code -1, dimensions 0), so here a rejected answer counts as the
// command's "no value".
template <typename Read> auto answerOrNoValue(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const model::KeyboardException& failure) {
        // Timeouts and library failures are passed on: they say nothing about what the keyboard
        // understands.
        if (failure.kind() != model::KeyboardErrorType::rejectedResponse) {
            throw;
        }
        return {};
    }
}

} // namespace

CheckedKeyboard checkKeyboard(KeyboardCommands& commands, std::optional<int> expectedProductCode) {
    const Protocol protocol = answerOrNoValue([&] { return commands.getProtocolVersion(); });
    logging::info(protocol.toString());
    // With a maximum of 1, versions 0 and 1 pass; the -1 of a refused answer does not.
    if (protocol.version < 0 || protocol.version > maxSupportedProtocolVersion) {
        throw model::KeyboardException(
            model::KeyboardErrorType::protocolVersionError,
            QStringLiteral("unsupported protocol version: %1").arg(protocol.version));
    }

    const model::FirmwareInfo firmware = answerOrNoValue([&] { return commands.getFirmwareInfo(); });
    logging::info(firmware.toString());
    // Called only for its exception on an unknown product code. It comes before the comparison, so
    // an unknown model is reported as such and not as a mismatch.
    model::modelByProductCode(firmware.productCode);
    if (expectedProductCode && *expectedProductCode != firmware.productCode) {
        throw model::KeyboardException(model::KeyboardErrorType::notMatchedKeyboardModel,
                                       QStringLiteral("Model %1 is specified, but connect keyboard is %2.")
                                           .arg(*expectedProductCode)
                                           .arg(firmware.productCode));
    }

    const model::KeymapSpecInfo spec = answerOrNoValue([&] { return commands.getKeymapSpecInfo(); });
    logging::info(spec.toString());
    model::checkKeyboardSpec(spec);

    const KeyboardStatusInfo status = answerOrNoValue([&] { return commands.getKeyboardStatusInfo(); });
    logging::info(status.toString());
    return CheckedKeyboard{firmware, status};
}

} // namespace ruzedor::link
