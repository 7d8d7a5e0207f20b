/*
 * Passes each keyboard or file operation to LoadedConfig through run(), which lets one operation
 * in at a time and remembers it for a repeat. LoadedConfig's operationFinished signal, or an
 * exception while starting, leads to finish(), which drops the replaced edits on success, settles
 * the state and emits the signals. A mask given at the start says which editors lose their edits.
 * Undo, redo and discard bypass this path and act on the editors or the discarded edits directly.
 */
#include "config/app_page_controller.h"

#include "base/log.h"
#include "config/edits/device_config_editor.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "config/lifetime_log.h"
#include "config/operations/loaded_config.h"
#include "model/records/ruzedor_config.h"

namespace ruzedor::config {

namespace {
const QString stateHolderName = QStringLiteral("appPageController");
}

AppPageController::AppPageController(LoadedConfig& loaded, LayersEditor& layers, MacrosEditor& macros,
                                     DeviceConfigEditor& device, const PendingChanges& pending,
                                     QObject* parent)
    : QObject(parent)
    , loaded_(loaded)
    , layers_(layers)
    , macros_(macros)
    , device_(device)
    , pending_(pending)
    , discarded_(loaded, layers, macros, device, pending) {
    logStateHolderBuilt(stateHolderName, this);
    connect(&loaded_, &LoadedConfig::operationFinished, this, &AppPageController::finish);
}

AppPageController::~AppPageController() {
    logStateHolderDisposed(stateHolderName, this);
}

// Takes the operation as a callable so that it can be kept in last_ and run again. With marksBusy
// false, state_ keeps the previous result until the operation ends, so running_ and not the state
// is what guards against a second start.
void AppPageController::run(const char* name, bool marksBusy, int drops, const std::function<void()>& start,
                            bool loadsNotOnKeyboard) {
    if (running_) {
        // Two operations at once could publish their configurations out of order.
        logging::warning(QStringLiteral("%1 refused: another operation is running").arg(QLatin1String(name)));
        return;
    }
    // All of this must be set before start(), because an operation may end inside that call and
    // finish() reads running_, drops_ and last_.
    running_ = true;
    drops_ = drops;
    last_ = Started{name, marksBusy, drops, start, loadsNotOnKeyboard};
    if (marksBusy)
        setState(OperationState::busy());
    try {
        start();
    } catch (...) {
        // An operation that could not start ends like one that failed later. If finish() already
        // ran inside start(), running_ is false and this call does nothing.
        finish(std::current_exception());
    }
}

void AppPageController::finish(const std::exception_ptr& error) {
    // Only the end of the operation this controller started counts.
    if (!running_)
        return;
    OperationState result = OperationState::done();
    if (error) {
        result = OperationState::failed(error);
    } else {
        // Edits go only once the work succeeded, so a failure keeps them for a retry.
        try {
            dropEdits(drops_);
            result.loadedNotOnKeyboard = last_.loadsNotOnKeyboard;
        } catch (...) {
            // A throw while dropping edits becomes a failed result, so running_ is still cleared
            // below and later operations are not refused.
            result = OperationState::failed(std::current_exception());
        }
    }
    // Cleared before the signals go out, so a slot sees isRunning() as false.
    running_ = false;
    // Kept apart from last_, which the next operation overwrites, even one that fails at once.
    if (result.isFailed() && result.error->kind() == model::KeyboardErrorType::writeInterrupted)
        interrupted_ = last_;
    setState(std::move(result));
    Q_EMIT operationFinished(state_);
}

// Tests each bit of the mask by itself: dropLayers | dropMacros is 1 | 2 = 3, and 3 & 4 is 0, so a
// keymap operation leaves the device edits alone.
void AppPageController::dropEdits(int drops) {
    if (drops & dropLayers)
        layers_.discardLayerEdits();
    if (drops & dropMacros)
        macros_.discardMacroEdits();
    if (drops & dropDevice)
        device_.discardDeviceEdits();
}

void AppPageController::setState(OperationState next) {
    state_ = std::move(next);
    Q_EMIT stateChanged(state_);
}

void AppPageController::downloadAll() {
    run("downloadAll", true, dropAll, [this] { loaded_.loadConfigAll(); });
}

// The edits are read when the callable runs, not when it is stored, so a repeat writes them as
// they are by then. They are still there after a failure because finish() drops them only on
// success.
void AppPageController::uploadAll() {
    run("uploadAll", true, dropAll,
        [this] { loaded_.uploadConfig(pending_.editedKeymap(), device_.editedDeviceConfig()); });
}

void AppPageController::resetAll() {
    run("resetAll", true, dropAll, [this] { loaded_.factoryResetAll(); });
}

void AppPageController::openConfigFile(const QString& path) {
    run("openFile", false, dropAll, [this, path] { loaded_.loadConfigFromFile(path); });
}

// The final true reaches the done state as loadedNotOnKeyboard; after a failure finish() leaves
// that flag unset.
void AppPageController::openBackup(const QString& path) {
    run(
        "openBackup", false, dropAll, [this, path] { loaded_.loadBackup(path); }, true);
}

void AppPageController::restoreBackup(const QString& path) {
    run("restoreBackup", true, dropAll, [this, path] { loaded_.restoreBackup(path); });
}

void AppPageController::compareWithBackup(const QString& path) {
    run("compareWithBackup", false, dropNothing, [this, path] { loaded_.readComparisonBackup(path); });
}

// Looks at the latest state, so any operation that has since ended in another way makes this do
// nothing.
void AppPageController::repeatAfter(model::KeyboardErrorType kind) {
    if (running_ || !state_.isFailed() || state_.error->kind() != kind)
        return;
    rerun(last_);
}

// The callable is empty until a first operation has been recorded, and then nothing is run.
void AppPageController::rerun(Started again) {
    if (again.start)
        run(again.name, again.marksBusy, again.drops, again.start, again.loadsNotOnKeyboard);
}

void AppPageController::repeatWithoutBackup() {
    // The write takes the setting when it starts.
    loaded_.setBackupsEnabled(false);
    // run() turns an exception from the start into a failed state, so it does not skip the line
    // that turns backups on again.
    repeatAfter(model::KeyboardErrorType::backupFailed);
    loaded_.setBackupsEnabled(true);
}

void AppPageController::repeatInterruptedWrite() {
    if (!running_ && loaded_.mayBeHalfWritten())
        rerun(interrupted_);
}

// Combines the loaded firmware information with the edited keymap and device settings. Saving
// drops nothing, so the edits stay pending for the keyboard.
void AppPageController::saveConfigFile(const QString& path) {
    run("saveFile", false, dropNothing, [this, path] {
        const model::RuzedorConfig edited{loaded_.config().firmware, pending_.editedKeymap(),
                                          device_.editedDeviceConfig()};
        loaded_.saveConfigToFile(edited, path);
    });
}

void AppPageController::compareWithConfigFile(const QString& path) {
    run("compareWithFile", false, dropNothing, [this, path] { loaded_.readComparisonFile(path); });
}

void AppPageController::downloadKeymap() {
    run("downloadKeymap", true, dropLayers | dropMacros, [this] { loaded_.fetchKeymap(); });
}

// Passes no device configuration, and the mask keeps the device edits pending.
// uploadDeviceConfig() is the mirror image.
void AppPageController::uploadKeymap() {
    run("uploadKeymap", true, dropLayers | dropMacros,
        [this] { loaded_.uploadConfig(pending_.editedKeymap(), std::nullopt); });
}

void AppPageController::resetKeymap() {
    run("resetKeymap", true, dropLayers | dropMacros, [this] { loaded_.factoryResetKeymap(); });
}

void AppPageController::downloadDeviceConfig() {
    run("downloadDeviceConfig", true, dropDevice, [this] { loaded_.fetchDeviceConfig(); });
}

void AppPageController::uploadDeviceConfig() {
    run("uploadDeviceConfig", true, dropDevice,
        [this] { loaded_.uploadConfig(std::nullopt, device_.editedDeviceConfig()); });
}

void AppPageController::resetDeviceConfig() {
    run("resetDeviceConfig", true, dropDevice, [this] { loaded_.factoryResetDeviceConfig(); });
}

void AppPageController::undoLayerEdit() {
    // A tab without edits of its own left takes back the last Discard.
    if (layers_.layerMapIsDirty())
        layers_.undoLastEdit();
    else
        discarded_.undoKeymapDiscard();
}

void AppPageController::redoLayerEdit() {
    layers_.redoLastUndo();
}

// Layers and macros share one keymap Discard, so this falls back on the same undo as the layer tab
// once the macro editor has nothing of its own to undo.
void AppPageController::undoMacroEdit() {
    if (macros_.canUndo())
        macros_.undoLastEdit();
    else
        discarded_.undoKeymapDiscard();
}

void AppPageController::redoMacroEdit() {
    macros_.redoLastUndo();
}

void AppPageController::discardKeymapEdits() {
    discarded_.discardKeymap();
}

void AppPageController::discardDeviceConfigEdits() {
    discarded_.discardDevice();
}

} // namespace ruzedor::config
