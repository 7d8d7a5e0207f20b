/*
 * Supplies the choices for editing a key action: which kinds to offer, which parameter editors a
 * kind needs, and which keys answer a typed search. The key search filters by description, ranks
 * each hit and sorts by rank, while a separate lookup covers characters that need modifiers.
 */
#include "model/behavior/key_action_kinds.h"

#include "model/behavior/behavior_checks.h"
#include "model/behavior/key_presses_from_text.h"

#include <algorithm>
#include <QRegularExpression>

namespace ruzedor::model {

std::vector<BehaviorType> offeredKinds(KeyActionMode mode, const KeyboardFeatures& features) {
    // Both checks share one signature, so the place is decided once and the loop calls whichever
    // was picked.
    const auto allowed = mode == KeyActionMode::layer ? isLayerPositionKind : isMacroBindingKind;
    std::vector<BehaviorType> kinds;
    for (const BehaviorType kind :
         supportedKinds([&features](int id) { return features.isBehaviorSupported(id); })) {
        // undefined needs its own test because both place checks accept it.
        if (kind != BehaviorType::undefined && allowed(kind)) {
            kinds.push_back(kind);
        }
    }
    // QString's operator< compares UTF-16 code units, so "ToLayer" sorts before "ToggleLayer".
    std::sort(kinds.begin(), kinds.end(),
              [](BehaviorType a, BehaviorType b) { return displayName(a) < displayName(b); });
    return kinds;
}

ParameterLayout parameterLayoutFor(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::keyPress:
    case BehaviorType::keyToggle:
    case BehaviorType::stickyKey:
        return ParameterLayout::key;
    case BehaviorType::modTap:
        return ParameterLayout::modTap;
    case BehaviorType::layerTap:
        return ParameterLayout::layerTap;
    case BehaviorType::momentaryLayer:
    case BehaviorType::toLayer:
    case BehaviorType::toggleLayer:
    case BehaviorType::stickyLayer:
        return ParameterLayout::layerNumber;
    case BehaviorType::macro:
        return ParameterLayout::macroNumber;
    case BehaviorType::bluetooth:
        return ParameterLayout::bluetooth;
    case BehaviorType::outputs:
        return ParameterLayout::outputs;
    case BehaviorType::mouseKeyPress:
        return ParameterLayout::mouseButton;
    case BehaviorType::macroTapTime:
    case BehaviorType::macroWaitTime:
        return ParameterLayout::time;
    // Kinds that take no parameter land here, and so does any new kind until it gets a case.
    default:
        return ParameterLayout::none;
    }
}

namespace {

// How well an entry answers the typed text: the key's own name first (exactly, then by its start),
// then a word of the description that starts with the text, then the text anywhere in it.
int matchRank(const HidKey& entry, const QString& text) {
    if (entry.symbol.compare(text, Qt::CaseInsensitive) == 0) {
        return 0;
    }
    if (entry.symbol.startsWith(text, Qt::CaseInsensitive)) {
        return 1;
    }
    // Static, so the pattern is compiled once and not for each entry ranked.
    static const QRegularExpression nonWord(QStringLiteral("\\W+"));
    const QStringList words = entry.description.split(nonWord, Qt::SkipEmptyParts);
    const bool wordStart = std::any_of(words.begin(), words.end(), [&text](const QString& word) {
        return word.startsWith(text, Qt::CaseInsensitive);
    });
    // Rank 3 needs no test of its own: keySuggestions ranks only entries whose description
    // contains the text. With a description of "Left Arrow", "arr" ranks 2 and "row" ranks 3,
    // unless the symbol matches first.
    return wordStart ? 2 : 3;
}

} // namespace

std::optional<KeyStroke> characterSuggestion(const HidKeyTable& table, const HostLayout& layout,
                                             const QString& text) {
    const std::optional<KeyStroke> typing = keyTypingCharacter(text, layout);
    // A character typed without modifiers is left to the ordinary key suggestions.
    if (!typing || typing->mods == 0) {
        return std::nullopt;
    }
    // Scans the symbols of the whole table, ignoring case; one exact match is enough to drop the
    // suggestion.
    const bool named =
        std::any_of(table.entries().begin(), table.entries().end(), [&text](const HidKey& entry) {
            return entry.symbol.compare(text, Qt::CaseInsensitive) == 0;
        });
    return named ? std::nullopt : typing;
}

std::vector<HidKey> keySuggestions(const HidKeyTable& table, const QString& text) {
    std::vector<std::pair<int, HidKey>> found;
    for (const HidKey& entry : table.entries()) {
        // Only the description admits an entry. A matching symbol moves it up the list but does
        // not bring it in.
        if (entry.description.contains(text, Qt::CaseInsensitive)) {
            // An empty text is contained in every description, so all entries pass with equal rank
            // and keep table order.
            found.emplace_back(text.isEmpty() ? 0 : matchRank(entry, text), entry);
        }
    }
    // The sort must be stable, as entries of equal rank are promised in table order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<HidKey> ranked;
    ranked.reserve(found.size());
    for (auto& [rank, entry] : found) {
        // Moving is fine here because the ranked pairs are not read again.
        ranked.push_back(std::move(entry));
    }
    return ranked;
}

} // namespace ruzedor::model
