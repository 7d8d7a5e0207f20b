/*
 * Converts between xkb-style layout names and HostLayout values. Parsed text goes through fromXkb,
 * which turns a plain built-in name into the built-in layout, so both spellings compare equal.
 */
#include "model/keys/host_layout.h"

#include <QRegularExpression>

namespace ruzedor::model {

QString HostLayout::name() const {
    if (isBuiltin()) {
        // The enum value is the index into the texts, so both must keep the same order; fromXkb
        // relies on this too.
        return QLatin1String(appKeyboardLanguageTexts.at(static_cast<std::size_t>(builtin)));
    }
    return xkbVariant.isEmpty() ? xkbLayout : xkbLayout + QLatin1Char('(') + xkbVariant + QLatin1Char(')');
}

HostLayout HostLayout::builtinLayout(AppKeyboardLanguage language, AppKeyboardPlatform platform) {
    return HostLayout{language, {}, {}, platform};
}

HostLayout HostLayout::fromXkb(const QString& layout, const QString& variant, AppKeyboardPlatform platform) {
    if (variant.isEmpty()) {
        for (std::size_t i = 0; i < appKeyboardLanguageTexts.size(); ++i) {
            if (layout == QLatin1String(appKeyboardLanguageTexts.at(i))) {
                return builtinLayout(static_cast<AppKeyboardLanguage>(i), platform);
            }
        }
    }
    // The unused builtin field still counts in operator==, so it gets one fixed value.
    return HostLayout{AppKeyboardLanguage::us, layout, variant, platform};
}

std::optional<HostLayout> hostLayoutFromName(const QString& name, AppKeyboardPlatform platform) {
    static const QRegularExpression form(QStringLiteral("^([A-Za-z0-9_-]+)(?:\\(([A-Za-z0-9_-]+)\\))?$"));
    const QRegularExpressionMatch match = form.match(name.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Without parentheses the second capture is empty, so "us" can become built-in while
    // "us(dvorak)" stays an xkb layout.
    return HostLayout::fromXkb(match.captured(1), match.captured(2), platform);
}

} // namespace ruzedor::model
