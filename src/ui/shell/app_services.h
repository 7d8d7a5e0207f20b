#pragma once

#include "ui/about/documents.h"
#include "ui/about/package_info.h"
#include "ui/shell/page_factory.h"

namespace ruzedor::preferences {
class KeyboardPreferences;
class ThemePreferences;
class LanguagePreferences;
} // namespace ruzedor::preferences

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// What the pages need besides the application state; lives as long as the window.
struct AppServices {
    preferences::KeyboardPreferences& keyboardSettings;
    preferences::ThemePreferences& themeSettings;
    preferences::LanguagePreferences& languageSettings;
    PackageInfo package;
    UrlOpener openUrl;
};

// The page of every route: Home, the keymap editor, the device settings and the settings page.
PageFactory defaultPageFactory(config::AppState& state, const AppServices& services);

} // namespace ruzedor::ui
