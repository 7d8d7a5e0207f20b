#include "config/app_page_controller.h"

#include "base/log.h"
#include "config/device_config_editor.h"
#include "config/layers_editor.h"
#include "config/lifetime_log.h"
#include "config/loaded_config.h"
#include "config/macros_editor.h"
#include "model/ruzedor_config.h"

namespace ruzedor::config {

namespace {
const QString providerName = QStringLiteral("appPageController");
}

AppPageController::AppPageController(LoadedConfig& loaded, LayersEditor& layers, MacrosEditor& macros,
                                     DeviceConfigEditor& device, QObject* parent)
    : QObject(parent)
    , loaded_(loaded)
    , layers_(layers)
    , macros_(macros)
    , device_(device) {
    logStateHolderBuilt(providerName, this);
    connect(&loaded_, &LoadedConfig::progress, this, &AppPageController::progress);
}

AppPageController::~AppPageController() {
    logStateHolderDisposed(providerName, this);
}

void AppPageController::run(const char* name, bool marksBusy, int drops, const Work& work) {
    if (running_) {
        // Two operations at once could publish their configurations out of order.
        logging::warning(QStringLiteral("%1 refused: another operation is running").arg(QLatin1String(name)));
        return;
    }
    running_ = true;
    if (marksBusy)
        setState(OperationState::busy());
    try {
        work([this, drops](std::exception_ptr error) { finish(error, drops); });
    } catch (...) {
        finish(std::current_exception(), drops);
    }
}

void AppPageController::finish(std::exception_ptr error, int drops) {
    OperationState result = OperationState::done();
    if (error) {
        result = OperationState::failed(error);
    } else {
        // Edits go only once the work succeeded, so a failure keeps them for a retry.
        try {
            dropEdits(drops);
        } catch (...) {
            result = OperationState::failed(std::current_exception());
        }
    }
    running_ = false;
    setState(std::move(result));
    Q_EMIT operationFinished(state_);
}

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
    run("downloadAll", true, dropAll, [this](auto done) { loaded_.loadConfigAll(std::move(done)); });
}

void AppPageController::uploadAll() {
    run("uploadAll", true, dropAll, [this](auto done) {
        loaded_.uploadConfig(macros_.editedKeymap(), device_.editedDeviceConfig(), std::move(done));
    });
}

void AppPageController::resetAll() {
    run("resetAll", true, dropAll, [this](auto done) { loaded_.factoryResetAll(std::move(done)); });
}

void AppPageController::openFile() {
    run("openFile", false, dropAll, [this](auto done) { loaded_.loadConfigFromFile(std::move(done)); });
}

void AppPageController::saveFile() {
    run("saveFile", false, dropNothing, [this](auto done) {
        const model::RuzedorConfig edited{loaded_.config().firmware, macros_.editedKeymap(),
                                          device_.editedDeviceConfig()};
        loaded_.saveConfigToFile(edited, std::move(done));
    });
}

void AppPageController::downloadKeymap() {
    run("downloadKeymap", true, dropLayers | dropMacros,
        [this](auto done) { loaded_.fetchKeymap(std::move(done)); });
}

void AppPageController::uploadKeymap() {
    run("uploadKeymap", true, dropLayers | dropMacros,
        [this](auto done) { loaded_.uploadConfig(macros_.editedKeymap(), std::nullopt, std::move(done)); });
}

void AppPageController::resetKeymap() {
    run("resetKeymap", true, dropLayers | dropMacros,
        [this](auto done) { loaded_.factoryResetKeymap(std::move(done)); });
}

void AppPageController::downloadDeviceConfig() {
    run("downloadDeviceConfig", true, dropDevice,
        [this](auto done) { loaded_.fetchDeviceConfig(std::move(done)); });
}

void AppPageController::uploadDeviceConfig() {
    run("uploadDeviceConfig", true, dropDevice, [this](auto done) {
        loaded_.uploadConfig(std::nullopt, device_.editedDeviceConfig(), std::move(done));
    });
}

void AppPageController::resetDeviceConfig() {
    run("resetDeviceConfig", true, dropDevice,
        [this](auto done) { loaded_.factoryResetDeviceConfig(std::move(done)); });
}

void AppPageController::undoLayerEdit() {
    layers_.undoLastEdit();
}

void AppPageController::discardKeymapEdits() {
    layers_.discardLayerEdits();
    macros_.discardMacroEdits();
}

void AppPageController::discardDeviceConfigEdits() {
    device_.discardDeviceEdits();
}

} // namespace ruzedor::config
