#pragma once

#include "model/behavior/behavior.h"
#include "model/keys/hid_key_table.h"

#include <QString>

namespace ruzedor::model {

// What a key cap shows for a behavior, before any drawing decisions.
struct KeycapContent {
    // The compact kind label at the top-left corner; empty for a plain key press and for the kinds
    // whose command is the legend.
    QString caption;
    // The centred legend; a line break separates a sub-legend from the symbol below it.
    QString legend;
    // The binding cannot work as it is: a warning glyph replaces the legend.
    bool warning = false;
    // One of the behavior's keys carries modifier bits.
    bool modifierMarker = false;

    friend bool operator==(const KeycapContent&, const KeycapContent&) = default;
};

// The cap content of a behavior, its legends taken from `legendTable` (the table of the user's
// host keyboard settings). An undefined binding is flagged like a parameter error so an empty
// slot never looks like a deliberate blank key.
KeycapContent keycapContent(const Behavior& behavior, const HidKeyTable& legendTable);

} // namespace ruzedor::model
