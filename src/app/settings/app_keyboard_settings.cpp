/*
 * Turns the keyboard preferences into JSON text and back, and into readable text. Encoding and
 * decoding share one text table per enum, so a written value can be read again.
 */
#include "app/settings/app_keyboard_settings.h"

#include "app/settings/settings_json.h"

namespace ruzedor::app {

QString printedName(AppKeyboardLanguage language) {
    return enumPrintedName("AppKeyboardLanguage", language, appKeyboardLanguageTexts);
}

QString printedName(AppKeyboardPlatform platform) {
    return enumPrintedName("AppKeyboardPlatform", platform, appKeyboardPlatformTexts);
}

QString AppKeyboardSettings::toString() const {
    return QStringLiteral("AppKeyboardSettings(language: ") + printedName(language) +
           QStringLiteral(", platform: ") + printedName(platform) + QLatin1Char(')');
}

QString encodeAppKeyboardSettings(const AppKeyboardSettings& settings) {
    nlohmann::ordered_json json;
    json["language"] = enumText(settings.language, appKeyboardLanguageTexts);
    json["platform"] = enumText(settings.platform, appKeyboardPlatformTexts);
    return QString::fromStdString(json.dump());
}

AppKeyboardSettings decodeAppKeyboardSettings(const QString& text) {
    const auto json = parseSettingsObject(text, "appKeyboard");
    // A default-constructed record supplies the fallbacks, so the defaults are set in the struct
    // alone: `{}` decodes to jp and windows.
    const AppKeyboardSettings defaults;
    // The values fill the struct by position and must keep its field order, language before
    // platform.
    return {readEnumField(json, "language", appKeyboardLanguageTexts, defaults.language),
            readEnumField(json, "platform", appKeyboardPlatformTexts, defaults.platform)};
}

} // namespace ruzedor::app
