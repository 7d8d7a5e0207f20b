/*
 * Decides which marks the layer buttons and the caps of the shown layer carry. The setters and the
 * signals of the editor and the loaded configuration end in show(), which picks the first kind
 * that applies, sets badges and cap marks for it and reports the kind. Search places are kept
 * between calls in `found_`, so findAgain must run before show() when the search or the edited
 * keymap changes; pending, customized and repaired keys are worked out anew each time they are
 * shown.
 */
#include "ui/pages/keymap/layer_marks.h"

#include "config/edits/layers_editor.h"
#include "config/files/config_comparison.h"
#include "config/operations/loaded_config.h"
#include "model/keyboard/key_placements.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/pages/keymap/shown_model.h"
#include "virtual_keyboard/factory_keymap.h"

#include <algorithm>

namespace ruzedor::ui {

LayerMarks::LayerMarks(const config::LayersEditor& editor, const config::LoadedConfig& loaded,
                       LayerSelector& selector, LayerPicture& picture, QObject* parent)
    : QObject(parent)
    , editor_(editor)
    , loaded_(loaded)
    , selector_(selector)
    , picture_(picture) {
    // Every edit may bind or unbind what the search finds, or end a repaired key's mark.
    connect(&editor_, &config::LayersEditor::stateChanged, this, [this] {
        if (search_) {
            findAgain();
        }
        show();
    });
    connect(&loaded_, &config::LoadedConfig::repairsChanged, this, &LayerMarks::show);
}

void LayerMarks::setComparison(const config::ConfigComparison* comparison) {
    comparison_ = comparison;
    show();
}

void LayerMarks::setSearch(std::optional<model::SearchFindings> findings) {
    search_ = std::move(findings);
    findAgain();
    show();
}

void LayerMarks::setChangesShown(bool shown) {
    changesShown_ = shown;
    show();
}

void LayerMarks::findAgain() {
    // Only the indices of drawn keys are searched, so a badge does not count a binding that has no
    // cap to mark. Without a search the places are emptied.
    found_ =
        search_
            ? model::whereBound(editor_.editedLayerMap(),
                                model::drawnKeymapIndices(shownKeyboardModel(loaded_).layoutConfig.layout),
                                [this](const model::Behavior& binding) { return search_->finds(binding); })
            : model::BoundPlaces{};
}

void LayerMarks::show() {
    const int layer = picture_.layer();
    MarkSource source = MarkSource::none;
    if (search_) {
        source = MarkSource::search;
        selector_.showCounts(model::countsPerLayer(found_), CapMark::found);
        const auto shown = found_.find(layer);
        // Used for a layer without findings, so that `keys` can be a plain reference. The
        // predicate below refers to this list or into `found_`, which findAgain replaces; each
        // findAgain is therefore followed by show().
        static const std::vector<int> none;
        const std::vector<int>& keys = shown == found_.end() ? none : shown->second;
        picture_.setMarkedKeys([&keys](int index) {
            // The binary search relies on each layer's indices being in ascending order.
            return std::binary_search(keys.begin(), keys.end(), index) ? CapMark::found : CapMark::none;
        });
    } else if (comparison_ != nullptr) {
        source = MarkSource::comparison;
        showComparison(layer);
    } else if (changesShown_) {
        source = MarkSource::changes;
        showChanges(layer);
    } else if (showRepairs(layer)) {
        // The condition has already done the showing. Without repairs it set empty counts and no
        // cap marks, which also clears the cap marks of the kind shown before, and the source
        // stays none.
        source = MarkSource::repairs;
    }
    Q_EMIT sourceShown(source);
}

void LayerMarks::showComparison(int layer) {
    selector_.showCounts(comparison_->keyChangesPerLayer(), CapMark::differs);
    picture_.setMarkedKeys([this, layer](int index) {
        return comparison_->keyDiffers(layer, index) ? CapMark::differs : CapMark::none;
    });
}

bool LayerMarks::showRepairs(int layer) {
    const model::BoundPlaces repaired = repairedUnedited();
    selector_.showCounts(model::countsPerLayer(repaired), CapMark::attention);
    const auto shown = repaired.find(layer);
    const std::vector<int> keys = shown == repaired.end() ? std::vector<int>{} : shown->second;
    picture_.setMarkedKeys([keys](int index) {
        // A linear search, as these indices stand in the order of the repairs, which need not be
        // ascending.
        return std::find(keys.begin(), keys.end(), index) != keys.end() ? CapMark::attention : CapMark::none;
    });
    // Covers every layer, not just the shown one: with one repaired key on layer 2 and layer 0
    // shown, no cap is marked, yet the result is true.
    return !repaired.empty();
}

void LayerMarks::showChanges(int layer) {
    // The keymap every keyboard ships with and returns to on a factory reset.
    static const model::Keymap::LayerMap factory = vk::factoryKeymap().layerMap;
    const std::vector<int> drawn = model::drawnKeymapIndices(shownKeyboardModel(loaded_).layoutConfig.layout);
    const model::Keymap::LayerMap edited = editor_.editedLayerMap();
    // Say a key is A in the factory keymap, B in the loaded one and C as edited: both lists hold
    // it and both badges count it. Edited back to A it is only pending; left at B it is only
    // customized.
    const model::BoundPlaces pending = model::differingKeys(edited, loaded_.keymap().layerMap, drawn);
    const model::BoundPlaces customized = model::differingKeys(edited, factory, drawn);
    selector_.showBadges({{model::countsPerLayer(pending), CapMark::pending},
                          {model::countsPerLayer(customized), CapMark::customized}});
    const auto keysOf = [layer](const model::BoundPlaces& places) {
        const auto shown = places.find(layer);
        return shown == places.end() ? std::vector<int>{} : shown->second;
    };
    // A pending edit is the more pressing news: it wins where a key is both.
    picture_.setMarkedKeys([pendingKeys = keysOf(pending), customizedKeys = keysOf(customized)](int index) {
        if (std::binary_search(pendingKeys.begin(), pendingKeys.end(), index)) {
            return CapMark::pending;
        }
        return std::binary_search(customizedKeys.begin(), customizedKeys.end(), index) ? CapMark::customized
                                                                                       : CapMark::none;
    });
}

model::BoundPlaces LayerMarks::repairedUnedited() const {
    model::BoundPlaces places;
    if (loaded_.repairs().empty()) {
        return places;
    }
    const model::Keymap::LayerMap edited = editor_.editedLayerMap();
    const model::Keymap::LayerMap& read = loaded_.keymap().layerMap;
    for (const model::ConfigRepair& repair : loaded_.repairs()) {
        const model::RepairPlace& at = repair.place;
        if (at.part != model::RepairPlace::Part::layerKey || !edited.contains(at.group) ||
            !read.contains(at.group)) {
            continue;
        }
        // A negative index turns into a huge unsigned number and fails the range checks below.
        const auto index = static_cast<std::size_t>(at.index);
        const auto& now = edited.at(at.group);
        const auto& then = read.at(at.group);
        // Bindings are compared by value, so the mark comes back when an edit is undone or the
        // same binding is set again.
        if (index < now.size() && index < then.size() && now[index] == then[index]) {
            places[at.group].push_back(at.index);
        }
    }
    return places;
}

} // namespace ruzedor::ui
