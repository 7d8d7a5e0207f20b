/*
 * Maps each settings record to one JSON text in the store, with a shared loader and a shared saver
 * behind the typed functions. The encoders and decoders are passed in or called by those
 * functions, so the shared parts know nothing of the records.
 */
#include "preferences/preference_store.h"

#include <QSettings>

namespace ruzedor::preferences {

namespace {

const QString keyboardKey = QStringLiteral("appKeyboard");
const QString themeKey = QStringLiteral("appTheme");

template <typename Record, typename Decode>
Record loadRecord(const QSettings& store, const QString& key, Decode decode) {
    const QVariant stored = store.value(key);
    // Only an absent key gives the defaults here. A present but empty text still goes to the
    // decoder, whose exceptions pass through to the caller.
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

AppKeyboardSettings loadAppKeyboardSettings(const QSettings& store) {
    return loadRecord<AppKeyboardSettings>(store, keyboardKey, decodeAppKeyboardSettings);
}

bool hasStoredAppKeyboardSettings(const QSettings& store) {
    // Looks at the key alone and decodes nothing, so it does not throw on a damaged record.
    return store.contains(keyboardKey);
}

void saveAppKeyboardSettings(QSettings& store, const AppKeyboardSettings& settings) {
    saveText(store, keyboardKey, encodeAppKeyboardSettings(settings));
}

AppThemeSettings loadAppThemeSettings(const QSettings& store) {
    return loadRecord<AppThemeSettings>(store, themeKey, decodeAppThemeSettings);
}

void saveAppThemeSettings(QSettings& store, const AppThemeSettings& settings) {
    saveText(store, themeKey, encodeAppThemeSettings(settings));
}

} // namespace ruzedor::preferences
