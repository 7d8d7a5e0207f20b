/*
 * Builds the object graph of the application from the environment, filling in defaults for what
 * the environment leaves empty. One keyboard service is shared by the configuration reader and
 * writer, the status monitor and the keyboard choice, while the editors and the controller all
 * work on the same LoadedConfig.
 */
#include "config/app_state.h"

#include "base/clock.h"
#include "config/app_page_controller.h"
#include "config/edits/device_config_editor.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "config/files/backup_store.h"
#include "config/files/config_file_io.h"
#include "config/files/config_file_version.h"
#include "config/operations/keyboard_choice.h"
#include "config/operations/loaded_config.h"
#include "config/operations/online_status_monitor.h"
#include "keyboard_link/device_hotplug.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_config_io.h"

namespace ruzedor::config {

namespace {

// Used for both the file reader and the backup store, so the two work with the same version.
QString toolVersionOf(const AppStateEnvironment& environment) {
    return environment.toolVersion.isEmpty() ? toolVersionText() : environment.toolVersion;
}

} // namespace

// Members are initialized in the order the header declares them, and later ones dereference
// earlier ones, so reordering the declarations would break this. Parts of the environment are
// moved out on the way; a moved part must not be read again further down.
AppState::AppState(AppStateEnvironment environment, QObject* parent)
    : QObject(parent)
    , fileDialogs_(environment.fileDialogs)
    , service_(std::make_shared<link::HidKeyboardService>(
          std::move(environment.hidApi), environment.clock ? environment.clock : steadyClock()))
    , keyboardIo_(std::make_shared<link::KeyboardConfigIo>(service_))
    , fileIo_(std::make_shared<ConfigFileIo>(toolVersionOf(environment)))
    , loaded_(std::make_unique<LoadedConfig>(keyboardIo_, fileIo_,
                                             std::make_shared<BackupStore>(environment.backupFolder.isEmpty()
                                                                               ? defaultBackupFolder()
                                                                               : environment.backupFolder,
                                                                           toolVersionOf(environment))))
    , layers_(std::make_unique<LayersEditor>(*loaded_))
    , macros_(std::make_unique<MacrosEditor>(*loaded_, std::move(environment.hostLayout)))
    , device_(std::make_unique<DeviceConfigEditor>(*loaded_))
    , pending_(std::make_unique<PendingChanges>(*loaded_, *layers_, *macros_, *device_))
    , controller_(std::make_unique<AppPageController>(*loaded_, *layers_, *macros_, *device_, *pending_))
    , onlineStatus_(std::make_unique<OnlineStatusMonitor>(service_))
    , keyboardChoice_(std::make_unique<KeyboardChoice>(service_))
    , hotplug_(environment.hotplug ? std::move(environment.hotplug)
                                   : std::make_shared<link::DeviceHotplug>()) {}

// Defined here because destroying the unique_ptr members needs the complete types, which the
// header only declares.
AppState::~AppState() = default;

} // namespace ruzedor::config
