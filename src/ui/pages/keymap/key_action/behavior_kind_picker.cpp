/*
 * Offers a fixed list of behavior kinds and reports the user's pick. Items are added in the order
 * of kinds_, so an item's index is also its kind's index.
 */
#include "ui/pages/keymap/key_action/behavior_kind_picker.h"

#include <algorithm>

namespace ruzedor::ui {

BehaviorKindPicker::BehaviorKindPicker(std::vector<model::BehaviorType> kinds, QWidget* parent)
    : QComboBox(parent)
    , kinds_(std::move(kinds)) {
    //% "Please set the key action."
    setPlaceholderText(qtTrId("editDialog.undefinedWarning"));
    for (const model::BehaviorType kind : kinds_) {
        addItem(model::displayName(kind));
    }
    setMaxVisibleItems(static_cast<int>(kinds_.size()));
    // Unlike currentIndexChanged, activated comes only from the user, so showKind() does not emit
    // kindChosen.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(kinds_.size())) {
            Q_EMIT kindChosen(kinds_[static_cast<std::size_t>(index)]);
        }
    });
}

void BehaviorKindPicker::showKind(model::BehaviorType kind) {
    const auto found = std::find(kinds_.begin(), kinds_.end(), kind);
    // Index -1 clears the selection, which brings up the placeholder.
    setCurrentIndex(found == kinds_.end() ? -1 : static_cast<int>(found - kinds_.begin()));
}

} // namespace ruzedor::ui
