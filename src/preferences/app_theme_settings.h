#pragma once

#include <array>
#include <QString>

namespace ruzedor::preferences {

enum class ThemeMode { system, light, dark };
enum class AccentColorMode { system, manual };
enum class AccentColorType { yellow, orange, red, magenta, purple, blue, teal, green };

// The value names, in enumeration order; they are also the stored JSON texts.
inline constexpr std::array<const char*, 3> themeModeTexts{"system", "light", "dark"};
inline constexpr std::array<const char*, 2> accentColorModeTexts{"system", "manual"};
inline constexpr std::array<const char*, 8> accentColorTypeTexts{"yellow", "orange", "red",  "magenta",
                                                                 "purple", "blue",   "teal", "green"};

// "ThemeMode.dark", "AccentColorMode.manual", "AccentColorType.teal"
QString printedName(ThemeMode mode);
QString printedName(AccentColorMode mode);
QString printedName(AccentColorType color);

// How the window is coloured. The chosen accent colour is kept even while the mode is system.
struct AppThemeSettings {
    ThemeMode themeMode = ThemeMode::system;
    AccentColorMode accentColorMode = AccentColorMode::system;
    AccentColorType accentColor = AccentColorType::orange;

    friend bool operator==(const AppThemeSettings&, const AppThemeSettings&) = default;

    QString toString() const;
};

// Compact JSON {"themeMode": ..., "accentColorMode": ..., "accentColor": ...}.
QString encodeAppThemeSettings(const AppThemeSettings& settings);
// Missing or null fields take their defaults, extra fields are ignored; throws SettingsDecodeError.
AppThemeSettings decodeAppThemeSettings(const QString& text);

} // namespace ruzedor::preferences
