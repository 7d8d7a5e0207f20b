/*
 * Keeps the current keyboard settings in memory beside the stored copy. The start value is picked
 * once, during construction; afterwards the setters all end in the same update, which saves,
 * replaces the copy in memory and then signals.
 */
#include "preferences/keyboard_preferences.h"

#include "preferences/desktop_layout.h"
#include "preferences/preference_store.h"

namespace ruzedor::preferences {

namespace {

AppKeyboardSettings startingSettings(const QSettings& store, const DesktopLayoutProbe* desktop) {
    // A stored but unreadable record still counts as stored, so it leads to the defaults below and
    // not to the desktop's layout.
    if (desktop != nullptr && !hasStoredAppKeyboardSettings(store)) {
        return settingsForNewUser(desktop->currentLayout());
    }
    return loadOrDefaults([&store] { return loadAppKeyboardSettings(store); }, "keyboard");
}

} // namespace

KeyboardPreferences::KeyboardPreferences(QSettings& store, const DesktopLayoutProbe* desktop, QObject* parent)
    : QObject(parent)
    , store_(store)
    , settings_(startingSettings(store, desktop)) {}

void KeyboardPreferences::setPlatform(model::AppKeyboardPlatform platform) {
    AppKeyboardSettings next = settings_;
    next.platform = platform;
    update(next);
}

void KeyboardPreferences::setLanguage(model::AppKeyboardLanguage language) {
    // The built-in table depends on the platform too, so the current one is passed along.
    setHostLayout(model::HostLayout::builtinLayout(language, settings_.platform));
}

void KeyboardPreferences::setHostLayout(const model::HostLayout& layout) {
    update(settings_.withHostLayout(layout));
}

void KeyboardPreferences::update(const AppKeyboardSettings& settings) {
    saveAppKeyboardSettings(store_, settings);
    // Assigned before the signal, so a listener that calls settings() already sees the new value.
    settings_ = settings;
    Q_EMIT changed(settings_);
}

} // namespace ruzedor::preferences
