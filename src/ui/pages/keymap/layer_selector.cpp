#include "ui/pages/keymap/layer_selector.h"

#include "ui/pages/keymap/index_buttons.h"
#include "ui/pages/keymap/page_scroller.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/accessible_roles.h"

#include <algorithm>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

constexpr int stripWidth = 80;
constexpr int boxHeight = 250;
constexpr int startScroll = 500;
// Half the gap between two buttons: eight layers fit beside the picture.
constexpr int buttonGap = 3;
const QString badgeName = QStringLiteral("countBadge");

QLabel* badgeOf(const QPushButton* button) {
    return button ? button->findChild<QLabel*>(badgeName, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

LayerSelector::LayerSelector(QWidget* parent)
    : QWidget(parent) {
    //% "Edit layer %1 ."
    //% "Layer %1"
    buttons_ = new IndexButtons(
        [](int layer) { return qtTrId("layerIndexSelectView.tooltip").arg(layer); },
        [](int layer) { return qtTrId("layerIndexSelectView.accessibleName").arg(layer); }, this);
    connect(buttons_, &IndexButtons::pressed, this, &LayerSelector::layerPressed);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    column_ = new QWidget;
    //% "Layers"
    exposeAsTabList(column_, qtTrId("layerIndexSelectView.listName"));
    columnLayout_ = new QVBoxLayout(column_);
    columnLayout_->setContentsMargins(0, 0, 0, 0);
    columnLayout_->setSpacing(0);
    strip_ = pageScroller(column_, this, Qt::Vertical);
    strip_->setObjectName(QStringLiteral("layerStrip"));
    strip_->setFixedSize(stripWidth, boxHeight);
    outer->addWidget(strip_);
    setFixedWidth(stripWidth);
}

void LayerSelector::setLayerCount(int count) {
    const std::vector<QPushButton*>& buttons = buttons_->rebuild(count, column_);
    while (QLayoutItem* item = columnLayout_->takeAt(0)) {
        delete item;
    }
    columnLayout_->addStretch(1);
    // Highest layer first, so layer 0 ends at the bottom.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        columnLayout_->addSpacing(buttonGap);
        columnLayout_->addWidget(*it, 0, Qt::AlignHCenter);
        columnLayout_->addSpacing(buttonGap);
    }
    // Once laid out, start scrolled down so the lowest layers show.
    QTimer::singleShot(0, strip_, [this] { strip_->verticalScrollBar()->setValue(startScroll); });
}

void LayerSelector::setVisibleHeight(int height) {
    strip_->setFixedHeight(height);
}

void LayerSelector::showSelected(int layer) {
    buttons_->showSelected(layer);
}

QPushButton* LayerSelector::button(int layer) const {
    const auto& buttons = buttons_->buttons();
    return layer >= 0 && layer < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(layer)]
                                                                  : nullptr;
}

void LayerSelector::showCounts(const std::map<int, int>& counts, CapMark mark) {
    counts_.clear();
    for (const auto& [layer, count] : counts) {
        if (count > 0) {
            counts_[layer] = count;
        }
    }
    mark_ = mark;
    placeBadges();
}

void LayerSelector::placeBadges() {
    const QColor fill = capMarkColor(mark_);
    for (int layer = 0; QPushButton* layerButton = button(layer); ++layer) {
        const auto found = counts_.find(layer);
        QLabel* badge = badgeOf(layerButton);
        if (found == counts_.end()) {
            delete badge;
            continue;
        }
        if (badge == nullptr) {
            badge = new QLabel(layerButton);
            badge->setObjectName(badgeName);
            badge->setAlignment(Qt::AlignCenter);
            badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        badge->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px;"
                                            " font-size: 10px; font-weight: bold; padding: 0 4px; }")
                                 .arg(fill.name(), readableOn(fill).name()));
        badge->setText(QString::number(found->second));
        badge->adjustSize();
        badge->resize(std::max(badge->width(), 16), 16);
        // In the button's top right corner, over the number's margin.
        badge->move(layerButton->width() - badge->width(), 0);
        badge->show();
        badge->raise();
    }
}

QString LayerSelector::badge(int layer) const {
    const QLabel* badge = badgeOf(button(layer));
    return badge ? badge->text() : QString();
}

void LayerSelector::changeEvent(QEvent* event) {
    // The badges' colours come from the theme.
    if (event->type() == QEvent::StyleChange && !counts_.empty()) {
        placeBadges();
    }
    QWidget::changeEvent(event);
}

} // namespace ruzedor::ui
