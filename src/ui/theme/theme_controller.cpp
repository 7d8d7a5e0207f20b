#include "ui/theme/theme_controller.h"

#include "base/log.h"
#include "preferences/theme_preferences.h"
#include "ui/theme/focus_cue.h"
#include "ui/theme/platform_accent_source.h"
#include "ui/theme/style_sheet.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace ruzedor::ui {
namespace {

QColor toColor(const preferences::Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

bool isDark(preferences::ThemeMode mode) {
    switch (mode) {
    case preferences::ThemeMode::light:
        return false;
    case preferences::ThemeMode::dark:
        return true;
    case preferences::ThemeMode::system:
        break;
    }
    return platformPaletteIsDark();
}

} // namespace

AccentShades toShades(const preferences::AccentPalette& palette) {
    return {toColor(palette.darkest), toColor(palette.darker), toColor(palette.dark),
            toColor(palette.normal),  toColor(palette.light),  toColor(palette.lighter),
            toColor(palette.lightest)};
}

QPalette paletteFor(const ThemeColors& colors) {
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, colors.window);
        palette.setColor(group, QPalette::WindowText, colors.text);
        palette.setColor(group, QPalette::Base, colors.control);
        palette.setColor(group, QPalette::AlternateBase, colors.card);
        palette.setColor(group, QPalette::Text, colors.text);
        palette.setColor(group, QPalette::Button, colors.control);
        palette.setColor(group, QPalette::ButtonText, colors.text);
        palette.setColor(group, QPalette::Highlight, colors.accent);
        palette.setColor(group, QPalette::HighlightedText, colors.onAccent);
        palette.setColor(group, QPalette::ToolTipBase, colors.card);
        palette.setColor(group, QPalette::ToolTipText, colors.text);
        palette.setColor(group, QPalette::PlaceholderText, colors.secondaryText);
        palette.setColor(group, QPalette::Mid, colors.controlBorder);
        palette.setColor(group, QPalette::Link, colors.accentText);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colors.disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, colors.disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, colors.disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Window, colors.window);
    palette.setColor(QPalette::Disabled, QPalette::Base, colors.controlPressed);
    palette.setColor(QPalette::Disabled, QPalette::Button, colors.controlPressed);
    return palette;
}

ThemeController::ThemeController(preferences::ThemePreferences& settings, QObject* parent)
    : QObject(parent)
    , settings_(settings) {
    connect(&settings_, &preferences::ThemePreferences::changed, this, &ThemeController::apply);
    const QPalette platform = platformPalette();
    platformWindow_ = platform.color(QPalette::Active, QPalette::Window);
    platformHighlight_ = platform.color(QPalette::Active, QPalette::Highlight);
    qApp->installEventFilter(this);
    // The style sheet draws focus rings only where this marks keyboard focus.
    new FocusCue(this);
    apply();
}

void ThemeController::watch(QWidget* window) {
    windows_.emplace_back(window);
    window->setPalette(paletteFor(currentTheme()));
}

bool ThemeController::eventFilter(QObject* watched, QEvent* event) {
    // The platform may have changed its colours: the system accent (and, in system mode, light or
    // dark) may have changed with them. Every window hears of it; one look is enough.
    const bool platformNews = (event->type() == QEvent::ApplicationPaletteChange && !applying_) ||
                              (event->type() == QEvent::ThemeChange && watched->isWindowType());
    if (platformNews && !recheckPending_) {
        recheckPending_ = true;
        QMetaObject::invokeMethod(this, &ThemeController::recheckPlatform, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void ThemeController::recheckPlatform() {
    recheckPending_ = false;
    applying_ = true;
    const QPalette platform = rereadPlatformPalette();
    applying_ = false;
    const QColor window = platform.color(QPalette::Active, QPalette::Window);
    const QColor highlight = platform.color(QPalette::Active, QPalette::Highlight);
    if (window == platformWindow_ && highlight == platformHighlight_) {
        apply();
        return;
    }
    platformWindow_ = window;
    platformHighlight_ = highlight;
    logging::debug(QStringLiteral("platform palette changed"));
    // Applies the theme again through the preferences' change.
    settings_.systemAccentColorChanged();
}

void ThemeController::apply() {
    const ThemeColors colors =
        makeThemeColors(isDark(settings_.settings().themeMode), toShades(settings_.effectiveAccentColor()));
    setCurrentTheme(colors);
    const QPalette palette = paletteFor(colors);
    applying_ = true;
    // Application-wide, so that popups, completer lists, menus, tooltips and file dialogs, which
    // are windows of their own and inherit nothing from the main window, follow the theme too.
    QApplication::setPalette(palette);
    for (const QPointer<QWidget>& window : windows_) {
        if (window != nullptr) {
            window->setPalette(palette);
        }
    }
    qApp->setStyleSheet(styleSheetFor(colors));
    // Hidden windows (menus) hear of the new palette from posted events, after this returns: those
    // echoes are no platform news. Taken for news, each would apply the theme again, whose echoes
    // would again be news, restyling the application without end.
    QMetaObject::invokeMethod(
        this, [this] { applying_ = false; }, Qt::QueuedConnection);
}

} // namespace ruzedor::ui
