#include "ui/pages/keymap/page_scroller.h"

#include <QScrollArea>

namespace ruzedor::ui {

QScrollArea* pageScroller(QWidget* content, QWidget* parent, Qt::Orientation direction) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setProperty("role", QStringLiteral("page"));
    const bool horizontal = direction == Qt::Horizontal;
    // A horizontal strip keeps its content's size and scrolls vertically too when the window is
    // shorter than the content; a vertical list follows the area's width. Scrollbars show only when
    // there is something to scroll.
    area->setWidgetResizable(!horizontal);
    area->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    content->setProperty("role", QStringLiteral("page"));
    content->setAttribute(Qt::WA_StyledBackground);
    area->setWidget(content);
    return area;
}

} // namespace ruzedor::ui
