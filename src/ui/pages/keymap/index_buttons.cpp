/*
 * Keeps a row of numbered buttons in step with a count and a selection. rebuild() replaces the
 * whole set and selects nothing, so showSelected() has to follow it; a click only emits pressed
 * with the button's index.
 */
#include "ui/pages/keymap/index_buttons.h"

#include "ui/pages/keymap/toggle_look.h"
#include "ui/widgets/accessible_roles.h"

#include <QPushButton>

namespace ruzedor::ui {

IndexButtons::IndexButtons(Tooltip tooltip, Name name, QObject* parent)
    : QObject(parent)
    , tooltip_(std::move(tooltip))
    , name_(std::move(name)) {}

const std::vector<QPushButton*>& IndexButtons::rebuild(int count, QWidget* parent) {
    // Deleting a button also takes it out of its parent. The list is cleared before new buttons go
    // in, so that position and index stay equal.
    for (QPushButton* button : buttons_) {
        delete button;
    }
    buttons_.clear();
    for (int index = 0; index < count; ++index) {
        auto* button = new QPushButton(QString::number(index), parent);
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        button->setToolTip(tooltip_(index));
        // The role before the name: naming a widget makes Qt create its accessible interface.
        exposeAsTab(button);
        button->setAccessibleName(name_(index));
        button->setFixedWidth(40);
        followCheckedState(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Q_EMIT pressed(index); });
        buttons_.push_back(button);
    }
    return buttons_;
}

// An index without a button, such as -1, unchecks them all.
void IndexButtons::showSelected(int index) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QPushButton* button = buttons_[i];
        const bool selected = static_cast<int>(i) == index;
        // Buttons already in the right state are skipped, so only real changes are announced.
        if (button->isChecked() != selected) {
            button->setChecked(selected);
            announceSelection(button);
        }
    }
}

} // namespace ruzedor::ui
