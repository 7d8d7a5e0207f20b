/*
 * Turns a behavior into what its keycap shows: legend, caption, warning and modifier marker.
 * keycapContent takes up to two key strokes from the behavior and looks each up in the given
 * table. The caption stays empty for plain key presses, whose legend already says everything.
 */
#include "model/keycap_content.h"

#include "model/behavior_checks.h"
#include "model/behavior_labels.h"

namespace ruzedor::model {
namespace {

const HidKey* entryOf(const std::optional<KeyStroke>& key, const HidKeyTable& table) {
    return key ? table.find(key->key) : nullptr;
}

QString legendOf(const Behavior& behavior, const HidKey* first, const HidKey* second) {
    // Without a table entry for the first key the legend stays empty, even when the second key has
    // one.
    if (first == nullptr) {
        return {};
    }
    if (second != nullptr) {
        return first->symbol + QLatin1Char(' ') + second->symbol;
    }
    // Only a plain key press has room for the shifted legend; other kinds show their caption.
    if (behavior.type() != BehaviorType::keyPress || !first->sublegend) {
        return first->symbol;
    }
    return *first->sublegend + QLatin1Char('\n') + first->symbol;
}

bool carriesModifiers(const std::optional<KeyStroke>& key) {
    return key && key->mods != 0;
}

} // namespace

KeycapContent keycapContent(const Behavior& behavior, const HidKeyTable& legendTable) {
    const std::optional<KeyStroke> first = firstKey(behavior);
    const std::optional<KeyStroke> second = secondKey(behavior);
    KeycapContent content;
    if (behavior.type() != BehaviorType::keyPress) {
        content.caption = listLabel(behavior);
    }
    content.warning = behavior.type() == BehaviorType::undefined || hasParameterError(behavior);
    content.legend = legendOf(behavior, entryOf(first, legendTable), entryOf(second, legendTable));
    // Read from the strokes, not the table entries, so a modified key that the table lacks still
    // gets its marker.
    content.modifierMarker = carriesModifiers(first) || carriesModifiers(second);
    return content;
}

} // namespace ruzedor::model
