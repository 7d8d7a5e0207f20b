#pragma once

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/edits/device_config_editor.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "config/operations/loaded_config.h"
#include "config/operations/operation_state.h"
#include "virtual_keyboard/virtual_hid_bus.h"

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QTemporaryDir>

namespace ruzedor::config::testing {

// The application state wired to a virtual keyboard through the real keyboard link, on a clock
// whose waits pass at once.
class AppStateTest : public ::testing::Test {
protected:
    AppStateTest();
    ~AppStateTest() override;

    // Rebuilds the application state on a table that tests may wrap (faulty keyboards).
    void rebuildApp(link::HidApi hidApi);

    vk::VirtualKeyboard& keyboard() const { return bus_->keyboard(); }
    vk::VirtualHidBus& bus() const { return *bus_; }
    AppState& app() const { return *app_; }
    LoadedConfig& loaded() const { return app_->loadedConfig(); }
    LayersEditor& layers() const { return app_->layersEditor(); }
    MacrosEditor& macros() const { return app_->macrosEditor(); }
    DeviceConfigEditor& device() const { return app_->deviceConfigEditor(); }
    PendingChanges& pending() const { return app_->pendingChanges(); }
    AppPageController& controller() const { return app_->controller(); }
    QString tempPath(const QString& name) const { return dir_.filePath(name); }
    // Where uploads and resets save their backups.
    QString backupFolder() const { return tempPath(QStringLiteral("backups")); }

    // Runs a controller operation to its end.
    OperationState run(void (AppPageController::*operation)());
    // Runs a controller operation that takes a path to its end.
    OperationState run(void (AppPageController::*operation)(const QString&), const QString& path);
    // Runs an operation of the loaded configuration to its end.
    std::exception_ptr await(const std::function<void()>& start);
    // Loads the keyboard's configuration; the test fails when that fails.
    void loadFromKeyboard();

    model::HostLayout layout;

private:
    QTemporaryDir dir_;
    std::unique_ptr<vk::VirtualHidBus> bus_;
    std::unique_ptr<AppState> app_;
};

// The kind of a failure, for checks on operation outcomes.
model::KeyboardErrorType errorKind(const std::exception_ptr& error);
QString errorDetail(const std::exception_ptr& error);

} // namespace ruzedor::config::testing
