#pragma once

#include <cstdint>
#include <QWidget>

class QComboBox;
class QLabel;

namespace ruzedor::ui {

// A titled choice of the numbers 0 to count - 1. A current value outside that range shows the
// placeholder and a warning glyph; it stays until the user picks a number.
class NumberPicker : public QWidget {
    Q_OBJECT
public:
    NumberPicker(const QString& title, const QString& placeholder, int count, std::int64_t value,
                 QWidget* parent = nullptr);

Q_SIGNALS:
    void numberChosen(int number);

private:
    QComboBox* combo_ = nullptr;
    QLabel* warning_ = nullptr;
};

} // namespace ruzedor::ui
