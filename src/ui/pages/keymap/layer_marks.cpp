#include "ui/pages/keymap/layer_marks.h"

#include "config/config_comparison.h"
#include "config/layers_editor.h"
#include "ui/pages/keymap/layer_picture.h"
#include "ui/pages/keymap/layer_selector.h"

#include <algorithm>

namespace ruzedor::ui {

LayerMarks::LayerMarks(const config::LayersEditor& editor, LayerSelector& selector, LayerPicture& picture,
                       QObject* parent)
    : QObject(parent)
    , editor_(editor)
    , selector_(selector)
    , picture_(picture) {
    // Every edit may bind or unbind what the search finds.
    connect(&editor_, &config::LayersEditor::stateChanged, this, [this] {
        if (search_) {
            findAgain();
            show();
        }
    });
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

void LayerMarks::findAgain() {
    found_ =
        search_
            ? model::whereBound(editor_.editedLayerMap(),
                                [this](const model::Behavior& binding) { return search_->finds(binding); })
            : model::BoundPlaces{};
}

void LayerMarks::show() {
    const int layer = picture_.layer();
    if (search_) {
        selector_.showCounts(model::countsPerLayer(found_), CapMark::found);
        const auto shown = found_.find(layer);
        static const std::vector<int> none;
        const std::vector<int>& keys = shown == found_.end() ? none : shown->second;
        picture_.setMarkedKeys([&keys](int index) {
            return std::binary_search(keys.begin(), keys.end(), index) ? CapMark::found : CapMark::none;
        });
        return;
    }
    selector_.showCounts(comparison_ ? comparison_->keyChangesPerLayer() : std::map<int, int>{},
                         CapMark::differs);
    picture_.setMarkedKeys([this, layer](int index) {
        return comparison_ != nullptr && comparison_->keyDiffers(layer, index) ? CapMark::differs
                                                                               : CapMark::none;
    });
}

} // namespace ruzedor::ui
