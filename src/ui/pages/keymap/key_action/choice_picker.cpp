/*
 * Shows a list of named choices and keeps the description under it matched to the user's pick.
 * Names and descriptions are paired by position.
 */
#include "ui/pages/keymap/key_action/choice_picker.h"

#include "ui/pages/keymap/key_action/titled_column.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ruzedor::ui {

ChoicePicker::ChoicePicker(const QString& heading, const QStringList& names, const QStringList& descriptions,
                           int current, QWidget* parent)
    : QWidget(parent) {
    QLabel* title = nullptr;
    QVBoxLayout* column = titledColumn(this, heading, 8, &title);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("choiceBox"));
    combo_->addItems(names);
    combo_->setCurrentIndex(current);
    // Without a heading there is no label to tie to the box.
    if (title != nullptr) {
        title->setBuddy(combo_);
    }
    column->addWidget(combo_, 0, Qt::AlignLeft);
    // value() gives an empty text for an index outside the list, so a missing description leaves
    // the line blank.
    description_ = new QLabel(descriptions.value(current), this);
    description_->setWordWrap(true);
    description_->setProperty("role", QStringLiteral("secondary"));
    column->addWidget(description_);
    // The lambda keeps its own copy of the descriptions, as the argument is gone by the time the
    // user picks.
    connect(combo_, &QComboBox::activated, this, [this, descriptions](int index) {
        description_->setText(descriptions.value(index));
        Q_EMIT chosen(index);
    });
}

} // namespace ruzedor::ui
