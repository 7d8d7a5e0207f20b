/*
 * Paints a colour button by hand from a set of accent shades. The base class handles clicking and
 * the pressed state, while hovering is tracked here by the enter and leave events. Marking and
 * hovering each ask for a repaint, and `paintEvent` derives the whole look from the current state.
 */
#include "ui/pages/settings/accent_palette_button.h"

#include "ui/theme/focus_cue.h"
#include "ui/theme/icons.h"

#include <QPainter>

namespace ruzedor::ui {

AccentPaletteButton::AccentPaletteButton(const AccentShades& shades, const QString& name, QWidget* parent)
    : QAbstractButton(parent)
    , shades_(shades) {
    setFixedSize(40, 40);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    setToolTip(name);
}

void AccentPaletteButton::setMarked(bool marked) {
    marked_ = marked;
    update();
}

QColor AccentPaletteButton::fillColor() const {
    return shade(shades_, AccentShade::normal);
}

void AccentPaletteButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    AccentShade which = AccentShade::normal;
    // Pressed is tested first because the pointer is normally over the button then too, and the
    // hover shade would win otherwise.
    if (isDown()) {
        which = AccentShade::dark;
    } else if (hovered_) {
        which = AccentShade::light;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade(shades_, which));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    if (marked_) {
        // Contrast is judged against the normal shade, so the check mark keeps its colour while
        // the fill changes on hover or press.
        const QColor mark = readableOn(fillColor());
        const QPixmap check = tintedPixmap(QStringLiteral("checkmark"), 22, mark, devicePixelRatioF());
        painter.drawPixmap((width() - 22) / 2, (height() - 22) / 2, check);
    }
    if (showsFocusCue(this)) {
        painter.setPen(QPen(currentTheme().text, 2));
        painter.setBrush(Qt::NoBrush);
        // The inset leaves room for the pen: the 40 wide button gives a rectangle from 1 to 39,
        // and a pen of width 2 reaches 1 further out, just to the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void AccentPaletteButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void AccentPaletteButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace ruzedor::ui
