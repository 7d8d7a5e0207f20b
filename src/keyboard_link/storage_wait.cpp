#include "keyboard_link/storage_wait.h"

#include "base/clock.h"
#include "base/log.h"
#include "keyboard_link/keyboard_commands.h"
#include "keyboard_link/operation_progress.h"
#include "model/keyboard/keyboard_error.h"

namespace ruzedor::link {

void waitForStorage(KeyboardCommands& commands) {
    const PhaseScope storing(commands.progress(), OperationPhase::storing);
    KeymapSettingsStatus status;
    for (int query = 1; query <= storagePollLimit; ++query) {
        commands.clock().sleepFor(storagePollPause);
        status = commands.getKeymapSettingsStatus();
        logging::info(status.toString());
        if (status.busy == 0) {
            break;
        }
    }
    if (status.busy != 0) {
        logging::warning(QStringLiteral("Storage busy status timeout occurred."));
        throw model::KeyboardException(
            model::KeyboardErrorType::timeout,
            QStringLiteral(
                "Storage did not finish: the keyboard was still busy after %1 status queries %2 ms apart. ")
                    .arg(storagePollLimit)
                    .arg(storagePollPause.count()) +
                status.toString());
    }
    if (status.saveError != 0) {
        logging::warning(QStringLiteral("The keyboard reported a save error: ") + status.toString());
        // The status record means nothing to the user; what may help does.
        throw model::KeyboardException(model::KeyboardErrorType::storageError,
                                       //% "The keyboard could not keep the settings in its memory. "
                                       //% "Unplug the USB cable and plug it in again, then write again. "
                                       //% "If it keeps failing, reset the keyboard and write the "
                                       //% "settings again."
                                       qtTrId("core.error.storageError.advice"));
    }
}

} // namespace ruzedor::link
