#pragma once

#include "app/settings/app_keyboard_notifier.h"
#include "app/settings/app_theme_notifier.h"
#include "ui/theme/platform_accent_source.h"

#include <memory>
#include <QSettings>
#include <QString>

namespace ruzedor::ui::test {

// The preferences store in a file of the test's own, with the two notifiers over it. Destroying
// and rebuilding it on the same file is a restart of the store.
class TestSettings {
public:
    explicit TestSettings(const QString& filePath);

    QSettings& store() { return store_; }
    app::AppKeyboardNotifier& keyboard() { return *keyboard_; }
    app::AppThemeNotifier& theme() { return *theme_; }

private:
    QSettings store_;
    PlatformAccentSource accent_;
    std::unique_ptr<app::AppKeyboardNotifier> keyboard_;
    std::unique_ptr<app::AppThemeNotifier> theme_;
};

} // namespace ruzedor::ui::test
