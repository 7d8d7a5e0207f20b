/*
 * Prints an enum value as its type name, a dot and its text. The value is the index into the text
 * table, and at() throws std::out_of_range for one beyond it.
 */
#include "model/keys/app_keyboard_types.h"

namespace ruzedor::model {

namespace {
template <typename Enum, std::size_t N>
QString printed(const char* typeName, Enum value, const std::array<const char*, N>& texts) {
    return QLatin1String(typeName) + QLatin1Char('.') +
           QLatin1String(texts.at(static_cast<std::size_t>(value)));
}
} // namespace

QString printedName(AppKeyboardLanguage language) {
    return printed("AppKeyboardLanguage", language, appKeyboardLanguageTexts);
}

QString printedName(AppKeyboardPlatform platform) {
    return printed("AppKeyboardPlatform", platform, appKeyboardPlatformTexts);
}

} // namespace ruzedor::model
