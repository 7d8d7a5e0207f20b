#include "ui/pages/keymap/key_action/modifier_selector.h"

#include "ui/widgets/expander.h"
#include "ui/widgets/flow_layout.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

constexpr int boxWidth = 100;

// The name of a modifier bit, lowest first, in the interface language.
QString modifierName(int bit) {
    switch (bit) {
    case 0:
        //% "Left Ctrl"
        return qtTrId("modifierSelector.leftCtrl");
    case 1:
        //% "Left Shift"
        return qtTrId("modifierSelector.leftShift");
    case 2:
        //% "Left Alt"
        return qtTrId("modifierSelector.leftAlt");
    case 3:
        //% "Left Gui"
        return qtTrId("modifierSelector.leftGui");
    case 4:
        //% "Right Ctrl"
        return qtTrId("modifierSelector.rightCtrl");
    case 5:
        //% "Right Shift"
        return qtTrId("modifierSelector.rightShift");
    case 6:
        //% "Right Alt"
        return qtTrId("modifierSelector.rightAlt");
    default:
        //% "Right Gui"
        return qtTrId("modifierSelector.rightGui");
    }
}

} // namespace

ModifierSelector::ModifierSelector(std::uint8_t mods, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    //% "Select Modifiers"
    expander_ = new Expander(qtTrId("modifierSelector.title"), {}, this);
    // Boxes of one width in wrapping rows: left modifiers above right ones when four fit in a row.
    auto* boxes = new QWidget(expander_);
    auto* flow = new FlowLayout(boxes, 12);
    for (int bit = 0; bit < 8; ++bit) {
        const auto mask = static_cast<std::uint8_t>(1u << bit);
        auto* box = new QCheckBox(modifierName(bit), boxes);
        box->setFixedWidth(boxWidth);
        box->setChecked((mods & mask) != 0);
        connect(box, &QCheckBox::toggled, this,
                [this, mask](bool set) { Q_EMIT modifierToggled(mask, set); });
        flow->addWidget(box);
        boxes_[bit] = box;
    }
    expander_->bodyLayout()->addWidget(boxes);
    expander_->setExpanded(mods != 0);
    column->addWidget(expander_);
}

} // namespace ruzedor::ui
