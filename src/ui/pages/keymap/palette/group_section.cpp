/*
 * Builds a collapsible section whose checkable header is the one record of whether it is open.
 * Toggling the header shows or hides the body and redraws the chevron to match. Content is added
 * through the body's layout and stays in place while hidden.
 */
#include "ui/pages/keymap/palette/group_section.h"

#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"

#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace ruzedor::ui {

GroupSection::GroupSection(const QString& name, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    header_ = new QToolButton(this);
    header_->setText(name);
    header_->setCheckable(true);
    header_->setChecked(true);
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont font = header_->font();
    font.setPixelSize(12);
    font.setBold(true);
    header_->setFont(font);
    header_->setIconSize(QSize(12, 12));
    column->addWidget(header_, 0, Qt::AlignLeft);
    body_ = new QWidget(this);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(4, 0, 0, 0);
    bodyLayout_->setSpacing(4);
    column->addWidget(body_);
    connect(header_, &QToolButton::toggled, this, [this](bool open) {
        body_->setVisible(open);
        refreshChevron();
    });
    // The header was checked before the connection existed, so the first icon has to be set here.
    refreshChevron();
}

bool GroupSection::isExpanded() const {
    return header_->isChecked();
}

void GroupSection::changeEvent(QEvent* event) {
    // The icon is tinted with the theme's text colour when it is made, so a new style needs a new
    // one.
    if (event->type() == QEvent::StyleChange) {
        refreshChevron();
    }
    QWidget::changeEvent(event);
}

void GroupSection::refreshChevron() {
    header_->setIcon(
        tintedIcon(isExpanded() ? QStringLiteral("chevron_down") : QStringLiteral("chevron_right"),
                   currentTheme().text, 12));
}

} // namespace ruzedor::ui
