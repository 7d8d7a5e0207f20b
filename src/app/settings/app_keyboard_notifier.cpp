#include "app/settings/app_keyboard_notifier.h"

#include "app/logging/log.h"
#include "app/settings/settings_json.h"

namespace ruzedor::app {

namespace {

AppKeyboardSettings loadOrDefaults(const AppKeyboardSettingsRepository& repository) {
    try {
        return repository.load();
    } catch (const SettingsDecodeError& e) {
        logging::log(logging::Level::warning,
                     QStringLiteral("The stored keyboard settings cannot be read, using the defaults."),
                     QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace

AppKeyboardNotifier::AppKeyboardNotifier(AppKeyboardSettingsRepository repository, QObject* parent)
    : QObject(parent)
    , repository_(repository)
    , settings_(loadOrDefaults(repository_)) {}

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
    repository_.save(settings);
    settings_ = settings;
    Q_EMIT changed(settings_);
}

} // namespace ruzedor::app
