#include "fault_rotation.h"

#include "virtual_keyboard/command_set.h"

namespace ruzedor::bench {

namespace {

// Some way into the layers of a whole read: the identity check and the first layers succeed.
constexpr int answersBeforeCablePulled = 40;

} // namespace

std::vector<InjectedFault> faultRotation() {
    vk::Faults disconnect;
    disconnect.disconnectAfterAnswers = answersBeforeCablePulled;
    vk::Faults saveError;
    saveError.saveError = true;
    vk::Faults unanswered;
    unanswered.unansweredCommand = vk::CommandSelector{vk::command::getLayer, {}};
    vk::Faults wrongEcho;
    wrongEcho.wrongEcho =
        vk::WrongEcho{vk::CommandSelector{vk::command::getProtocolVersion, {}}, vk::EchoField::commandId};
    // The keyboard stays unplugged, silent or unrecognised for the upload too; a failed save shows
    // only when the upload reads back what was stored.
    return {
        {"disconnect", disconnect, true, true},
        {"saveError", saveError, false, true},
        {"unanswered getLayer", unanswered, true, true},
        {"wrong echo", wrongEcho, true, true},
    };
}

} // namespace ruzedor::bench
