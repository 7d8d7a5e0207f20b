#include "ui/widgets/page_scaffold.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ruzedor::ui {

PageScaffold::PageScaffold(const QString& title, QWidget* parent)
    : QWidget(parent) {
    setProperty("role", QStringLiteral("page"));
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    header_ = new QHBoxLayout;
    header_->setContentsMargins(32, 20, 24, 12);
    header_->setSpacing(16);
    title_ = new QLabel(title, this);
    title_->setProperty("role", QStringLiteral("pageTitle"));
    header_->addWidget(title_);
    header_->addStretch(1);
    column->addLayout(header_);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setProperty("role", QStringLiteral("page"));
    auto* content = new QWidget(scroll_);
    content->setProperty("role", QStringLiteral("page"));
    content->setAttribute(Qt::WA_StyledBackground);
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(32, 8, 32, 32);
    body_->setSpacing(8);
    scroll_->setWidget(content);
    column->addWidget(scroll_, 1);
}

void PageScaffold::setHeaderTrailing(QWidget* widget) {
    header_->addWidget(widget, 0, Qt::AlignVCenter);
}

} // namespace ruzedor::ui
