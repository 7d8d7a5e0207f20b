#pragma once

#include <optional>
#include <QColor>

namespace ruzedor::picture {

// How a key cap view draws: the cap's style and the style of its texts. The cap's outline comes
// from the key's own shape; the fill colour comes from the view (it changes with hover and edits).
struct KeycapLook {
    enum class Kind { flat, raised };

    Kind kind = Kind::flat;
    QColor color{9, 9, 9};
    double cornerRadius = 4;
    // No border when the width is 0.
    QColor borderColor{Qt::white};
    double borderWidth = 0;

    QColor textColor{Qt::white};
    int captionSize = 12;
    int legendSize = 14;
    std::optional<QColor> captionBackground;
    // Caption, legend and marker; off for the mini picture's plain caps.
    bool content = true;
    bool tooltip = true;
    bool suppressModifierMarker = false;
    // The shift-arrow marker of keys sent with modifiers.
    QColor markerColor{Qt::white};
};

} // namespace ruzedor::picture
