/*
 * Lists keyboard layouts under a search box and reports the chosen one by its xkb name. The
 * constructor fills the list once; typing then hides and shows rows without removing them, and a
 * click or activation emits the name stored in the row. The owner marks the layout in use through
 * setCurrent, which does not emit chosen.
 */
#include "ui/pages/settings/xkb_layout_picker.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ruzedor::ui {

// The entries are held by reference: the vector must outlive the picker and keep its size and
// order.
XkbLayoutPicker::XkbLayoutPicker(const std::vector<model::XkbLayoutEntry>& layouts, QWidget* parent)
    : QWidget(parent)
    , layouts_(layouts) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    //% "Keyboard layouts of this computer"
    heading_ = new QLabel(qtTrId("settingsAppKeyboard.layout.listTitle"), this);
    heading_->setProperty("role", QStringLiteral("strong"));
    column->addWidget(heading_);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("layoutSearch"));
    //% "Search by name or language..."
    search_->setPlaceholderText(qtTrId("settingsAppKeyboard.layout.search"));
    search_->setClearButtonEnabled(true);
    heading_->setBuddy(search_);
    column->addWidget(search_);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("layoutList"));
    // The heading's buddy is the search box, so the list needs the text as a name of its own.
    list_->setAccessibleName(heading_->text());
    list_->setMinimumHeight(220);
    for (const model::XkbLayoutEntry& entry : layouts_) {
        auto* item =
            new QListWidgetItem(entry.shownDescription() + QStringLiteral("  \u2014  ") + entry.name, list_);
        // The bare name goes with the row, so choosing and matching never have to parse the shown
        // text.
        item->setData(Qt::UserRole, entry.name);
    }
    column->addWidget(list_);
    connect(search_, &QLineEdit::textChanged, this, &XkbLayoutPicker::filter);
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Q_EMIT chosen(item->data(Qt::UserRole).toString()); });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT chosen(item->data(Qt::UserRole).toString()); });
}

void XkbLayoutPicker::setCurrent(const QString& name) {
    const QSignalBlocker blocker(list_);
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        if (item->data(Qt::UserRole).toString() == name) {
            list_->setCurrentItem(item);
            list_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            return;
        }
    }
    // A name the list lacks leaves no row selected.
    list_->clearSelection();
}

void XkbLayoutPicker::filter(const QString& search) {
    for (int row = 0; row < list_->count(); ++row) {
        // Row 3 is tested against layouts_[3]: hidden rows keep their index, but sorting the list
        // would break the pairing.
        list_->item(row)->setHidden(
            !model::matchesLayoutSearch(layouts_.at(static_cast<std::size_t>(row)), search));
    }
    // The first matches in sight, or the current layout while it still matches.
    QListWidgetItem* current = list_->currentItem();
    if (current != nullptr && !current->isHidden()) {
        list_->scrollToItem(current, QAbstractItemView::PositionAtCenter);
    } else {
        list_->scrollToTop();
    }
}

void XkbLayoutPicker::focusSearch() {
    search_->setFocus(Qt::OtherFocusReason);
}

} // namespace ruzedor::ui
