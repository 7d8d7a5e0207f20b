#include "ui/pages/keymap/index_buttons.h"

#include "ui/pages/keymap/toggle_look.h"

#include <QPushButton>

namespace ruzedor::ui {

IndexButtons::IndexButtons(Tooltip tooltip, QObject* parent)
    : QObject(parent)
    , tooltip_(std::move(tooltip)) {}

const std::vector<QPushButton*>& IndexButtons::rebuild(int count, QWidget* parent) {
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
        button->setFixedWidth(40);
        followCheckedState(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Q_EMIT pressed(index); });
        buttons_.push_back(button);
    }
    return buttons_;
}

void IndexButtons::showSelected(int index) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setChecked(static_cast<int>(i) == index);
    }
}

} // namespace ruzedor::ui
