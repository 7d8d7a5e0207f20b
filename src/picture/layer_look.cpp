/*
 * Fills in the cap styles for the layer picture and for paper, the second derived from the first.
 */
#include "picture/layer_look.h"

namespace ruzedor::picture {

KeycapLook layerKeycapLook() {
    KeycapLook look;
    look.kind = KeycapLook::Kind::raised;
    look.color = layerKeyGrey;
    look.cornerRadius = 5;
    look.captionSize = 12;
    look.legendSize = 14;
    look.captionBackground = QColor(0, 0, 0, 128);
    return look;
}

KeycapLook paperKeycapLook() {
    // Kind, corner radius and text sizes carry over, so changing them in the layer look changes
    // paper too.
    KeycapLook look = layerKeycapLook();
    look.color = Qt::white;
    look.textColor = QColor(28, 28, 28);
    look.markerColor = look.textColor;
    look.captionBackground = QColor(0, 0, 0, 26);
    return look;
}

} // namespace ruzedor::picture
