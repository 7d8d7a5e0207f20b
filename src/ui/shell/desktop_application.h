#pragma once

#include "ui/shell/launch_options.h"
#include "ui/shell/package_info.h"

#include <memory>
#include <QObject>
#include <QPointer>

class QSettings;

namespace ruzedor::app {
class AppKeyboardNotifier;
class AppThemeNotifier;
} // namespace ruzedor::app

namespace ruzedor::vk {
class VirtualHidBus;
}

namespace ruzedor::ui {

class MainWindow;
class PlatformAccentSource;
class ThemeController;
struct AppServices;

// The desktop application put together: the log file first, then the preferences and the theme,
// the window prepared and shown, and behind the start-up gate the application state over the USB
// keyboard or the virtual one.
class DesktopApplication : public QObject {
    Q_OBJECT
public:
    DesktopApplication(LaunchOptions options, PackageInfo package, QObject* parent = nullptr);
    ~DesktopApplication() override;

    // Runs the start sequence; false (with the reason) when it cannot go on.
    bool start(QString* error);

    MainWindow* window() const;
    app::AppThemeNotifier& themeSettings() const { return *theme_; }
    app::AppKeyboardNotifier& keyboardSettings() const { return *keyboard_; }

    // The per-user folder of the application's data (log files, documents, virtual keyboard).
    static QString dataFolder();
    static QString defaultVirtualKeyboardFile();

private:
    QString windowTitle() const;
    void prepareWindow();
    bool startLogger(QString* error);
    void openPreferences();
    bool openVirtualKeyboard(QString* error);

    LaunchOptions options_;
    PackageInfo package_;
    std::unique_ptr<QSettings> store_;
    std::unique_ptr<PlatformAccentSource> accentSource_;
    std::unique_ptr<app::AppKeyboardNotifier> keyboard_;
    std::unique_ptr<app::AppThemeNotifier> theme_;
    std::unique_ptr<ThemeController> themeController_;
    std::unique_ptr<vk::VirtualHidBus> virtualBus_;
    std::unique_ptr<AppServices> services_;
    QPointer<MainWindow> window_;
};

} // namespace ruzedor::ui
