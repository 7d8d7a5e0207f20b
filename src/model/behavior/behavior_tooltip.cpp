/*
 * Turns a behavior into the sentence shown as its tooltip. The public entry point that takes a key
 * table looks up the entries of the behavior's keys and hands them to the other overload, which
 * picks a wording by the type of the stored value. Helpers then switch on the kind within a family
 * that shares one parameter shape. Sentences found by a qtTrId id follow the current language,
 * while those built from QStringLiteral stay English. Nothing here keeps state between calls.
 */
#include "model/behavior/behavior_tooltip.h"

#include "model/behavior/behavior_command_texts.h"
#include "model/behavior/behavior_overloaded.h"

namespace ruzedor::model {

namespace {

// Gives a layer or a time as text, so that it can be joined to other strings or passed next to a
// key text to the arg() overload that takes several strings at once.
QString number(std::int64_t value) {
    return QString::number(value);
}

// English sentences for kinds without a translation id. plainTooltip comes here for whatever it
// does not handle itself, so a kind listed in neither switch ends up with an empty tooltip.
QString untranslatedPlainTooltip(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::backlight:
        return QStringLiteral("Backlight");
    case BehaviorType::extPower:
        return QStringLiteral("ExtPower");
    case BehaviorType::rgbUnderglow:
        return QStringLiteral("rgb_ug");
    case BehaviorType::sysReset:
        return QStringLiteral("Reset the keyboard");
    case BehaviorType::bootloaderReset:
        return QStringLiteral("Resets the keyboard and puts it into bootloader mode");
    case BehaviorType::macroTap:
        return QStringLiteral("Macro will press, then release");
    case BehaviorType::macroPress:
        return QStringLiteral("Macro will only trigger a press");
    case BehaviorType::macroRelease:
        return QStringLiteral("Macro will only trigger a release");
    case BehaviorType::macroPauseForRelease:
        return QStringLiteral("Pause the macro until release");
    default:
        return {};
    }
}

// Tries the translated kinds first and leaves the rest to untranslatedPlainTooltip. To make a kind
// translatable, give it a case here; its case in the fallback is then no longer reached.
QString plainTooltip(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::capsWord:
        //% "Similar to caps lock, but automatically deactivates when any key not in a continue list is "
        //% "pressed, or if the caps word key is pressed again."
        return qtTrId("core.behaviors.capsWord.tooltip");
    case BehaviorType::graveEscape:
        //% "Esc normally, but ` when GUI isactive or ~ when Shift is active."
        return qtTrId("core.behaviors.graveEscape.tooltip");
    case BehaviorType::keyRepeat:
        //% "Repeats last key pressed."
        return qtTrId("core.behaviors.keyRepeat.tooltip");
    case BehaviorType::none:
        //% "Do nothing."
        return qtTrId("core.behaviors.none.tooltip");
    case BehaviorType::transparent:
        //% "Use the next non-transparent key."
        return qtTrId("core.behaviors.transparent.tooltip");
    default:
        return untranslatedPlainTooltip(kind);
    }
}

// Words the kinds whose single parameter is a key. Only keyPress adds the entry's description in
// parentheses; the others name the key through tooltipKeyText, which copes with a missing entry.
QString keyTooltip(BehaviorType kind, const KeyStroke& key, const std::optional<HidKey>& entry) {
    switch (kind) {
    case BehaviorType::keyPress:
        // This check has to come before the return below, which dereferences the entry for its
        // description. The other cases need no such check and show "[KEYCODE]" instead.
        if (!entry) {
            return QStringLiteral("Invalid key code");
        }
        return tooltipKeyText(key, entry) + QStringLiteral(" (") + entry->description + QLatin1Char(')');
    case BehaviorType::keyToggle:
        //% "Toggles key press %1 ."
        return qtTrId("core.behaviors.keyToggle.tooltip").arg(tooltipKeyText(key, entry));
    // Every key kind not named above gets the sticky wording, so a new one needs its own case to
    // read differently.
    default:
        return QStringLiteral("Stays pressed ") + tooltipKeyText(key, entry) +
               QStringLiteral(" until another key is pressed, then is released. ");
    }
}

// Words the kinds whose single parameter is a layer. The number goes into the text as stored,
// without a range check or a lookup of a layer name.
QString layerTooltip(BehaviorType kind, std::int64_t layer) {
    switch (kind) {
    case BehaviorType::momentaryLayer:
        //% "Turn on layer %1 while held."
        return qtTrId("core.behaviors.momentaryLayer.tooltip").arg(layer);
    case BehaviorType::toLayer:
        //% "Turn on layer %1 when pressed."
        return qtTrId("core.behaviors.toLayer.tooltip").arg(layer);
    case BehaviorType::toggleLayer:
        //% "Toggle layer %1 on/off."
        return qtTrId("core.behaviors.toggleLayer.tooltip").arg(layer);
    // As in keyTooltip, the default holds the sticky wording: layer 3 gives "Turn on layer 3 until
    // another key is pressed, then turn off".
    default:
        return QStringLiteral("Turn on layer ") + number(layer) +
               QStringLiteral(" until another key is pressed, then turn off");
    }
}

// Tells only macroTapTime apart; any other kind passed in reads as "wait". For example,
// macroTapTime with 30 gives "Set the tap time to 30 ms".
QString macroTimeTooltip(BehaviorType kind, std::int64_t milliseconds) {
    const QString setting =
        kind == BehaviorType::macroTapTime ? QStringLiteral("tap") : QStringLiteral("wait");
    return QStringLiteral("Set the ") + setting + QStringLiteral(" time to ") + number(milliseconds) +
           QStringLiteral(" ms");
}

} // namespace

QString tooltipKeyText(const KeyStroke& key, const std::optional<HidKey>& entry) {
    if (!entry) {
        return QStringLiteral("[KEYCODE]");
    }
    return keyText(key, entry);
}

QString tooltipText(const Behavior& behavior, const std::optional<HidKey>& firstEntry,
                    const std::optional<HidKey>& secondEntry) {
    // Templated lambdas receive the kind as the template argument K, because it is part of the
    // value's type and not a field. There is no catch-all lambda, so a new alternative in the
    // variant fails to compile until it is given a wording. Where two texts are inserted, one
    // arg() call takes both: chained calls would search the already inserted key text for place
    // markers again.
    return std::visit(
        Overloaded{
            [](const BluetoothBehavior& b) { return commandTooltip(b.command, b.profile); },
            [&]<BehaviorType K>(const KeyBehavior<K>& b) { return keyTooltip(K, b.key, firstEntry); },
            [&](const LayerTapBehavior& b) {
                //% "%1 on tap, swich to layer %2 while held."
                return qtTrId("core.behaviors.layerTap.tooltip")
                    .arg(tooltipKeyText(b.key, firstEntry), number(b.layer));
            },
            [&](const ModTapBehavior& b) {
                //% "%1 while held, %2 when tap."
                return qtTrId("core.behaviors.modTap.tooltip")
                    .arg(tooltipKeyText(b.holdKey, firstEntry), tooltipKeyText(b.tapKey, secondEntry));
            },
            [](const MacroBehavior& b) {
                //% "Execute macro %1 ."
                return qtTrId("core.behaviors.macro.tooltip").arg(b.index);
            },
            []<BehaviorType K>(const LayerBehavior<K>& b) { return layerTooltip(K, b.layer); },
            []<BehaviorType K>(const MacroTimeBehavior<K>& b) { return macroTimeTooltip(K, b.milliseconds); },
            [](const MouseKeyPressBehavior& b) { return commandTooltip(b.button); },
            [](const OutputsBehavior& b) { return commandTooltip(b.command); },
            []<BehaviorType K>(const PlainBehavior<K>&) { return plainTooltip(K); },
        },
        behavior.value());
}

// A behavior without a first or second key passes an empty entry, just as a key missing from the
// table does. The two cases do not mix, since only the wordings of behaviors that carry a key read
// the entries.
QString tooltipText(const Behavior& behavior, const HidKeyTable& keyTable) {
    const auto first = firstKey(behavior);
    const auto second = secondKey(behavior);
    return tooltipText(behavior, first ? keyTable.lookup(first->key) : std::nullopt,
                       second ? keyTable.lookup(second->key) : std::nullopt);
}

} // namespace ruzedor::model
