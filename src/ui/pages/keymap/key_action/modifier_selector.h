#pragma once

#include <cstdint>
#include <QWidget>

class QCheckBox;

namespace ruzedor::ui {

class Expander;

// "Select Modifiers": eight check boxes, one per modifier bit of a key code, in an expander that
// starts open when any bit is set.
class ModifierSelector : public QWidget {
    Q_OBJECT
public:
    explicit ModifierSelector(std::uint8_t mods, QWidget* parent = nullptr);

    // The check box of modifier bit `bit` (0 Left Ctrl ... 7 Right Gui).
    QCheckBox* checkBox(int bit) const { return boxes_[bit]; }
    Expander* expander() const { return expander_; }

Q_SIGNALS:
    // One bit (its mask) was checked or unchecked.
    void modifierToggled(std::uint8_t mask, bool set);

private:
    Expander* expander_ = nullptr;
    QCheckBox* boxes_[8] = {};
};

} // namespace ruzedor::ui
