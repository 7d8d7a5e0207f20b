#pragma once

#include "picture/keycap_look.h"

#include <QColor>

namespace ruzedor::picture {

// The fill of an unedited key of the layer picture.
inline const QColor layerKeyGrey{42, 42, 42};

// The look of the layer picture's keys: raised grey caps with white texts.
KeycapLook layerKeycapLook();

} // namespace ruzedor::picture
