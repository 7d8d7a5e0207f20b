#pragma once

#include "model/records/where_bound.h"

#include <QString>

namespace ruzedor::ui {

// Where else a behavior is bound, for the key action dialog: "Also on layer 2 (2×), layer 5", or
// "Not used on other keys" for no places.
QString otherPlacesText(const model::BoundPlaces& places);

} // namespace ruzedor::ui
