/*
 * Puts a virtual keyboard on a virtual bus and builds the application state on top of it.
 */
#include "support/virtual_app.h"

#include "config/app_page_controller.h"
#include "config/operations/loaded_config.h"

#include <QTest>

namespace ruzedor::ui::test {

VirtualApp::VirtualApp(vk::KeyboardState initial)
    : keyboard(std::make_shared<vk::VirtualKeyboard>(std::move(initial)))
    , bus(std::make_unique<vk::VirtualHidBus>(keyboard))
    , state(makeState()) {}

// The constructor calls this to initialize state, so historyDir, bus and dialogs must stay
// declared before it. States built later share the same bus, dialogs and backup folder.
std::unique_ptr<config::AppState> VirtualApp::makeState() const {
    config::AppStateEnvironment environment;
    environment.hidApi = bus->hidApi();
    environment.fileDialogs = dialogs;
    environment.toolVersion = QStringLiteral("1.0.0");
    environment.hostLayout = [] { return model::HostLayout{}; };
    environment.backupFolder = historyDir.filePath(QStringLiteral("backups"));
    return std::make_unique<config::AppState>(std::move(environment));
}

void VirtualApp::loadConfiguration() const {
    state->controller().downloadAll();
    // A failed QVERIFY returns from this function only; the calling test goes on with the failure
    // recorded.
    QVERIFY(QTest::qWaitFor([this] { return !state->controller().isRunning(); }, 20000));
    QVERIFY(state->loadedConfig().isLoaded());
}

} // namespace ruzedor::ui::test
