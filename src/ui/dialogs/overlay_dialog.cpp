#include "ui/dialogs/overlay_dialog.h"

#include "ui/widgets/accessible_roles.h"

#include <algorithm>
#include <iterator>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <utility>

namespace ruzedor::ui {
namespace {

constexpr int windowMargin = 24;
constexpr int narrowCard = 440;
const QColor smoke{0, 0, 0, 100};

} // namespace

OverlayDialog::OverlayDialog(QWidget* anchor, int maxWidth)
    : QWidget(anchor->window())
    , maxWidth_(maxWidth) {
    setAttribute(Qt::WA_DeleteOnClose);
    exposeAsDialog(this);
    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("overlayCard"));
    card_->setProperty("role", QStringLiteral("card"));
    card_->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    scroll_ = new QScrollArea(card_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first control, not the scrolling frame, takes the focus when the card opens.
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* body = new QWidget(scroll_);
    content_ = new QVBoxLayout(body);
    content_->setContentsMargins(24, 24, 24, 24);
    content_->setSpacing(8);
    scroll_->setWidget(body);
    // The card's own colour shows through the scrolling part in both themes.
    scroll_->setObjectName(QStringLiteral("overlayScroll"));
    body->setObjectName(QStringLiteral("overlayBody"));
    card_->setStyleSheet(QStringLiteral(
        "#overlayScroll, #overlayScroll > QWidget, #overlayBody { background: transparent; }"));
    // The card follows its content as editors appear and disappear.
    body->installEventFilter(this);
    column->addWidget(scroll_, 1);

    footer_ = new QWidget(card_);
    footer_->setProperty("role", QStringLiteral("pane"));
    footer_->setAttribute(Qt::WA_StyledBackground);
    buttons_ = new QHBoxLayout(footer_);
    buttons_->setContentsMargins(24, 16, 24, 16);
    buttons_->setSpacing(8);
    footer_->hide();
    column->addWidget(footer_);

    parentWidget()->installEventFilter(this);
    hide();
}

QPushButton* OverlayDialog::addButton(const QString& text, bool primary) {
    auto* button = new QPushButton(text, footer_);
    if (primary) {
        button->setProperty("role", QStringLiteral("primary"));
        button->setDefault(true);
    }
    buttons_->addWidget(button, 1);
    footer_->show();
    return button;
}

void OverlayDialog::open() {
    previousFocus_ = QApplication::focusWidget();
    setGeometry(parentWidget()->rect());
    show();
    raise();
    placeCard();
    // Focus the first control of the card.
    focusNextPrevChild(true);
}

void OverlayDialog::accept() {
    finish(true);
}

void OverlayDialog::reject() {
    finish(false);
}

void OverlayDialog::finish(bool accepted) {
    if (finished_) {
        return;
    }
    finished_ = true;
    Q_EMIT finished(accepted);
    close();
    if (previousFocus_) {
        previousFocus_->setFocus();
    }
}

void OverlayDialog::placeCard() {
    const int width = std::min(maxWidth_, std::max(0, this->width() - 2 * windowMargin));
    card_->setFixedWidth(width);
    // Narrow cards give their content the room of the margins.
    const int margin = width < narrowCard ? 12 : 24;
    content_->setContentsMargins(margin, margin, margin, margin);
    QWidget* body = scroll_->widget();
    const int footer = footer_->isHidden() ? 0 : footer_->sizeHint().height();
    const int estimate = body->heightForWidth(width);
    const int wanted = estimate > 0 ? estimate : body->sizeHint().height();
    const int room = std::max(0, this->height() - 2 * windowMargin);
    int height = std::min(wanted + footer, room);
    card_->setFixedHeight(height);
    // Word-wrapped texts can need more than their estimate; grow while the window has room.
    card_->layout()->activate();
    const int missing = scroll_->verticalScrollBar()->maximum();
    if (missing > 0 && height < room) {
        height = std::min(height + missing, room);
        card_->setFixedHeight(height);
    }
    card_->move((this->width() - width) / 2, (this->height() - height) / 2);
}

void OverlayDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeCard();
}

void OverlayDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), smoke);
}

void OverlayDialog::mousePressEvent(QMouseEvent* event) {
    // Presses that nothing in the card takes (labels, headers, empty space) bubble up to here as
    // well; only one outside the card closes the dialog.
    if (!card_->geometry().contains(event->position().toPoint())) {
        reject();
    }
}

void OverlayDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        return reject();
    }
    // Enter that no control took applies, as in any dialog, when the primary button allows it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : footer_->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placeCard();
    }
    if (watched == scroll_->widget() && event->type() == QEvent::LayoutRequest && isVisible()) {
        placeCard();
    }
    return QWidget::eventFilter(watched, event);
}

QList<QWidget*> OverlayDialog::focusOrder() const {
    // Reading order: the content top to bottom, then the footer's buttons. The focus chain follows
    // creation order, which would put editors made after the buttons behind them.
    const auto collect = [](QWidget* area) {
        QList<QWidget*> found;
        for (QWidget* widget : area->findChildren<QWidget*>()) {
            if (!widget->isWindow() && widget->focusProxy() == nullptr && widget->isVisibleTo(area) &&
                widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0) {
                found.append(widget);
            }
        }
        std::stable_sort(found.begin(), found.end(), [area](const QWidget* a, const QWidget* b) {
            const QPoint first = a->mapTo(area, QPoint());
            const QPoint second = b->mapTo(area, QPoint());
            return std::pair(first.y(), first.x()) < std::pair(second.y(), second.x());
        });
        return found;
    };
    return collect(scroll_->widget()) + collect(footer_);
}

bool OverlayDialog::focusNextPrevChild(bool next) {
    // Tab cycles through the card's controls only.
    const QList<QWidget*> order = focusOrder();
    if (order.isEmpty()) {
        return true;
    }
    const QWidget* current = QApplication::focusWidget();
    const auto at = std::find_if(order.begin(), order.end(), [current](const QWidget* widget) {
        return widget == current || widget->isAncestorOf(current);
    });
    qsizetype index = 0;
    if (at == order.end()) {
        index = next ? 0 : order.size() - 1;
    } else {
        const qsizetype step = next ? 1 : order.size() - 1;
        index = (std::distance(order.begin(), at) + step) % order.size();
    }
    QWidget* target = order[index];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (scroll_->widget()->isAncestorOf(target)) {
        scroll_->ensureWidgetVisible(target);
    }
    return true;
}

bool isBehindDialog(const QWidget& widget) {
    const QWidget* window = widget.window();
    if (const QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window) {
        return true;
    }
    // Raising a dialog moves it to the end of its window's children: the last one shown is on top.
    const OverlayDialog* top = nullptr;
    for (QObject* child : window->children()) {
        if (auto* dialog = qobject_cast<OverlayDialog*>(child); dialog != nullptr && dialog->isVisible()) {
            top = dialog;
        }
    }
    return top != nullptr && top != &widget && !top->isAncestorOf(&widget);
}

} // namespace ruzedor::ui
