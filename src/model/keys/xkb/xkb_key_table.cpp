#include "model/keys/xkb/xkb_key_table.h"

#include "model/keys/hid_key_table_data.h"
#include "model/keys/host_key_press.h"

namespace ruzedor::model {

namespace {

constexpr std::uint32_t keyboardPage = 0x070000;
// The US table's own entry for Shift + the semicolon key: the colon.
constexpr std::uint32_t shiftedSemicolon = 0x02070033;
constexpr std::uint32_t nonUsHash = keyboardPage | 0x32;
constexpr std::uint32_t nonUsBackslash = keyboardPage | 0x64;

// The name of the ISO keys that ANSI keyboards lack: their characters alone would not tell them
// apart (Non-US # types what the backslash key types) nor find them by it.
QString isoKeyName(std::uint32_t usage) {
    switch (usage) {
    case nonUsHash:
        return QStringLiteral(" (Non-US #)");
    case nonUsBackslash:
        return QStringLiteral(" (Non-US \\, 102nd key)");
    default:
        return {};
    }
}

// A letter key: its shifted character is the capital of its base one, so the cap shows the capital
// alone, as printed keyboards do.
bool isLetterPair(const QString& base, const QString& shifted) {
    return base.size() == 1 && base.at(0).isLower() && shifted == base.toUpper();
}

QString describe(const QString& base, const QString& shifted, const QString& altGr) {
    QString text = shifted.isEmpty() || shifted == base ? base : base + QStringLiteral(" and ") + shifted;
    if (!altGr.isEmpty()) {
        text += QStringLiteral(", AltGr ") + altGr;
    }
    return text;
}

// Whether a cap shows this AltGr character: ASCII, currency signs and the superscripts and micro
// sign that keyboards print. Layouts put arrows, quotes and ligatures on nearly every key's third
// level; drawn on every cap they would crowd out the legends people look for, so only the tooltip
// names those.
bool printedOnCaps(const QString& character) {
    if (character.size() != 1) {
        return false;
    }
    const char16_t code = character.at(0).unicode();
    return (code > 0x20 && code < 0x7F) || character.at(0).category() == QChar::Symbol_Currency ||
           code == u'²' || code == u'³' || code == u'µ';
}

std::optional<HidKey> legendsOf(const HidKey& usKey, const KeyLevelSymbols& levels) {
    const QString base = keysymLegend(levels.at(KeyLevelSymbols::base));
    const QString shifted = keysymLegend(levels.at(KeyLevelSymbols::shifted));
    const QString altGr = keysymLegend(levels.at(KeyLevelSymbols::altGr));
    if (base.isEmpty()) {
        return std::nullopt;
    }
    HidKey key = usKey;
    // An AltGr level that only repeats the plain one is no legend of its own.
    const QString ownAltGr = altGr == base || altGr == shifted ? QString() : altGr;
    key.altGrLegend = printedOnCaps(ownAltGr) ? std::optional<QString>(ownAltGr) : std::nullopt;
    key.description = describe(base, shifted, ownAltGr) + isoKeyName(usKey.code);
    if (isLetterPair(base, shifted)) {
        key.symbol = shifted;
        key.sublegend = std::nullopt;
        return key;
    }
    key.symbol = base;
    key.sublegend = shifted.isEmpty() || shifted == base ? std::nullopt : std::optional<QString>(shifted);
    return key;
}

// The US legends with the platform's modifier names (Command and Option on macOS).
const HidKeyTable& usTableOf(AppKeyboardPlatform platform) {
    static const HidKeyTable macOs = baseKeyTable().derive(hid_key_data::macOsEntries());
    return platform == AppKeyboardPlatform::macOs ? macOs : baseKeyTable();
}

} // namespace

const std::vector<std::uint32_t>& layoutDependentUsages() {
    static const std::vector<std::uint32_t> usages = [] {
        std::vector<std::uint32_t> list;
        for (std::uint32_t id = 0x04; id <= 0x27; ++id) {
            list.push_back(keyboardPage | id); // A … Z, 1 … 0
        }
        for (std::uint32_t id = 0x2D; id <= 0x38; ++id) {
            list.push_back(keyboardPage | id); // - = [ ] \ # ; ' ` , . /
        }
        list.push_back(keyboardPage | 0x87); // ろ (International 1)
        list.push_back(keyboardPage | 0x89); // ¥ (International 3)
        list.push_back(nonUsBackslash);      // the ISO key beside Left Shift
        return list;
    }();
    return usages;
}

HidKeyTable xkbKeyTable(const XkbKeySymbols& symbols, AppKeyboardPlatform platform) {
    const HidKeyTable& us = usTableOf(platform);
    std::vector<HidKey> putIn;
    for (const std::uint32_t usage : layoutDependentUsages()) {
        const HidKey* usKey = us.find(usage);
        const auto evdev = evdevCodeFromHidUsage(usage);
        const KeyLevelSymbols* levels = evdev ? symbols.forEvdevCode(*evdev) : nullptr;
        if (usKey == nullptr || levels == nullptr) {
            continue;
        }
        if (auto key = legendsOf(*usKey, *levels)) {
            putIn.push_back(*key);
        }
    }
    // Shift + the semicolon key is whatever that key types shifted here.
    if (const HidKey* colon = us.find(shiftedSemicolon); colon != nullptr) {
        const auto evdev = evdevCodeFromHidUsage(shiftedSemicolon & 0x00FFFFFFu);
        const KeyLevelSymbols* levels = evdev ? symbols.forEvdevCode(*evdev) : nullptr;
        const QString shifted = levels ? keysymLegend(levels->at(KeyLevelSymbols::shifted)) : QString();
        if (!shifted.isEmpty()) {
            HidKey key = *colon;
            key.symbol = shifted;
            key.description = shifted;
            putIn.push_back(key);
        }
    }
    return us.derive(putIn);
}

} // namespace ruzedor::model
