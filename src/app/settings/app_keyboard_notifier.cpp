/*
 * Each setter copies the held settings, changes one field and hands the copy to update(), which
 * stores, keeps and announces it.
 */
#include "app/settings/app_keyboard_notifier.h"

namespace ruzedor::app {

AppKeyboardNotifier::AppKeyboardNotifier(AppKeyboardSettingsRepository repository, QObject* parent)
    : QObject(parent)
    , repository_(repository)
    , settings_(loadOrDefaults(repository_, "keyboard")) {}

void AppKeyboardNotifier::setPlatform(AppKeyboardPlatform platform) {
    AppKeyboardSettings next = settings_;
    next.platform = platform;
    update(next);
}

void AppKeyboardNotifier::setLanguage(AppKeyboardLanguage language) {
    AppKeyboardSettings next = settings_;
    next.language = language;
    update(next);
}

void AppKeyboardNotifier::update(const AppKeyboardSettings& settings) {
    // Saving and assigning come before the signal, so slots that call settings() find the new
    // value.
    repository_.save(settings);
    settings_ = settings;
    Q_EMIT changed(settings_);
}

} // namespace ruzedor::app
