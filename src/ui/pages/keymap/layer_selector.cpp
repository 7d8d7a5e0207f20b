/*
 * Builds a scrolling column of layer buttons and keeps their names and count badges up to date.
 * setLayerCount rebuilds the buttons and labels them from names_, while setLayerNames relabels
 * those already there. showBadges filters the counts into kinds_, and placeBadges turns these into
 * child labels of the buttons, which badge() finds by object name and reads back. Since the labels
 * live on the buttons, newly made buttons carry no badges until the next showBadges call or style
 * change.
 */
#include "ui/pages/keymap/layer_selector.h"

#include "ui/pages/keymap/index_buttons.h"
#include "ui/pages/keymap/page_scroller.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/accessible_roles.h"

#include <algorithm>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

constexpr int stripWidth = 80;
// Only the starting height; setVisibleHeight replaces it.
constexpr int boxHeight = 250;
// A scroll bar clamps to its maximum, so a column that overflows its window by 300 stops at 300,
// the bottom.
constexpr int startScroll = 500;
// Half the gap between two buttons: eight layers fit beside the picture.
constexpr int buttonGap = 3;
const QString badgeName = QStringLiteral("countBadge");
constexpr int badgeHeight = 16;
// One kind for each right corner. placeBadges puts every row but 0 at the bottom, so a third kind
// would cover the second.
constexpr std::size_t maxBadgeKinds = 2;
// What a name shown on a button leaves free on each side, for the badges in its corners.
constexpr int nameMargin = 8;

QString plainTitle(int layer) {
    //% "Layer %1"
    return qtTrId("layerCommands.layer").arg(layer);
}

// The badge of the kind in row `row` (0 on top); the first row keeps the plain name.
QString badgeNameOf(std::size_t row) {
    return row == 0 ? badgeName : badgeName + QString::number(row + 1);
}

// A null button gives null, so badge() may ask about a layer that has no button.
QLabel* badgeOf(const QPushButton* button, std::size_t row = 0) {
    return button ? button->findChild<QLabel*>(badgeNameOf(row), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

LayerSelector::LayerSelector(QWidget* parent)
    : QWidget(parent) {
    //% "Edit layer %1 ."
    buttons_ = new IndexButtons([](int layer) { return qtTrId("layerIndexSelectView.tooltip").arg(layer); },
                                plainTitle, this);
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
    // The loop below indexes this list by layer, so it must hold at least `count` buttons, in
    // layer order.
    const std::vector<QPushButton*>& buttons = buttons_->rebuild(count, column_);
    // Deleting a layout item frees the old spacing and stretch but not a widget it refers to; the
    // buttons are left to buttons_.
    while (QLayoutItem* item = columnLayout_->takeAt(0)) {
        delete item;
    }
    // The stretch comes first and takes up spare height, which pushes a short column to the
    // bottom.
    columnLayout_->addStretch(1);
    for (int layer = 0; layer < count; ++layer) {
        QPushButton* button = buttons[static_cast<std::size_t>(layer)];
        labelButton(button, layer);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this, [this, button, layer](const QPoint& pos) {
            Q_EMIT layerMenuRequested(layer, button->mapToGlobal(pos));
        });
    }
    // Highest layer first, so layer 0 ends at the bottom.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        columnLayout_->addSpacing(buttonGap);
        columnLayout_->addWidget(*it, 0, Qt::AlignHCenter);
        columnLayout_->addSpacing(buttonGap);
    }
    // Once laid out, start scrolled down so the lowest layers show.
    QTimer::singleShot(0, strip_, [this] { strip_->verticalScrollBar()->setValue(startScroll); });
}

// The names are kept, so they may arrive before the buttons: setLayerCount labels from them later.
// The loop ends at the first layer without a button.
void LayerSelector::setLayerNames(model::LayerNames names) {
    names_ = std::move(names);
    for (int layer = 0; QPushButton* layerButton = button(layer); ++layer) {
        labelButton(layerButton, layer);
    }
}

// A layer missing from names_ and one with an empty name are treated alike: both show the number.
void LayerSelector::labelButton(QPushButton* button, int layer) const {
    const auto found = names_.find(layer);
    const QString name = found == names_.end() ? QString() : found->second;
    if (name.isEmpty()) {
        button->setToolTip(qtTrId("layerIndexSelectView.tooltip").arg(layer));
        button->setAccessibleName(plainTitle(layer));
        button->setText(QString::number(layer));
        return;
    }
    //% "Edit layer %1: %2"
    button->setToolTip(qtTrId("layerIndexSelectView.namedTooltip").arg(layer).arg(name));
    button->setAccessibleName(model::layerTitle(layer, names_, plainTitle(layer)));
    // Measured against the button's width at this moment: a button 60 wide leaves 60 - 2 * 8 = 44
    // for the name, and a wider name gives way to the number.
    const bool fits =
        QFontMetrics(button->font()).horizontalAdvance(name) <= button->width() - 2 * nameMargin;
    button->setText(fits ? name : QString::number(layer));
}

void LayerSelector::setVisibleHeight(int height) {
    strip_->setFixedHeight(height);
}

void LayerSelector::showSelected(int layer) {
    buttons_->showSelected(layer);
}

// Null outside the range is what ends the loops in setLayerNames and placeBadges.
QPushButton* LayerSelector::button(int layer) const {
    const auto& buttons = buttons_->buttons();
    return layer >= 0 && layer < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(layer)]
                                                                  : nullptr;
}

void LayerSelector::showBadges(std::vector<LayerBadges> kinds) {
    kinds.resize(std::min(kinds.size(), maxBadgeKinds));
    for (LayerBadges& kind : kinds) {
        // With zero and negative counts gone, an entry in `counts` means a badge to show;
        // badgeMark and placeBadges rely on this.
        std::erase_if(kind.counts, [](const auto& entry) { return entry.second <= 0; });
    }
    // A kind without counts keeps its row, so each kind keeps its corner.
    kinds_ = std::move(kinds);
    placeBadges();
}

// Skips kinds left without counts: if the first kind has none and the second has some, the second
// one's mark is returned.
CapMark LayerSelector::badgeMark() const {
    const auto shown = std::find_if(kinds_.begin(), kinds_.end(),
                                    [](const LayerBadges& kind) { return !kind.counts.empty(); });
    return shown == kinds_.end() ? CapMark::none : shown->mark;
}

// Brings the labels in line with kinds_, reusing those that exist, so it can be called again at
// any time, as changeEvent does.
void LayerSelector::placeBadges() {
    for (int layer = 0; QPushButton* layerButton = button(layer); ++layer) {
        for (std::size_t row = 0; row < maxBadgeKinds; ++row) {
            QLabel* badge = badgeOf(layerButton, row);
            // The default iterator only fills the gap for a row without a kind; the check below
            // tests the row first, so it is never compared.
            const auto found =
                row < kinds_.size() ? kinds_[row].counts.find(layer) : std::map<int, int>::const_iterator{};
            if (row >= kinds_.size() || found == kinds_[row].counts.end()) {
                // Deleting null does nothing, so a layer that had no badge needs no check.
                delete badge;
                continue;
            }
            if (badge == nullptr) {
                badge = new QLabel(layerButton);
                badge->setObjectName(badgeNameOf(row));
                badge->setAlignment(Qt::AlignCenter);
                badge->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            const QColor fill = capMarkColor(kinds_[row].mark);
            // A rim in the window's colour keeps a badge apart from a selected button's accent fill.
            badge->setStyleSheet(
                QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px;"
                               " border: 1px solid %3;"
                               " font-size: 10px; font-weight: bold; padding: 0 3px; }")
                    .arg(fill.name(), readableOn(fill).name(), currentTheme().window.name()));
            badge->setText(QString::number(found->second));
            badge->adjustSize();
            // At least as wide as high: a single digit gets 16 by 16, which the 8px radius makes a
            // circle, and longer numbers widen it to a pill.
            badge->resize(std::max(badge->width(), badgeHeight), badgeHeight);
            // In the button's right corners, over the number's margin.
            badge->move(layerButton->width() - badge->width(),
                        row == 0 ? 0 : layerButton->height() - badgeHeight);
            // A child added to a button already on screen stays hidden until it is shown.
            badge->show();
            badge->raise();
        }
    }
}

// Reads the text from the label itself, so it tells what the button shows. `none` picks row 0, and
// a mark not among the kinds gives an empty string.
QString LayerSelector::badge(int layer, CapMark mark) const {
    std::size_t row = 0;
    if (mark != CapMark::none) {
        const auto kind = std::find_if(kinds_.begin(), kinds_.end(),
                                       [mark](const LayerBadges& shown) { return shown.mark == mark; });
        if (kind == kinds_.end()) {
            return {};
        }
        // The position in kinds_ is the row placeBadges used to name the label.
        row = static_cast<std::size_t>(kind - kinds_.begin());
    }
    const QLabel* badge = badgeOf(button(layer), row);
    return badge ? badge->text() : QString();
}

void LayerSelector::changeEvent(QEvent* event) {
    // The badges' colours come from the theme.
    if (event->type() == QEvent::StyleChange && !kinds_.empty()) {
        placeBadges();
    }
    QWidget::changeEvent(event);
}

} // namespace ruzedor::ui
