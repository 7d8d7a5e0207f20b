#pragma once

#include <Qt>

class QScrollArea;
class QWidget;

namespace ruzedor::ui {

// A frameless scroll area over `content` drawn in the page's own background (not the scroll
// area's grey). A horizontal strip always shows its horizontal scrollbar; a vertical list never
// scrolls sideways.
QScrollArea* pageScroller(QWidget* content, QWidget* parent, Qt::Orientation direction);

} // namespace ruzedor::ui
