#pragma once

#include "preferences/system_desktop_layout_probe.h"
#include "ui/about/package_info.h"
#include "ui/shell/launch_options.h"
#include "virtual_keyboard/keyboard_environment.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QPointer>

class QSettings;

namespace ruzedor::preferences {
class KeyboardPreferences;
class ThemePreferences;
class LanguagePreferences;
} // namespace ruzedor::preferences

namespace ruzedor::ui {

class MainWindow;
class PlatformAccentSource;
class RootNavigationPage;
class ThemeController;
struct AppServices;

// The desktop application put together: the log file first, then the preferences and the theme,
// the window prepared and shown, and behind the start-up gate (after the splash's first frame) the
// fonts, the window icon and the application state over the USB keyboard or the virtual one.
class DesktopApplication : public QObject {
    Q_OBJECT
public:
    // Starts the process's log under the data folder; throws when it cannot. The executable brings
    // it, so that the file sink and its stack traces stay out of the user-interface library.
    using LogStarter = std::function<void(const QString& dataFolder)>;

    DesktopApplication(LaunchOptions options, PackageInfo package, LogStarter startLog,
                       QObject* parent = nullptr);
    ~DesktopApplication() override;

    // Runs the start sequence; false (with the reason) when it cannot go on.
    bool start(QString* error);

    MainWindow* window() const;
    preferences::ThemePreferences& themeSettings() const { return *theme_; }
    preferences::KeyboardPreferences& keyboardSettings() const { return *keyboard_; }

    // The per-user folder of the application's data (log files, documents, virtual keyboard).
    static QString dataFolder();
    static QString defaultVirtualKeyboardFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString windowTitle() const;
    void prepareWindow();
    // The bundled fonts and the window icon, which the splash does without; once, after its first
    // frame.
    void loadWhatTheSplashLacks();
    bool startLogger(QString* error);
    void openPreferences();
    bool openKeyboard(QString* error);

    LaunchOptions options_;
    PackageInfo package_;
    LogStarter startLog_;
    std::unique_ptr<QSettings> store_;
    std::unique_ptr<PlatformAccentSource> accentSource_;
    preferences::SystemDesktopLayoutProbe desktopLayout_;
    std::unique_ptr<preferences::KeyboardPreferences> keyboard_;
    std::unique_ptr<preferences::ThemePreferences> theme_;
    std::unique_ptr<preferences::LanguagePreferences> language_;
    std::unique_ptr<ThemeController> themeController_;
    vk::KeyboardEnvironment keyboardEnvironment_;
    std::unique_ptr<AppServices> services_;
    QPointer<MainWindow> window_;
    // The shell once the keyboard read let it be built; its info bars tell of documents not opened.
    QPointer<RootNavigationPage> shell_;
    bool splashLacksLoaded_ = false;
};

} // namespace ruzedor::ui
