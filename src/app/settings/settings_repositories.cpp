/*
 * Loads and saves each settings record as one JSON text under its own key. Both repositories go
 * through loadRecord and saveText and differ only in key, record type and conversion functions.
 */
#include "app/settings/settings_repositories.h"

#include <QSettings>

namespace ruzedor::app {

namespace {

// Renaming a key makes preferences stored under the old name unreachable, so they load as
// defaults.
const QString keyboardKey = QStringLiteral("appKeyboard");
const QString themeKey = QStringLiteral("appTheme");

template <typename Record, typename Decode>
Record loadRecord(const QSettings& store, const QString& key, Decode decode) {
    const QVariant stored = store.value(key);
    // Only an absent key gives the defaults here; a stored value goes to decode, whose exception
    // passes on to the caller.
    if (!stored.isValid()) {
        return Record{};
    }
    return decode(stored.toString());
}

void saveText(QSettings& store, const QString& key, const QString& text) {
    store.setValue(key, text);
    // Written at once so that a crash right after a change does not lose it.
    store.sync();
}

} // namespace

AppKeyboardSettings AppKeyboardSettingsRepository::load() const {
    return loadRecord<AppKeyboardSettings>(store_, keyboardKey, decodeAppKeyboardSettings);
}

void AppKeyboardSettingsRepository::save(const AppKeyboardSettings& settings) {
    saveText(store_, keyboardKey, encodeAppKeyboardSettings(settings));
}

AppThemeSettings AppThemeSettingsRepository::load() const {
    return loadRecord<AppThemeSettings>(store_, themeKey, decodeAppThemeSettings);
}

void AppThemeSettingsRepository::save(const AppThemeSettings& settings) {
    saveText(store_, themeKey, encodeAppThemeSettings(settings));
}

} // namespace ruzedor::app
