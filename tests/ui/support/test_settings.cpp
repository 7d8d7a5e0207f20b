/*
 * Opens an INI file as the store and builds the preference holders on it; store_ and accent_ are
 * declared before the holders, whose constructors take them.
 */
#include "support/test_settings.h"

namespace ruzedor::ui::test {

TestSettings::TestSettings(const QString& filePath)
    : store_(filePath, QSettings::IniFormat)
    , keyboard_(std::make_unique<preferences::KeyboardPreferences>(store_))
    , theme_(std::make_unique<preferences::ThemePreferences>(store_, accent_))
    , language_(std::make_unique<preferences::LanguagePreferences>(store_)) {}

} // namespace ruzedor::ui::test
