/*
 * Builds a card from a column of header, divider line and body, and lets the user fold the lower
 * part away. The toggle button's checked state is the one record of open or closed: setExpanded(),
 * a click on the header and the button itself all change it. Its toggled signal then shows or
 * hides the body and line and swaps the chevron, so the visible parts follow the button.
 */
#include "ui/widgets/expander.h"

#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/responsive_layout.h"
#include "ui/widgets/settings_row.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace ruzedor::ui {

Expander::Expander(const QString& title, const QString& description, QWidget* parent)
    : QFrame(parent) {
    setProperty("role", QStringLiteral("card"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    header_ = new QWidget(this);
    headerRow_ = new QHBoxLayout(header_);
    headerRow_->setContentsMargins(16, 12, 8, 12);
    headerRow_->setSpacing(16);
    headerRow_->addWidget(makeTitleColumn(title, description, header_, nullptr), 1);
    // The controls and the chevron stay together when the header stacks on a narrow window.
    auto* trailing = new QHBoxLayout;
    trailing->setSpacing(12);
    headerControls_ = new QHBoxLayout;
    headerControls_->setSpacing(12);
    trailing->addLayout(headerControls_);
    trailing->addStretch(1);
    toggle_ = new QToolButton(header_);
    toggle_->setObjectName(QStringLiteral("expanderToggle"));
    toggle_->setCheckable(true);
    toggle_->setAccessibleName(title);
    toggle_->setToolTip(title);
    trailing->addWidget(toggle_, 0, Qt::AlignVCenter);
    headerRow_->addLayout(trailing);
    column->addWidget(header_);

    body_ = new QFrame(this);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(16, 16, 16, 16);
    bodyLayout_->setSpacing(12);
    auto* line = new QFrame(this);
    line->setProperty("role", QStringLiteral("divider"));
    column->addWidget(line);
    column->addWidget(body_);
    connect(toggle_, &QToolButton::toggled, this, [this, line](bool open) {
        body_->setVisible(open);
        line->setVisible(open);
        refreshChevron();
    });
    // The button starts unchecked, so this fires the slot connected above and a new card starts
    // open.
    toggle_->setChecked(true);
    refreshChevron();
}

void Expander::addHeaderControl(QWidget* control) {
    if (headerControls_->isEmpty()) {
        new ResponsiveLayout(header_, headerRow_);
    }
    headerControls_->addWidget(control, 0, Qt::AlignVCenter);
}

bool Expander::isExpanded() const {
    return toggle_->isChecked();
}

void Expander::setExpanded(bool expanded) {
    toggle_->setChecked(expanded);
}

void Expander::changeEvent(QEvent* event) {
    // The icon is tinted with the theme's text colour when it is made, so a style change needs a
    // new one.
    if (event->type() == QEvent::StyleChange) {
        refreshChevron();
    }
    QFrame::changeEvent(event);
}

bool Expander::onHeader(const QMouseEvent* event) const {
    // The header is a direct child, so its geometry and the event position share the card's
    // coordinates.
    return event->button() == Qt::LeftButton && header_->geometry().contains(event->position().toPoint());
}

void Expander::mousePressEvent(QMouseEvent* event) {
    // The title and the empty parts of the header pass their presses on to here.
    headerPressed_ = onHeader(event);
    // Accepting the press makes Qt send the matching release here as well.
    if (headerPressed_) {
        return event->accept();
    }
    QFrame::mousePressEvent(event);
}

void Expander::mouseReleaseEvent(QMouseEvent* event) {
    // Press and release must both fall on the header: dragging off it before letting go cancels
    // the click. The flag is read before it is cleared for the next press.
    const bool click = headerPressed_ && onHeader(event);
    headerPressed_ = false;
    if (click) {
        toggle_->toggle();
        return event->accept();
    }
    QFrame::mouseReleaseEvent(event);
}

void Expander::refreshChevron() {
    toggle_->setIcon(tintedIcon(isExpanded() ? QStringLiteral("chevron_up") : QStringLiteral("chevron_down"),
                                currentTheme().text, 16));
}

} // namespace ruzedor::ui
