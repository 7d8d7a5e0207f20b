#pragma once

#include "picture/keycap_look.h"

#include <QColor>

namespace ruzedor::picture {

// The fill of an unedited key of the layer picture.
inline const QColor layerKeyGrey{42, 42, 42};

// The look of the layer picture's keys: raised grey caps with white texts.
KeycapLook layerKeycapLook();

// The look of keys on paper: raised white caps with dark texts, markers and caption chips.
KeycapLook paperKeycapLook();

} // namespace ruzedor::picture
