#pragma once

#include "keyboard_link/hid_api.h"
#include "model/keys/host_layout.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QString>

namespace ruzedor {
class Clock;
}

namespace ruzedor::link {
class DeviceHotplug;
class HidKeyboardService;
class KeyboardConfigIo;
} // namespace ruzedor::link

namespace ruzedor::config {

class AppPageController;
class DeviceConfigEditor;
class FileDialogs;
class KeyboardChoice;
class LayersEditor;
class MacrosEditor;
class OnlineStatusMonitor;
class PendingChanges;
class ConfigFileIo;
class LoadedConfig;

// What the application state is built from; the UI and the command-line tool supply these.
struct AppStateEnvironment {
    // The HID library to talk through: the system's, or a virtual keyboard's table.
    link::HidApi hidApi;
    // The open and save dialogs through which the UI asks for paths; null in the command-line
    // tool, which takes them from its arguments.
    std::shared_ptr<FileDialogs> fileDialogs;
    // Time source of the keyboard waits; the system clock when null.
    std::shared_ptr<Clock> clock;
    // The version written into configuration files and checked against them; the build's own
    // version when empty.
    QString toolVersion;
    // The host keyboard layout of the current preferences (typed-text macros).
    std::function<model::HostLayout()> hostLayout;
    // Where uploads and resets save what the keyboard held before; the per-user history folder
    // when empty.
    QString backupFolder;
    // Announces plugged and pulled devices; when null nothing does, and the periodic poll alone
    // notices them.
    std::shared_ptr<link::DeviceHotplug> hotplug;
};

// Owns the whole state of one application window: the keyboard service and repositories, the
// loaded configuration, the three editors, what of their edits exists nowhere else, the page
// controller, the online status monitor and the choice among connected keyboards.
class AppState : public QObject {
    Q_OBJECT

public:
    explicit AppState(AppStateEnvironment environment, QObject* parent = nullptr);
    ~AppState() override;

    LoadedConfig& loadedConfig() { return *loaded_; }
    LayersEditor& layersEditor() { return *layers_; }
    MacrosEditor& macrosEditor() { return *macros_; }
    DeviceConfigEditor& deviceConfigEditor() { return *device_; }
    PendingChanges& pendingChanges() { return *pending_; }
    AppPageController& controller() { return *controller_; }
    OnlineStatusMonitor& onlineStatus() { return *onlineStatus_; }
    // The connected keyboards and which of them the tool talks to.
    KeyboardChoice& keyboardChoice() { return *keyboardChoice_; }
    link::DeviceHotplug& hotplug() { return *hotplug_; }
    // The keyboard service itself, for a caller with no UI thread to keep free (the command line).
    link::HidKeyboardService& keyboardService() { return *service_; }
    // The open and save dialogs of the environment; only the UI, which supplies them, asks.
    FileDialogs& fileDialogs() { return *fileDialogs_; }

private:
    std::shared_ptr<FileDialogs> fileDialogs_;
    std::shared_ptr<link::HidKeyboardService> service_;
    std::shared_ptr<link::KeyboardConfigIo> keyboardIo_;
    std::shared_ptr<ConfigFileIo> fileIo_;
    // Declared in dependency order: each is destroyed before what it reads.
    std::unique_ptr<LoadedConfig> loaded_;
    std::unique_ptr<LayersEditor> layers_;
    std::unique_ptr<MacrosEditor> macros_;
    std::unique_ptr<DeviceConfigEditor> device_;
    std::unique_ptr<PendingChanges> pending_;
    std::unique_ptr<AppPageController> controller_;
    std::unique_ptr<OnlineStatusMonitor> onlineStatus_;
    std::unique_ptr<KeyboardChoice> keyboardChoice_;
    std::shared_ptr<link::DeviceHotplug> hotplug_;
};

} // namespace ruzedor::config
