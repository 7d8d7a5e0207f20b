#pragma once

#include <array>
#include <QString>

namespace ruzedor::model {

// The host keyboard the user declares: decides which legends the key tables show.
enum class AppKeyboardLanguage { us, jp };
enum class AppKeyboardPlatform { windows, macOs };

// The value names, in enumeration order; they are also the stored JSON texts.
inline constexpr std::array<const char*, 2> appKeyboardLanguageTexts{"us", "jp"};
inline constexpr std::array<const char*, 2> appKeyboardPlatformTexts{"windows", "macOs"};

// "AppKeyboardLanguage.jp", "AppKeyboardPlatform.macOs"
QString printedName(AppKeyboardLanguage language);
QString printedName(AppKeyboardPlatform platform);

} // namespace ruzedor::model
