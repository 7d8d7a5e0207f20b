/*
 * Builds two texts for a behavior: a short label that spells out its keys and numbers, and a list
 * label that leaves out the keys and puts a number in parentheses. Both public functions go
 * through labels, which visits the variant, builds the pair and lets the caller pick one half.
 * Kinds with parameters combine a leading word with their values, and kinds without parameters
 * take fixed words from plainLabels.
 */
#include "model/behavior/behavior_labels.h"

#include "model/behavior/behavior_overloaded.h"

#include <array>

namespace ruzedor::model {

namespace {

// Both forms are made together so that each kind's wording stays in one place.
struct LabelPair {
    QString shortLabel;
    QString listLabel;
};

// The word a parameterised kind's labels start with.
QString kindWord(BehaviorType kind) {
    // Layer-tap, mod-tap, macro and the command kinds write their word directly in their own label
    // code. A kind that reaches the key, layer or macro time templates without a case here would
    // get a label with no leading word.
    switch (kind) {
    case BehaviorType::keyPress:
        return QStringLiteral("kp");
    case BehaviorType::keyToggle:
        return QStringLiteral("kt");
    case BehaviorType::stickyKey:
        return QStringLiteral("sk");
    case BehaviorType::momentaryLayer:
        return QStringLiteral("mo");
    case BehaviorType::toLayer:
        return QStringLiteral("to");
    case BehaviorType::toggleLayer:
        return QStringLiteral("tog");
    case BehaviorType::stickyLayer:
        return QStringLiteral("sl");
    case BehaviorType::macroTapTime:
        return QStringLiteral("macro_tap_time");
    case BehaviorType::macroWaitTime:
        return QStringLiteral("macro_wait_time");
    default:
        return {};
    }
}

// The switch handles the kinds whose two texts differ, and undefined has an empty list label on
// purpose of its row. The others are looked up in the table below it.
LabelPair plainLabels(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::undefined:
        return {QStringLiteral("Undefined"), QString()};
    case BehaviorType::backlight:
        return {QStringLiteral("Backlight"), QStringLiteral("bl")};
    case BehaviorType::extPower:
        return {QStringLiteral("ExtPower"), QStringLiteral("ext_power")};
    case BehaviorType::none:
        return {QStringLiteral("none"), QStringLiteral("-")};
    case BehaviorType::transparent:
        return {QStringLiteral("transparent"), QStringLiteral("▽")};
    default:
        break;
    }
    // The remaining parameterless kinds show the same word in both places.
    static const std::array<std::pair<BehaviorType, QString>, 10> sameWord{{
        {BehaviorType::capsWord, QStringLiteral("caps_word")},
        {BehaviorType::graveEscape, QStringLiteral("grave_escape")},
        {BehaviorType::keyRepeat, QStringLiteral("key_repeat")},
        {BehaviorType::sysReset, QStringLiteral("sys_reset")},
        {BehaviorType::bootloaderReset, QStringLiteral("bootloader")},
        {BehaviorType::rgbUnderglow, QStringLiteral("rgb_ug")},
        {BehaviorType::macroTap, QStringLiteral("macro_tap")},
        {BehaviorType::macroPress, QStringLiteral("macro_press")},
        {BehaviorType::macroRelease, QStringLiteral("macro_release")},
        {BehaviorType::macroPauseForRelease, QStringLiteral("macro_pause_for_release")},
    }};
    // The table is built on the first call and reused afterwards.
    for (const auto& [type, word] : sameWord) {
        if (type == kind) {
            return {word, word};
        }
    }
    // Reached only by a kind that is in neither the switch nor the table; both labels are then
    // empty.
    return {};
}

QString number(std::int64_t value) {
    return QString::number(value);
}

// The word "lt" with 2 gives "lt(2)".
QString inParentheses(const QString& word, std::int64_t value) {
    return word + QLatin1Char('(') + number(value) + QLatin1Char(')');
}

// Select with profile 2 gives "bt SEL 2" and "bt SEL(2)". Next gives "bt NXT" twice, because a
// stored profile has no meaning for it and must not show.
LabelPair bluetoothLabels(const BluetoothBehavior& b) {
    const QString word = QStringLiteral("bt ") + shortWord(b.command);
    if (!takesProfile(b.command)) {
        return {word, word};
    }
    return {word + QLatin1Char(' ') + number(b.profile), inParentheses(word, b.profile)};
}

// There is no catch-all branch, so a new alternative in the variant fails to compile until it gets
// labels here. Every branch has to return a LabelPair, since std::visit needs one common result
// type.
LabelPair labels(const Behavior& behavior) {
    return std::visit(
        Overloaded{
            [](const BluetoothBehavior& b) { return bluetoothLabels(b); },
            []<BehaviorType K>(const KeyBehavior<K>& b) {
                // The list label is the bare word, so all behaviors of one key kind share it.
                return LabelPair{kindWord(K) + QLatin1Char(' ') + b.key.toString(), kindWord(K)};
            },
            [](const LayerTapBehavior& b) {
                // Layer 2 gives "lt 2 " followed by the key, and "lt(2)" for the list, where the
                // key is dropped.
                return LabelPair{QStringLiteral("lt ") + number(b.layer) + QLatin1Char(' ') +
                                     b.key.toString(),
                                 inParentheses(QStringLiteral("lt"), b.layer)};
            },
            [](const ModTapBehavior& b) {
                // The hold key comes before the tap key; swapping them would make the label read
                // as a different binding.
                return LabelPair{QStringLiteral("mt ") + b.holdKey.toString() + QLatin1Char(' ') +
                                     b.tapKey.toString(),
                                 QStringLiteral("mt")};
            },
            [](const MacroBehavior& b) {
                // The two forms differ in case as well: index 3 gives "Macro:3" and "MACRO(3)".
                return LabelPair{QStringLiteral("Macro:") + number(b.index),
                                 inParentheses(QStringLiteral("MACRO"), b.index)};
            },
            []<BehaviorType K>(const LayerBehavior<K>& b) {
                // K is known at compile time, so one branch serves all layer kinds: momentary
                // layer 1 gives "mo 1" and "mo(1)".
                return LabelPair{kindWord(K) + QLatin1Char(' ') + number(b.layer),
                                 inParentheses(kindWord(K), b.layer)};
            },
            []<BehaviorType K>(const MacroTimeBehavior<K>& b) {
                // A colon separates the time here instead of a space: 30 gives "macro_tap_time:30"
                // and "macro_tap_time(30)".
                return LabelPair{kindWord(K) + QLatin1Char(':') + number(b.milliseconds),
                                 inParentheses(kindWord(K), b.milliseconds)};
            },
            [](const MouseKeyPressBehavior& b) {
                // The button is part of the word, so both labels are equal, such as "mkp LCLK".
                const QString word = QStringLiteral("mkp ") + shortWord(b.button);
                return LabelPair{word, word};
            },
            [](const OutputsBehavior& b) {
                const QString word = QStringLiteral("out ") + shortWord(b.command);
                return LabelPair{word, word};
            },
            []<BehaviorType K>(const PlainBehavior<K>&) { return plainLabels(K); },
        },
        behavior.value());
}

} // namespace

// The whole pair is built on each call and the other half is discarded; nothing is cached.
QString shortLabel(const Behavior& behavior) {
    return labels(behavior).shortLabel;
}

QString listLabel(const Behavior& behavior) {
    return labels(behavior).listLabel;
}

} // namespace ruzedor::model
