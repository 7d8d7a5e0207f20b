/*
 * Draws one behavior as a cap and keeps the prepared parts of the drawing between paints. A new
 * behavior or legend table remakes the content and marks only the texts stale, while a new cap
 * rect, scale or widget size drops the prepared parts altogether. Mark, focus and hover changes
 * just ask for a repaint. paintEvent brings the prepared parts up to date before it draws.
 */
#include "ui/pages/keymap/picture/keycap_view.h"

#include "model/behavior/behavior_tooltip.h"
#include "picture/keycap_painter.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/picture/keycap_accessible.h"
#include "ui/widgets/accessible_roles.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace ruzedor::ui {

// The legends are kept by reference and must outlive the view. The content is filled from the
// default behavior here, so it matches behavior_ even before the first setBehavior.
KeycapView::KeycapView(const KeyLegends& legends, KeycapLook look, model::KeycapShape shape, QWidget* parent)
    : QWidget(parent)
    , legends_(legends)
    , look_(look)
    , shape_(std::move(shape)) {
    setAttribute(Qt::WA_TranslucentBackground);
    installKeycapAccessibility();
    refreshContent();
    // The behavior stays the same when the legends change, so setBehavior would stop at its
    // equality check; the content is remade directly instead.
    connect(&legends_, &KeyLegends::changed, this, [this] {
        refreshContent();
        update();
    });
}

void KeycapView::setBehavior(const model::Behavior& behavior) {
    if (behavior == behavior_) {
        return;
    }
    behavior_ = behavior;
    refreshContent();
    update();
    // Announced after the content is remade, so a screen reader that asks back at once hears the
    // new name.
    if (QAccessible::isActive()) {
        announceNameChange(this);
    }
}

void KeycapView::refreshContent() {
    content_ = model::keycapContent(behavior_, legends_.table());
    textStale_ = true;
}

void KeycapView::setCapRect(const QRectF& rect) {
    capRect_ = rect;
    prepared_.reset();
    update();
}

void KeycapView::setScale(double scale) {
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    prepared_.reset();
    update();
}

QRectF KeycapView::capRect() const {
    return capRect_.value_or(QRectF(rect()));
}

void KeycapView::setFocusMarked(bool marked) {
    if (marked == focusMarked_) {
        return;
    }
    focusMarked_ = marked;
    update();
}

void KeycapView::setMark(CapMark mark) {
    if (mark == mark_) {
        return;
    }
    mark_ = mark;
    update();
    if (QAccessible::isActive()) {
        // A mark is spoken as part of the description, as LayerKeyView::spokenState does, so a new
        // mark changes what is read.
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString KeycapView::toolTipText() const {
    return model::tooltipText(behavior_, legends_.table());
}

// A name set on the widget wins, then the tooltip, then caption and legend. simplified() folds
// line breaks and spare spaces: no caption and the legend "!" over "1" read as "! 1".
QString KeycapView::spokenName() const {
    if (!accessibleName().isEmpty()) {
        return accessibleName();
    }
    const QString tooltip = toolTipText();
    return tooltip.isEmpty() ? QString(content_.caption + QLatin1Char(' ') + content_.legend).simplified()
                             : tooltip;
}

QString KeycapView::spokenState() const {
    return accessibleDescription();
}

// The pixmap has device pixels while the painter works in logical ones: a 40 by 30 cap at ratio 2
// fills 80 by 60 pixels. The cap starts at (0, 0) here, not at capRect()'s place in the view, so
// the parts in prepared_ are not used. It is drawn at full opacity without the focus ring.
QPixmap KeycapView::capPixmap() const {
    const QRectF cap = capRect();
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap((cap.size() * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture::paintKeycap(painter, {QRectF(QPointF(0, 0), cap.size()), &shape_, &look_, &content_, fillColor(),
                                   1.0, false, QColor(), scale_});
    return pixmap;
}

QSize KeycapView::sizeHint() const {
    return shape_.boxSize().toSize();
}

void KeycapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor outline = capOutlineColor(mark_);
    KeycapLook look = look_;
    look.textColor = textColor();
    // When a subclass picks another text colour to suit its fill, the marker takes it too;
    // otherwise the marker keeps the look's own colour.
    if (look.textColor != look_.textColor) {
        look.markerColor = look.textColor;
    }
    // Points to the local look, so it serves this one call only.
    const KeycapPaint paint{capRect(),    &shape_,      &look,   &content_, fillColor(),
                            capOpacity(), focusMarked_, outline, scale_};
    // A full preparation lays out the texts as well, so the stale flag can be cleared after either
    // branch.
    if (!prepared_) {
        prepared_ = prepareKeycap(paint);
    } else if (textStale_) {
        prepareKeycapText(paint, *prepared_);
    }
    textStale_ = false;
    paintKeycap(painter, paint, *prepared_);
}

void KeycapView::resizeEvent(QResizeEvent* event) {
    // Unless a cap rect was set, the cap fills the view, and a resize changes the box the parts
    // were made for.
    prepared_.reset();
    QWidget::resizeEvent(event);
}

bool KeycapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString text = look_.tooltip ? toolTipText() : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, this);
        }
        // Handled even when there is no text, so Qt does not go on to ask the parent for a
        // tooltip.
        return true;
    }
    return QWidget::event(event);
}

// hovered_ changes before hoverChanged runs, so an override that calls isHovered() sees the new
// state. Repeated reports of the same state are dropped.
void KeycapView::setHovered(bool hovered) {
    if (hovered != hovered_) {
        hovered_ = hovered;
        hoverChanged(hovered);
        update();
    }
}

void KeycapView::clearHover() {
    setHovered(false);
}

void KeycapView::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QWidget::enterEvent(event);
}

void KeycapView::leaveEvent(QEvent* event) {
    setHovered(false);
    QWidget::leaveEvent(event);
}

void KeycapView::changeEvent(QEvent* event) {
    // The accent colour of edited keys and the marks' colours come from the theme.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        // A repaint is enough, since paintEvent asks for the fill, text and outline colours each
        // time.
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace ruzedor::ui
