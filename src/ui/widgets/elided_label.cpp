#include "ui/widgets/elided_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace ruzedor::ui {

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setFullText(const QString& text) {
    if (text == fullText_) {
        return;
    }
    fullText_ = text;
    setAccessibleName(text);
    refresh();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(fullText_) + margins.left() + margins.right() + 2 * margin(),
            QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    refresh();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The width the whole text needs changes with the font.
        updateGeometry();
        refresh();
    }
}

void ElidedLabel::refresh() {
    // Measured as the size hint measures, so a label given its hint never cuts (elidedText works with
    // fractional widths and would cut a text that is a fraction of a pixel wider than its rounding).
    const QFontMetrics metrics = fontMetrics();
    const int room = contentsRect().width();
    const QString shown = metrics.horizontalAdvance(fullText_) <= room
                              ? fullText_
                              : metrics.elidedText(fullText_, Qt::ElideMiddle, room);
    if (shown != text()) {
        setText(shown);
    }
    setToolTip(shown == fullText_ ? QString() : fullText_);
}

} // namespace ruzedor::ui
