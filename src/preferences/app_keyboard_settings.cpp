/*
 * Converts the keyboard settings to and from a host layout and JSON. An empty xkbLayout is the
 * switch throughout: it selects the built-in table of the language, and the xkb fields are then
 * left out of the printed and encoded texts.
 */
#include "preferences/app_keyboard_settings.h"

#include "preferences/settings_json.h"

namespace ruzedor::preferences {

namespace {

// A missing or null field reads as empty text, while any other type that is not a string throws
// with the field's name in the message.
QString readTextField(const nlohmann::ordered_json& object, const char* field) {
    const auto it = object.find(field);
    if (it == object.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        throw SettingsDecodeError(std::string("`") + field + "` is not a text");
    }
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

model::HostLayout AppKeyboardSettings::hostLayout() const {
    if (xkbLayout.isEmpty()) {
        return model::HostLayout::builtinLayout(language, platform);
    }
    // The stored language is not passed on; `us` fills the built-in slot whenever an xkb layout is
    // chosen.
    return model::HostLayout{model::AppKeyboardLanguage::us, xkbLayout, xkbVariant, platform};
}

AppKeyboardSettings AppKeyboardSettings::withHostLayout(const model::HostLayout& layout) const {
    AppKeyboardSettings next = *this;
    // For an xkb layout the language stays as it was, so it is still there once the xkb choice is
    // cleared. The platform is not taken from the layout in either case.
    if (layout.isBuiltin()) {
        next.language = layout.builtin;
    }
    next.xkbLayout = layout.xkbLayout;
    next.xkbVariant = layout.xkbVariant;
    return next;
}

QString AppKeyboardSettings::toString() const {
    QString text = QStringLiteral("AppKeyboardSettings(language: ") + model::printedName(language) +
                   QStringLiteral(", platform: ") + model::printedName(platform);
    if (!xkbLayout.isEmpty()) {
        text += QStringLiteral(", xkbLayout: ") + xkbLayout + QStringLiteral(", xkbVariant: ") + xkbVariant;
    }
    return text + QLatin1Char(')');
}

QString encodeAppKeyboardSettings(const AppKeyboardSettings& settings) {
    nlohmann::ordered_json json;
    json["language"] = enumText(settings.language, model::appKeyboardLanguageTexts);
    json["platform"] = enumText(settings.platform, model::appKeyboardPlatformTexts);
    // The variant is written along with the layout even when it is empty.
    if (!settings.xkbLayout.isEmpty()) {
        json["xkbLayout"] = settings.xkbLayout.toStdString();
        json["xkbVariant"] = settings.xkbVariant.toStdString();
    }
    return QString::fromStdString(json.dump());
}

AppKeyboardSettings decodeAppKeyboardSettings(const QString& text) {
    const auto json = parseSettingsObject(text, "appKeyboard");
    const AppKeyboardSettings defaults;
    // Sets only the first two members; the xkb texts start empty from their own initialisers.
    AppKeyboardSettings settings{
        readEnumField(json, "language", model::appKeyboardLanguageTexts, defaults.language),
        readEnumField(json, "platform", model::appKeyboardPlatformTexts, defaults.platform)};
    settings.xkbLayout = readTextField(json, "xkbLayout");
    // A variant has no meaning without a layout, so it is then not even read and stays empty.
    if (!settings.xkbLayout.isEmpty()) {
        settings.xkbVariant = readTextField(json, "xkbVariant");
    }
    return settings;
}

} // namespace ruzedor::preferences
