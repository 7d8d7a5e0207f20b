#include "ui/shell/desktop_application.h"

#include "base/app_locale.h"
#include "base/log.h"
#include "config/app_state.h"
#include "keyboard_link/udev_device_hotplug.h"
#include "preferences/keyboard_preferences.h"
#include "preferences/language_preferences.h"
#include "preferences/theme_preferences.h"
#include "ui/dialogs/qt_file_dialogs.h"
#include "ui/shell/app_services.h"
#include "ui/shell/document_opener.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/main_window.h"
#include "ui/shell/root_navigation_page.h"
#include "ui/shell/startup_gate.h"
#include "ui/theme/platform_accent_source.h"
#include "ui/theme/theme_controller.h"
#include "ui/widgets/enter_activates_buttons.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QSettings>
#include <QStandardPaths>

namespace ruzedor::ui {

DesktopApplication::DesktopApplication(LaunchOptions options, PackageInfo package, LogStarter startLog,
                                       QObject* parent)
    : QObject(parent)
    , options_(std::move(options))
    , package_(std::move(package))
    , startLog_(std::move(startLog)) {}

DesktopApplication::~DesktopApplication() {
    delete window_.data();
}

MainWindow* DesktopApplication::window() const {
    return window_.data();
}

QString DesktopApplication::dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString DesktopApplication::defaultVirtualKeyboardFile() {
    return dataFolder() + QStringLiteral("/virtual-keyboard.json");
}

QString DesktopApplication::windowTitle() const {
    if (options_.virtualKeyboardStateFile) {
        //% "Ruzedor Tool - virtual keyboard (%1)"
        return qtTrId("shell.virtualKeyboard.title").arg(*options_.virtualKeyboardStateFile);
    }
    return QStringLiteral("Ruzedor Tool");
}

bool DesktopApplication::start(QString* error) {
    // The name the desktop shows for the application (task switcher); the window's own title bar
    // keeps the window title.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("RUZEDOR TOOL APP"));
    // The log comes first so that it keeps what reading the preferences reports (a damaged one
    // falls back to its defaults with a warning); the preferences come before the window so that
    // it is drawn in its colours from the start.
    if (!startLogger(error)) {
        return false;
    }
    logging::info(package_.toString());
    openPreferences();
    if (!openKeyboard(error)) {
        return false;
    }
    prepareWindow();
    window_->show();
    window_->activateWindow();
    window_->setFocus();
    window_->gate()->start();
    return true;
}

void DesktopApplication::openPreferences() {
    store_ = std::make_unique<QSettings>();
    accentSource_ = std::make_unique<PlatformAccentSource>();
    keyboard_ = std::make_unique<preferences::KeyboardPreferences>(*store_, &desktopLayout_);
    theme_ = std::make_unique<preferences::ThemePreferences>(*store_, *accentSource_);
    language_ = std::make_unique<preferences::LanguagePreferences>(*store_);
    // The stored choice replaces the system language set before the preferences were open.
    i18n::setCurrentLocale(language_->locale());
    themeController_ = std::make_unique<ThemeController>(*theme_);
    new EnterActivatesButtons(this);
}

bool DesktopApplication::openKeyboard(QString* error) {
    keyboardEnvironment_ = vk::openKeyboardEnvironment(options_.virtualKeyboardStateFile);
    *error = keyboardEnvironment_.error;
    return error->isEmpty();
}

void DesktopApplication::prepareWindow() {
    services_ = std::make_unique<AppServices>(
        AppServices{*keyboard_, *theme_, *language_, package_,
                    openerWithNotice(openWithSystem, [this]() -> InfoBarPresenter* {
                        return shell_ != nullptr ? shell_->infoBars() : nullptr;
                    })});
    StartupGate::Startup startup = [this] {
        loadWhatTheSplashLacks();
        config::AppStateEnvironment environment;
        environment.hidApi = keyboardEnvironment_.hidApi;
        environment.fileDialogs = std::make_shared<QtFileDialogs>([this] { return window_.data(); }, *store_);
        environment.toolVersion = package_.version;
        environment.hostLayout = [this] { return keyboard_->settings().hostLayout(); };
        // A virtual keyboard is never plugged anywhere; the USB keyboard is watched through udev.
        if (!keyboardEnvironment_.virtualBus) {
            environment.hotplug = link::UdevDeviceHotplug::start();
        }
        return std::make_unique<config::AppState>(std::move(environment));
    };
    StartupGate::ShellBuilder buildShell = [this](config::AppState& state, QWidget* parent) {
        shell_ =
            new RootNavigationPage(state, defaultPageFactory(state, *services_), services_->openUrl, parent);
        return shell_.data();
    };
    auto* gate = new StartupGate(std::move(startup), std::move(buildShell));
    window_ = new MainWindow(gate, [] { QCoreApplication::exit(0); });
    window_->prepare(windowTitle());
    // The title names the virtual keyboard in the interface language, which may change at run time.
    window_->installEventFilter(this);
    themeController_->watch(window_);
}

void DesktopApplication::loadWhatTheSplashLacks() {
    // Both take a while (the fonts, the icon's image plug-in and its renderings at several sizes):
    // the splash draws without them, so it shows sooner. A retried start-up leaves them loaded.
    if (splashLacksLoaded_) {
        return;
    }
    splashLacksLoaded_ = true;
    loadBundledFonts();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/app_icon.svg")));
}

bool DesktopApplication::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the window's own destruction sends events while it is no MainWindow any more,
    // and reading window_ then would be a downcast of a half-destroyed object.
    if (event->type() == QEvent::LanguageChange && watched == window_.data()) {
        window_->setWindowTitle(windowTitle());
    }
    return QObject::eventFilter(watched, event);
}

bool DesktopApplication::startLogger(QString* error) {
    const QString folder = dataFolder();
    if (folder.isEmpty()) {
        *error = QStringLiteral("Unable to get application support directory");
        return false;
    }
    try {
        startLog_(folder);
        return true;
    } catch (const std::exception& failure) {
        *error = QString::fromUtf8(failure.what());
        return false;
    }
}

} // namespace ruzedor::ui
