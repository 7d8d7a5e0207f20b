#include "preferences/app_keyboard_settings.h"

#include "preferences/settings_json.h"

namespace ruzedor::preferences {

QString AppKeyboardSettings::toString() const {
    return QStringLiteral("AppKeyboardSettings(language: ") + model::printedName(language) +
           QStringLiteral(", platform: ") + model::printedName(platform) + QLatin1Char(')');
}

QString encodeAppKeyboardSettings(const AppKeyboardSettings& settings) {
    nlohmann::ordered_json json;
    json["language"] = enumText(settings.language, model::appKeyboardLanguageTexts);
    json["platform"] = enumText(settings.platform, model::appKeyboardPlatformTexts);
    return QString::fromStdString(json.dump());
}

AppKeyboardSettings decodeAppKeyboardSettings(const QString& text) {
    const auto json = parseSettingsObject(text, "appKeyboard");
    const AppKeyboardSettings defaults;
    return {readEnumField(json, "language", model::appKeyboardLanguageTexts, defaults.language),
            readEnumField(json, "platform", model::appKeyboardPlatformTexts, defaults.platform)};
}

} // namespace ruzedor::preferences
