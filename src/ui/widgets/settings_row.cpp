/*
 * Builds a card whose title column takes the spare width, with the controls in a nested row beside
 * it, or below it on a narrow window. The first control added is tied to the title for assistive
 * technology, and a left click released on the card can be passed on to one button.
 */
#include "ui/widgets/settings_row.h"

#include "ui/widgets/responsive_layout.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace ruzedor::ui {

QWidget* makeTitleColumn(const QString& title, const QString& description, QWidget* parent,
                         QLabel** titleOut) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* titleLabel = new QLabel(title, column);
    titleLabel->setProperty("role", QStringLiteral("strong"));
    titleLabel->setWordWrap(true);
    layout->addWidget(titleLabel);
    // An empty description gets no label, so no spacing or blank line follows the title.
    if (!description.isEmpty()) {
        auto* descriptionLabel = new QLabel(description, column);
        descriptionLabel->setProperty("role", QStringLiteral("secondary"));
        descriptionLabel->setWordWrap(true);
        layout->addWidget(descriptionLabel);
    }
    if (titleOut != nullptr) {
        *titleOut = titleLabel;
    }
    return column;
}

SettingsRow::SettingsRow(const QString& title, const QString& description, QWidget* parent)
    : QFrame(parent) {
    setProperty("role", QStringLiteral("card"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(16);
    row->addWidget(makeTitleColumn(title, description, this, &title_), 1);
    title_->setObjectName(QStringLiteral("rowTitle"));
    controls_ = new QHBoxLayout;
    controls_->setSpacing(12);
    row->addLayout(controls_);
    // Owned by this card through its parent. It turns only the outer row, so the controls stay
    // side by side.
    new ResponsiveLayout(this, row);
}

void SettingsRow::addControl(QWidget* control) {
    controls_->addWidget(control, 0, Qt::AlignVCenter);
    // A label has a single buddy, so later controls must not displace the first. A name the
    // control already has is kept.
    if (title_->buddy() == nullptr) {
        title_->setBuddy(control);
        if (control->accessibleName().isEmpty()) {
            control->setAccessibleName(title_->text());
        }
    }
}

void SettingsRow::setClickTarget(QAbstractButton* button) {
    clickTarget_ = button;
    setCursor(Qt::PointingHandCursor);
}

void SettingsRow::mouseReleaseEvent(QMouseEvent* event) {
    // The pointer turns null when the button is destroyed. A release after dragging off the card
    // does not count as a click.
    if (clickTarget_ != nullptr && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        clickTarget_->click();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

} // namespace ruzedor::ui
