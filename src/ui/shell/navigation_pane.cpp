/*
 * Builds a column of checkable buttons and reports clicks by index, while the owner decides which
 * entry counts as selected. Both add methods feed one entry list, so an index is simply the
 * position at which an entry was added. Changes of label, width mode or style all end in a refresh
 * that derives each button's look from the stored entry and the current theme.
 */
#include "ui/shell/navigation_pane.h"

#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/accessible_roles.h"

#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace ruzedor::ui {

NavigationPane::NavigationPane(QWidget* parent)
    : QWidget(parent) {
    setProperty("role", QStringLiteral("pane"));
    setAttribute(Qt::WA_StyledBackground);
    //% "Pages"
    exposeAsTabList(this, qtTrId("shell.navigation.accessibleName"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(4);
    items_ = new QVBoxLayout;
    items_->setSpacing(4);
    footer_ = new QVBoxLayout;
    footer_->setSpacing(4);
    column->addLayout(items_);
    // The stretch takes the spare height, which pushes the footer entries to the bottom.
    column->addStretch(1);
    column->addLayout(footer_);
    setFixedWidth(openWidth);
}

// The index is the count of entries added before, whichever layout they went to, so items precede
// the footer only if they are all added first.
int NavigationPane::addItem(const QString& iconName, const QString& text) {
    // Items stay ahead of the footer entries in the index order.
    return addEntry(items_, iconName, text);
}

int NavigationPane::addFooter(const QString& iconName, const QString& text) {
    return addEntry(footer_, iconName, text);
}

int NavigationPane::addEntry(QVBoxLayout* layout, const QString& iconName, const QString& text) {
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(40);
    button->setIconSize(QSize(20, 20));
    button->setFocusPolicy(Qt::StrongFocus);
    // The role before the name: naming a widget makes Qt create its accessible interface.
    exposeAsTab(button);
    button->setAccessibleName(text);
    layout->addWidget(button);
    const int index = static_cast<int>(entries_.size());
    entries_.push_back({button, iconName, text});
    // A checkable button toggles itself before this signal arrives, so the check mark is put back
    // first. With entry 2 selected, a click on 0 leaves 0 unchecked until setSelectedIndex(0) is
    // called.
    connect(button, &QToolButton::clicked, this, [this, index] {
        // The selection follows the router, not the click.
        entries_[static_cast<std::size_t>(index)].button->setChecked(index == selected_);
        Q_EMIT entryActivated(index);
    });
    refresh();
    return index;
}

void NavigationPane::setEntryEnabled(int index, bool enabled) {
    entryButton(index)->setEnabled(enabled);
}

bool NavigationPane::isEntryEnabled(int index) const {
    return entryButton(index)->isEnabled();
}

// An index that matches no entry, such as -1, unchecks them all.
void NavigationPane::setSelectedIndex(int index) {
    selected_ = index;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        QToolButton* button = entries_[i].button;
        const bool selected = static_cast<int>(i) == index;
        // Only buttons whose state changes are announced, both the one left and the one entered.
        if (button->isChecked() != selected) {
            button->setChecked(selected);
            announceSelection(button);
        }
    }
}

// An index out of range throws std::out_of_range; -1 becomes a huge unsigned value and throws too.
QToolButton* NavigationPane::entryButton(int index) const {
    return entries_.at(static_cast<std::size_t>(index)).button;
}

void NavigationPane::setCompact(bool compact) {
    // The window calls this on each resize, so an unchanged mode must not restyle every button.
    if (compact_ == compact) {
        return;
    }
    compact_ = compact;
    setFixedWidth(compact ? compactWidth : openWidth);
    refresh();
}

void NavigationPane::setEntryText(int index, const QString& text) {
    Entry& entry = entries_.at(static_cast<std::size_t>(index));
    entry.text = text;
    entry.button->setAccessibleName(text);
    refresh();
}

// The icons are tinted pixmaps and the colours are written into the style text, so neither follows
// a new theme until rebuilt.
void NavigationPane::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        refresh();
    }
    QWidget::changeEvent(event);
}

void NavigationPane::refresh() {
    const ThemeColors& theme = currentTheme();
    const QString style =
        QStringLiteral("QToolButton { text-align: left; padding-left: 10px; border-radius: 4px; }"
                       "QToolButton:checked { background: %1; border-left: 3px solid %3; }"
                       "QToolButton:checked:hover { background: %2; }")
            .arg(theme.controlHover.name(), theme.controlPressed.name(), theme.accent.name());
    // The style is set on the buttons, not on the pane, so it does not come back through
    // changeEvent as a loop.
    for (const Entry& entry : entries_) {
        entry.button->setIcon(tintedIcon(entry.iconName, theme.text, 20));
        entry.button->setText(compact_ ? QString() : entry.text);
        entry.button->setToolTip(compact_ ? entry.text : QString());
        entry.button->setToolButtonStyle(compact_ ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        entry.button->setStyleSheet(style);
    }
}

} // namespace ruzedor::ui
