#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/keyboard/keyboard_layout.h"
#include "model/keys/hid_key_table.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ruzedor::cli {

// Characters given to one key unit of the layout.
inline constexpr int gridCellChars = 7;

// The label of one key in a grid: the cap's caption and legend as the key picture shows them,
// "*" when a key carries modifiers, "?" for a binding that cannot work, "." for an empty cap.
QString gridLabel(const model::BehaviorRaw& binding, const model::HidKeyTable& legends);

// The keys of one layer as lines of text, each key's label at its place in the physical layout
// (without spaces and brackets, then cut, when it is wider than the key). Keys without a binding in the list
// are left out.
QStringList layerGrid(const model::KeyboardLayout& layout, const std::vector<model::BehaviorRaw>& bindings,
                      const model::HidKeyTable& legends);

} // namespace ruzedor::cli
