/*
 * Offers the numbers below a limit in a combo box and reports the one the user picks. A starting
 * value outside the limit is shown as no selection plus a warning, and nothing is emitted for it.
 */
#include "ui/pages/keymap/key_action/number_picker.h"

#include "picture/keycap_colors.h"
#include "ui/pages/keymap/key_action/titled_column.h"
#include "ui/theme/icons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ruzedor::ui {

NumberPicker::NumberPicker(const QString& title, const QString& placeholder, int count, std::int64_t value,
                           QWidget* parent)
    : QWidget(parent) {
    QLabel* heading = nullptr;
    QVBoxLayout* column = titledColumn(this, title, 4, &heading);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("numberChoiceBox"));
    combo_->setPlaceholderText(placeholder);
    // Added in order from 0, so an item's index is its number; the activated handler relies on
    // this.
    for (int number = 0; number < count; ++number) {
        combo_->addItem(QString::number(number));
    }
    // Compared in 64 bits before the value is narrowed to int: 4294967299 would otherwise become 3
    // and look valid. With a count of 8, 3 selects item 3, while 8 or -1 gives index -1, which
    // shows the placeholder.
    const bool inRange = value >= 0 && value < count;
    combo_->setCurrentIndex(inRange ? static_cast<int>(value) : -1);
    heading->setBuddy(combo_);
    row->addWidget(combo_);
    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("numberWarning"));
    warning_->setPixmap(
        tintedPixmap(QStringLiteral("warning_filled"), 20, picture::warningYellow, devicePixelRatioF()));
    warning_->setVisible(!inRange);
    row->addWidget(warning_);
    row->addStretch(1);
    column->addLayout(row);
    // activated fires for the user's picks and not for setCurrentIndex().
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        warning_->hide();
        Q_EMIT numberChosen(index);
    });
}

} // namespace ruzedor::ui
