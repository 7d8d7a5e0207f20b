/*
 * Turns the theme settings into printed text and JSON and reads them back. Encoding and decoding
 * go through the same text tables, so a change to a table's texts also changes which stored
 * settings can be read.
 */
#include "preferences/app_theme_settings.h"

#include "preferences/settings_json.h"

namespace ruzedor::preferences {

QString printedName(ThemeMode mode) {
    return enumPrintedName("ThemeMode", mode, themeModeTexts);
}

QString printedName(AccentColorMode mode) {
    return enumPrintedName("AccentColorMode", mode, accentColorModeTexts);
}

QString printedName(AccentColorType color) {
    return enumPrintedName("AccentColorType", color, accentColorTypeTexts);
}

QString AppThemeSettings::toString() const {
    return QStringLiteral("AppThemeSettings(themeMode: ") + printedName(themeMode) +
           QStringLiteral(", accentColorMode: ") + printedName(accentColorMode) +
           QStringLiteral(", accentColor: ") + printedName(accentColor) + QLatin1Char(')');
}

QString encodeAppThemeSettings(const AppThemeSettings& settings) {
    // The ordered type keeps the fields in the order they are added here.
    nlohmann::ordered_json json;
    json["themeMode"] = enumText(settings.themeMode, themeModeTexts);
    json["accentColorMode"] = enumText(settings.accentColorMode, accentColorModeTexts);
    json["accentColor"] = enumText(settings.accentColor, accentColorTypeTexts);
    return QString::fromStdString(json.dump());
}

AppThemeSettings decodeAppThemeSettings(const QString& text) {
    const auto json = parseSettingsObject(text, "appTheme");
    // A default-constructed object supplies the fallback values, so they are defined only in the
    // struct itself.
    const AppThemeSettings defaults;
    // The values fill the struct by position, so their order must follow its members. Braced
    // values are evaluated from left to right, so the fields are read in this order.
    return {readEnumField(json, "themeMode", themeModeTexts, defaults.themeMode),
            readEnumField(json, "accentColorMode", accentColorModeTexts, defaults.accentColorMode),
            readEnumField(json, "accentColor", accentColorTypeTexts, defaults.accentColor)};
}

} // namespace ruzedor::preferences
