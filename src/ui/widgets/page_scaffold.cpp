#include "ui/widgets/page_scaffold.h"

#include "ui/widgets/responsive_layout.h"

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
    title_->setObjectName(QStringLiteral("pageTitle"));
    title_->setProperty("role", QStringLiteral("pageTitle"));
    title_->setWordWrap(true);
    header_->addWidget(title_, 1);
    column->addLayout(header_);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("pageScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The body's own controls take focus and the area scrolls to them; as a Tab stop of its own the
    // whole body would hold focus without any visible ring.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setProperty("role", QStringLiteral("page"));
    auto* content = new QWidget(scroll_);
    content->setProperty("role", QStringLiteral("page"));
    content->setAttribute(Qt::WA_StyledBackground);
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(32, 8, 32, 32);
    body_->setSpacing(8);
    scroll_->setWidget(content);
    column->addWidget(scroll_, 1);

    // On a narrow window the command bar goes under the title and the margins shrink.
    auto* responsive = new ResponsiveLayout(this, header_);
    connect(responsive, &ResponsiveLayout::stackedChanged, this, [this](bool stacked) {
        const int side = stacked ? 16 : 32;
        header_->setContentsMargins(side, 20, stacked ? 16 : 24, 12);
        body_->setContentsMargins(side, 8, side, 32);
        Q_EMIT narrowChanged(stacked);
    });
}

void PageScaffold::setHeaderTrailing(QWidget* widget) {
    header_->addWidget(widget, 0, Qt::AlignVCenter | Qt::AlignLeft);
}

} // namespace ruzedor::ui
