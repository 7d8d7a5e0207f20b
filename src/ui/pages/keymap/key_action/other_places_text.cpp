#include "ui/pages/keymap/key_action/other_places_text.h"

#include <QStringList>

namespace ruzedor::ui {

QString otherPlacesText(const model::BoundPlaces& places) {
    if (places.empty()) {
        //% "Not used on other keys"
        return qtTrId("editDialog.otherPlaces.none");
    }
    QStringList layers;
    for (const auto& [layer, keys] : places) {
        const int count = static_cast<int>(keys.size());
        if (count == 1) {
            //% "layer %1"
            layers.append(qtTrId("editDialog.otherPlaces.layer").arg(layer));
        } else {
            // "×" reads the same for any count: no plural forms.
            //% "layer %1 (%2×)"
            layers.append(qtTrId("editDialog.otherPlaces.layerKeys").arg(layer).arg(count));
        }
    }
    //% ", "
    const QString separator = qtTrId("editDialog.otherPlaces.separator");
    //% "Also on %1"
    return qtTrId("editDialog.otherPlaces.also").arg(layers.join(separator));
}

} // namespace ruzedor::ui
