#pragma once

#include "preferences/keyboard_preferences.h"
#include "preferences/language_preferences.h"
#include "preferences/theme_preferences.h"
#include "ui/theme/platform_accent_source.h"

#include <memory>
#include <QSettings>
#include <QString>

namespace ruzedor::ui::test {

// The preferences store in a file of the test's own, with the two preference holders over it. Destroying
// and rebuilding it on the same file is a restart of the store.
class TestSettings {
public:
    explicit TestSettings(const QString& filePath);

    QSettings& store() { return store_; }
    preferences::KeyboardPreferences& keyboard() { return *keyboard_; }
    preferences::ThemePreferences& theme() { return *theme_; }
    preferences::LanguagePreferences& language() { return *language_; }

private:
    QSettings store_;
    PlatformAccentSource accent_;
    std::unique_ptr<preferences::KeyboardPreferences> keyboard_;
    std::unique_ptr<preferences::ThemePreferences> theme_;
    std::unique_ptr<preferences::LanguagePreferences> language_;
};

} // namespace ruzedor::ui::test
