/*
 * Maps each route to a function that builds its page under a given parent. Nothing is built here:
 * the functions run later, when a page is asked for, and hand it the application state, the
 * services or both.
 */
#include "ui/pages/device/device_config_page.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/pages/tester/key_tester_page.h"
#include "ui/shell/app_services.h"
#include "ui/shell/router.h"

namespace ruzedor::ui {

// The functions capture state and services by reference, so both must outlive the returned
// factory.
PageFactory defaultPageFactory(config::AppState& state, const AppServices& services) {
    PageFactory factory;
    factory.set(routes::home, [&state](QWidget* parent) { return new HomePage(state, parent); });
    // The keymap editor keeps the layer, tab, macro, palette search and scroll positions while the
    // user visits other pages.
    factory.set(
        routes::keymap,
        [&state, &services](QWidget* parent) {
            return new KeymapEditorPage(state, services.keyboardSettings, parent);
        },
        PageFactory::Lifetime::window);
    factory.set(routes::deviceConfig,
                [&state](QWidget* parent) { return new DeviceConfigPage(state, parent); });
    // No clock is passed, so the page times key presses on its default steady clock.
    factory.set(routes::keyTester, [&state, &services](QWidget* parent) {
        return new KeyTesterPage(state, services.keyboardSettings, parent);
    });
    factory.set(routes::settings, [&services](QWidget* parent) {
        // The preference holders go in by reference and stay shared; the package details and the
        // URL opener are passed by value.
        return new SettingsPage(services.keyboardSettings, services.themeSettings, services.languageSettings,
                                services.package, services.openUrl, parent);
    });
    return factory;
}

} // namespace ruzedor::ui
