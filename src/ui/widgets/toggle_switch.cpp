/*
 * Paints a checkable button as a pill with a knob whose side and colours follow the checked and
 * enabled states. Checking, keys and clicks are left to QAbstractButton; only the look and the
 * fixed size are set here.
 */
#include "ui/widgets/toggle_switch.h"

#include "ui/theme/focus_cue.h"
#include "ui/theme/theme_colors.h"

#include <QPainter>

namespace ruzedor::ui {

ToggleSwitch::ToggleSwitch(QWidget* parent)
    : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize ToggleSwitch::sizeHint() const {
    return {44, 24};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    const ThemeColors& theme = currentTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal radius = track.height() / 2;
    const bool on = isChecked();
    QColor fill = on ? theme.accent : Qt::transparent;
    QColor border = on ? theme.accent : theme.secondaryText;
    QColor knob = on ? theme.onAccent : theme.secondaryText;
    // Overrides the colours chosen above, yet a disabled switch still shows on by a filled track.
    if (!isEnabled()) {
        fill = on ? theme.disabledText : Qt::transparent;
        border = theme.disabledText;
        knob = on ? theme.card : theme.disabledText;
    }
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);
    // At 44 by 24 the track is 40 by 20 from (2, 2), so the knob is 12 wide and starts at x 26
    // when on, 6 when off.
    const qreal knobSize = track.height() - 8;
    const qreal x = on ? track.right() - 4 - knobSize : track.left() + 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(knob);
    painter.drawEllipse(QRectF(x, track.top() + 4, knobSize, knobSize));
    if (showsFocusCue(this)) {
        painter.setPen(QPen(theme.text, 1.5));
        painter.setBrush(Qt::NoBrush);
        // The inset is half the pen width, so the ring's outer edge is not clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), radius + 2, radius + 2);
    }
}

} // namespace ruzedor::ui
