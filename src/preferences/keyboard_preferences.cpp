#include "preferences/keyboard_preferences.h"

#include "preferences/preference_store.h"

namespace ruzedor::preferences {

KeyboardPreferences::KeyboardPreferences(QSettings& store, QObject* parent)
    : QObject(parent)
    , store_(store)
    , settings_(loadOrDefaults([&store] { return loadAppKeyboardSettings(store); }, "keyboard")) {}

void KeyboardPreferences::setPlatform(model::AppKeyboardPlatform platform) {
    AppKeyboardSettings next = settings_;
    next.platform = platform;
    update(next);
}

void KeyboardPreferences::setLanguage(model::AppKeyboardLanguage language) {
    AppKeyboardSettings next = settings_;
    next.language = language;
    update(next);
}

void KeyboardPreferences::update(const AppKeyboardSettings& settings) {
    saveAppKeyboardSettings(store_, settings);
    settings_ = settings;
    Q_EMIT changed(settings_);
}

} // namespace ruzedor::preferences
