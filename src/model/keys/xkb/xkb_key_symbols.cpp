#include "model/keys/xkb/xkb_key_symbols.h"

#include <memory>
#include <xkbcommon/xkbcommon.h>

namespace ruzedor::model {

namespace {

// X11 and Wayland number keys as XKB does: the kernel's code plus 8.
constexpr std::uint32_t xkbKeycodeOffset = 8;

struct ContextFree {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapFree {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};

std::unique_ptr<xkb_context, ContextFree> newContext() {
    std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (context) {
        // An unknown layout is an answer here, not an error worth printing.
        xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
    }
    return context;
}

// Which of the four levels a modifier mask reaches; nothing for masks with other modifiers
// (Control, Alt, Lock), which no typed character should need.
std::optional<KeyLevelSymbols::Level> levelOfMask(xkb_mod_mask_t mask, xkb_mod_mask_t shift,
                                                  xkb_mod_mask_t altGr) {
    if ((mask & ~(shift | altGr)) != 0) {
        return std::nullopt;
    }
    const bool withShift = (mask & shift) != 0;
    const bool withAltGr = (mask & altGr) != 0;
    if (withAltGr) {
        return withShift ? KeyLevelSymbols::altGrShifted : KeyLevelSymbols::altGr;
    }
    return withShift ? KeyLevelSymbols::shifted : KeyLevelSymbols::base;
}

KeyLevelSymbols symbolsOf(xkb_keymap* keymap, xkb_keycode_t keycode, xkb_mod_mask_t shift,
                          xkb_mod_mask_t altGr) {
    KeyLevelSymbols symbols;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keycode, 0);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t* keysyms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, keycode, 0, level, &keysyms) != 1) {
            continue;
        }
        std::array<xkb_mod_mask_t, 8> masks{};
        const std::size_t count =
            xkb_keymap_key_get_mods_for_level(keymap, keycode, 0, level, masks.data(), masks.size());
        for (std::size_t i = 0; i < count; ++i) {
            const auto reached = levelOfMask(masks.at(i), shift, altGr);
            // The first level that gives a modifier combination keeps it.
            if (reached && symbols.keysyms.at(*reached) == 0) {
                symbols.keysyms.at(*reached) = keysyms[0];
            }
        }
    }
    return symbols;
}

bool rightAltIsAltGr(xkb_keymap* keymap) {
    constexpr xkb_keycode_t rightAlt = 100 + xkbKeycodeOffset;
    const xkb_keysym_t* keysyms = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap, rightAlt, 0, 0, &keysyms);
    return count == 1 && keysyms[0] == XKB_KEY_ISO_Level3_Shift;
}

} // namespace

std::optional<XkbKeySymbols> XkbKeySymbols::compile(const QString& layout, const QString& variant) {
    const auto context = newContext();
    if (!context) {
        return std::nullopt;
    }
    const QByteArray layoutText = layout.toUtf8();
    const QByteArray variantText = variant.toUtf8();
    const xkb_rule_names names{"evdev", "pc105", layoutText.constData(), variantText.constData(), ""};
    const std::unique_ptr<xkb_keymap, KeymapFree> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return std::nullopt;
    }
    // In the evdev rules AltGr sets the LevelThree virtual modifier, which is Mod5.
    const auto maskOf = [&keymap](const char* name) -> xkb_mod_mask_t {
        const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap.get(), name);
        return index == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t{1} << index;
    };
    const xkb_mod_mask_t shift = maskOf(XKB_MOD_NAME_SHIFT);
    // AltGr levels count only when Right Alt reaches them: typed text presses Right Alt for them,
    // and plain US has those levels defined but no key to reach them.
    const xkb_mod_mask_t altGr = rightAltIsAltGr(keymap.get()) ? maskOf("Mod5") : 0;
    XkbKeySymbols result;
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap.get());
    for (xkb_keycode_t keycode = xkb_keymap_min_keycode(keymap.get()); keycode <= last; ++keycode) {
        if (keycode < xkbKeycodeOffset) {
            continue;
        }
        const KeyLevelSymbols symbols = symbolsOf(keymap.get(), keycode, shift, altGr);
        if (symbols.at(KeyLevelSymbols::base) != 0 || symbols.at(KeyLevelSymbols::shifted) != 0) {
            result.keys_.emplace(keycode - xkbKeycodeOffset, symbols);
        }
    }
    return result;
}

const KeyLevelSymbols* XkbKeySymbols::forEvdevCode(std::uint32_t evdevCode) const {
    const auto found = keys_.find(evdevCode);
    return found == keys_.end() ? nullptr : &found->second;
}

std::optional<char32_t> keysymCharacter(std::uint32_t keysym) {
    const std::uint32_t character = xkb_keysym_to_utf32(keysym);
    // Controls (Tab, Return, Escape…) are keys with legends of their own, not typed characters.
    if (character < 0x20 || character == 0x7F) {
        return std::nullopt;
    }
    return static_cast<char32_t>(character);
}

QString keysymLegend(std::uint32_t keysym) {
    // Dead keys show the accent they add; the spacing forms read best on a cap.
    static const std::unordered_map<std::uint32_t, char16_t> accents{
        {XKB_KEY_dead_grave, u'`'},           {XKB_KEY_dead_acute, u'\u00B4'},
        {XKB_KEY_dead_circumflex, u'^'},      {XKB_KEY_dead_tilde, u'~'},
        {XKB_KEY_dead_macron, u'\u00AF'},     {XKB_KEY_dead_breve, u'\u02D8'},
        {XKB_KEY_dead_abovedot, u'\u02D9'},   {XKB_KEY_dead_diaeresis, u'\u00A8'},
        {XKB_KEY_dead_abovering, u'\u00B0'},  {XKB_KEY_dead_doubleacute, u'\u02DD'},
        {XKB_KEY_dead_caron, u'\u02C7'},      {XKB_KEY_dead_cedilla, u'\u00B8'},
        {XKB_KEY_dead_ogonek, u'\u02DB'},     {XKB_KEY_dead_iota, u'\u037A'},
        {XKB_KEY_dead_belowdot, u'.'},        {XKB_KEY_dead_hook, u'\u02C0'},
        {XKB_KEY_dead_horn, u'\u031B'},       {XKB_KEY_dead_stroke, u'/'},
        {XKB_KEY_dead_abovecomma, u'\u02BC'}, {XKB_KEY_dead_currency, u'\u00A4'},
        {XKB_KEY_dead_greek, u'\u00B5'},
    };
    if (const auto accent = accents.find(keysym); accent != accents.end()) {
        return QString(QChar(accent->second));
    }
    const auto character = keysymCharacter(keysym);
    if (!character) {
        return {};
    }
    const char32_t text[] = {*character};
    return QString::fromUcs4(text, 1);
}

} // namespace ruzedor::model
