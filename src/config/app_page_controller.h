#pragma once

#include "config/operation_state.h"

#include <exception>
#include <functional>
#include <QObject>

namespace ruzedor::config {

class DeviceConfigEditor;
class LayersEditor;
class MacrosEditor;
class LoadedConfig;

// The single entry of every keyboard and file operation. An operation marks the state busy
// (except the file ones, whose dialogs must not be covered), runs, drops the edits that the new
// configuration replaces only when it succeeded, and ends done or failed. Nothing is thrown to
// the caller. While an operation runs, starting another is refused with a log warning.
class AppPageController : public QObject {
    Q_OBJECT

public:
    AppPageController(LoadedConfig& loaded, LayersEditor& layers, MacrosEditor& macros,
                      DeviceConfigEditor& device, QObject* parent = nullptr);
    ~AppPageController() override;

    const OperationState& state() const { return state_; }
    bool isBusy() const { return state_.isBusy(); }
    // True from the start of an operation until its end (also for the file operations).
    bool isRunning() const { return running_; }

    void downloadAll();
    void uploadAll();
    void resetAll();
    void openFile();
    void saveFile();
    void downloadKeymap();
    void uploadKeymap();
    void resetKeymap();
    void downloadDeviceConfig();
    void uploadDeviceConfig();
    void resetDeviceConfig();

    // Immediate edits operations: no state change.
    void undoLayerEdit();
    void discardKeymapEdits();
    void discardDeviceConfigEdits();

Q_SIGNALS:
    void stateChanged(const ruzedor::config::OperationState& state);
    // Progress of the running keyboard work.
    void progress(int done, int planned);
    // An operation ended (after the final stateChanged); also for the file operations.
    void operationFinished(const ruzedor::config::OperationState& state);

private:
    enum Drop { dropNothing = 0, dropLayers = 1, dropMacros = 2, dropDevice = 4, dropAll = 7 };
    using Work = std::function<void(std::function<void(std::exception_ptr)> done)>;

    void run(const char* name, bool marksBusy, int drops, const Work& work);
    void finish(std::exception_ptr error, int drops);
    void dropEdits(int drops);
    void setState(OperationState next);

    LoadedConfig& loaded_;
    LayersEditor& layers_;
    MacrosEditor& macros_;
    DeviceConfigEditor& device_;
    OperationState state_;
    bool running_ = false;
};

} // namespace ruzedor::config
