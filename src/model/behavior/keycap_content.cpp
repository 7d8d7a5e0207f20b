#include "model/behavior/keycap_content.h"

#include "model/behavior/behavior_checks.h"
#include "model/behavior/behavior_labels.h"
#include "model/behavior/behavior_overloaded.h"

namespace ruzedor::model {
namespace {

// Cap forms of key names too long for a cap; tooltips keep the full names.
QString capSymbol(const HidKey& key) {
    static const std::pair<const char*, const char*> shorter[] = {
        {"Increase Brightness", "Bri+"},         {"Decrease Brightness", "Bri\u2212"},
        {"Desktop Show All Apps", "All Apps"},   {"Desktop Show All Windows", "All Windows"},
        {"Next Keyboard Layout", "Next Layout"},
    };
    for (const auto& [full, cap] : shorter) {
        if (key.symbol == QLatin1String(full)) {
            return QString::fromUtf8(cap);
        }
    }
    return key.symbol;
}

// Kinds without a key show their command as the legend, in capitals with the parameter after it
// ("BT 1", "OUT USB", "MACRO 3"); the lower-case list label would not fit a cap's corner.
std::optional<QString> commandLegend(const Behavior& behavior) {
    const auto spaced = [](const char* word, const QString& rest) {
        return QString::fromLatin1(word) + QLatin1Char(' ') + rest;
    };
    return std::visit(Overloaded{
                          [&spaced](const BluetoothBehavior& b) -> std::optional<QString> {
                              if (b.command == BluetoothCommand::select) {
                                  return spaced("BT", QString::number(b.profile));
                              }
                              const QString word = shortWord(b.command);
                              return spaced("BT", takesProfile(b.command)
                                                      ? word + QLatin1Char(' ') + QString::number(b.profile)
                                                      : word);
                          },
                          [&spaced](const OutputsBehavior& b) -> std::optional<QString> {
                              return spaced("OUT", shortWord(b.command));
                          },
                          [&spaced](const MouseKeyPressBehavior& b) -> std::optional<QString> {
                              return spaced("MKP", shortWord(b.button));
                          },
                          [&spaced](const MacroBehavior& b) -> std::optional<QString> {
                              return spaced("MACRO", QString::number(b.index));
                          },
                          [](const auto&) -> std::optional<QString> { return std::nullopt; },
                      },
                      behavior.value());
}

const HidKey* entryOf(const std::optional<KeyStroke>& key, const HidKeyTable& table) {
    return key ? table.find(key->key) : nullptr;
}

QString legendOf(const Behavior& behavior, const HidKey* first, const HidKey* second) {
    if (first == nullptr) {
        return {};
    }
    if (second != nullptr) {
        return capSymbol(*first) + QLatin1Char(' ') + capSymbol(*second);
    }
    // Only a plain key press has room for the shifted and AltGr legends; other kinds show their caption.
    if (behavior.type() != BehaviorType::keyPress) {
        return capSymbol(*first);
    }
    // The AltGr character sits beside the base one, as printed on ISO caps.
    const QString bottom = first->altGrLegend ? capSymbol(*first) + QStringLiteral("  ") + *first->altGrLegend
                                              : capSymbol(*first);
    return first->sublegend ? *first->sublegend + QLatin1Char('\n') + bottom : bottom;
}

bool carriesModifiers(const std::optional<KeyStroke>& key) {
    return key && key->mods != 0;
}

} // namespace

KeycapContent keycapContent(const Behavior& behavior, const HidKeyTable& legendTable) {
    const std::optional<KeyStroke> first = firstKey(behavior);
    const std::optional<KeyStroke> second = secondKey(behavior);
    KeycapContent content;
    content.warning = behavior.type() == BehaviorType::undefined || hasParameterError(behavior);
    // A warning takes the legend's place; the caption then still tells what the key was meant to do.
    const std::optional<QString> command = content.warning ? std::nullopt : commandLegend(behavior);
    if (command) {
        content.legend = *command;
    } else {
        if (behavior.type() != BehaviorType::keyPress) {
            content.caption = listLabel(behavior);
        }
        content.legend = legendOf(behavior, entryOf(first, legendTable), entryOf(second, legendTable));
    }
    content.modifierMarker = carriesModifiers(first) || carriesModifiers(second);
    return content;
}

} // namespace ruzedor::model
