/*
 * Shows one macro step as a key cap and turns clicks and keys on it into requests. The tile
 * changes nothing in the macro itself: it emits editRequested() or removeRequested() with the
 * index it was built with, and whoever listens does the edit. The step's kind picks the cap's
 * shape and look once, at construction. A step found incomplete gets its reason through
 * setIncompleteText(), and event() then puts that text into the tooltip.
 */
#include "ui/pages/keymap/macros/binding_tile.h"

#include "ui/theme/icons.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QToolTip>

namespace ruzedor::ui {
namespace {

const QColor tileColor{9, 9, 9};
constexpr QSize barSize{360, 35};
constexpr int capSide = 50;
constexpr int removeSide = 16;
constexpr int ringRoom = 4;

model::KeycapShape tileShape(bool bar) {
    model::KeycapShape shape;
    shape.unitSize = bar ? QSizeF(barSize) : QSizeF(capSide, capSide);
    return shape;
}

KeycapLook tileLook(bool bar) {
    KeycapLook look;
    look.color = tileColor;
    look.borderColor = Qt::white;
    look.borderWidth = 0.2;
    look.captionSize = 12;
    look.legendSize = bar ? 14 : 18;
    return look;
}

} // namespace

// Decides between bar and square for both the look and the shape in the constructor. A kind not
// listed here, a newly added one too, gets the square cap.
bool isMacroControlKind(model::BehaviorType kind) {
    switch (kind) {
    case model::BehaviorType::macroTap:
    case model::BehaviorType::macroPress:
    case model::BehaviorType::macroRelease:
    case model::BehaviorType::macroTapTime:
    case model::BehaviorType::macroWaitTime:
    case model::BehaviorType::macroPauseForRelease:
        return true;
    default:
        return false;
    }
}

BindingTile::BindingTile(const KeyLegends& legends, int index, const model::Behavior& behavior,
                         QWidget* parent)
    : KeycapView(legends, tileLook(isMacroControlKind(behavior.type())),
                 tileShape(isMacroControlKind(behavior.type())), parent)
    , index_(index) {
    setBehavior(behavior);
    // Room around the cap for the focus ring.
    const QSize cap = shape().boxSize().toSize();
    // The cap sits 4 pixels in from each side: a 50 by 50 cap gives a 58 by 58 widget with the cap
    // at (4, 4).
    setFixedSize(cap + QSize(2 * ringRoom, 2 * ringRoom));
    setCapRect(QRectF(ringRoom, ringRoom, cap.width(), cap.height()));
    setCursor(Qt::PointingHandCursor);
    // Tab only, so a click leaves the focus where it was. MacroEditorView::openStepDialog() relies
    // on this when it takes a focused tile to mean keyboard use.
    setFocusPolicy(Qt::TabFocus);
    remove_ = new QToolButton(this);
    remove_->setObjectName(QStringLiteral("removeBindingButton"));
    remove_->setFixedSize(removeSide, removeSide);
    remove_->setIcon(tintedIcon(QStringLiteral("dismiss_circle_filled"), Qt::white, removeSide));
    remove_->setIconSize(QSize(removeSide - 2, removeSide - 2));
    remove_->setStyleSheet(
        QStringLiteral("QToolButton { padding: 0; border: none; background: transparent; }"));
    remove_->setCursor(Qt::ArrowCursor);
    // Its own tip, not the step's: the pointer over the × asks what a click there does.
    //% "Remove step %1"
    remove_->setToolTip(qtTrId("macroEditor.removeStep").arg(index + 1));
    remove_->setAccessibleName(remove_->toolTip());
    // Top right corner, one pixel inside the cap: with a 50 wide cap x is 4 + 50 - 16 - 1 = 37, so
    // the button ends at 53 and the cap at 54.
    remove_->move(ringRoom + cap.width() - removeSide - 1, ringRoom + 1);
    remove_->hide();
    connect(remove_, &QToolButton::clicked, this, [this] { Q_EMIT removeRequested(index_); });
}

// The name is filled in last, so a percent sign in it is not read as a placeholder.
QString BindingTile::spokenName() const {
    //% "Step %1: %2"
    return qtTrId("macroStep.accessibleName").arg(index_ + 1).arg(KeycapView::spokenName());
}

// An empty text takes the mark and the description away again.
void BindingTile::setIncompleteText(const QString& text) {
    incompleteText_ = text;
    setMark(text.isEmpty() ? CapMark::none : CapMark::attention);
    setAccessibleDescription(text);
}

bool BindingTile::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !incompleteText_.isEmpty()) {
        const QString usual = toolTipText();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           usual.isEmpty() ? incompleteText_ : incompleteText_ + QStringLiteral("\n") + usual,
                           this);
        return true;
    }
    return KeycapView::event(event);
}

void BindingTile::activate() {
    Q_EMIT editRequested(index_);
}

QColor BindingTile::fillColor() const {
    QColor color = tileColor;
    if (isHovered()) {
        color.setAlphaF(0.5f);
    }
    return color;
}

void BindingTile::hoverChanged(bool hovered) {
    remove_->setVisible(hovered);
}

void BindingTile::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return activate();
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return Q_EMIT removeRequested(index_);
    default:
        return KeycapView::keyPressEvent(event);
    }
}

void BindingTile::focusInEvent(QFocusEvent* event) {
    setFocusMarked(true);
    KeycapView::focusInEvent(event);
}

void BindingTile::focusOutEvent(QFocusEvent* event) {
    setFocusMarked(false);
    KeycapView::focusOutEvent(event);
}

void BindingTile::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the tile and released outside does nothing, which lets the user back out
    // of a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
    }
}

} // namespace ruzedor::ui
