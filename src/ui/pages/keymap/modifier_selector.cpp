/*
 * Lays out eight checkboxes, one per bit of a modifier mask, in an expander, and reports each
 * toggle as that box's bit and its new state rather than as a whole mask.
 */
#include "ui/pages/keymap/modifier_selector.h"

#include "model/key_stroke.h"
#include "ui/widgets/expander.h"
#include "ui/widgets/flow_layout.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

constexpr int boxWidth = 100;

} // namespace

ModifierSelector::ModifierSelector(std::uint8_t mods, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    expander_ = new Expander(QStringLiteral("Select Modifiers"), {}, this);
    // Boxes of one width in wrapping rows: left modifiers above right ones when four fit in a row.
    auto* boxes = new QWidget(expander_);
    auto* flow = new FlowLayout(boxes, 12);
    for (int bit = 0; bit < 8; ++bit) {
        const auto mask = static_cast<std::uint8_t>(1u << bit);
        auto* box = new QCheckBox(model::modifierText(mask), boxes);
        box->setFixedWidth(boxWidth);
        // Set before the signal is connected, so filling in the initial mask emits nothing.
        box->setChecked((mods & mask) != 0);
        connect(box, &QCheckBox::toggled, this,
                [this, mask](bool set) { Q_EMIT modifierToggled(mask, set); });
        flow->addWidget(box);
        boxes_[bit] = box;
    }
    expander_->bodyLayout()->addWidget(boxes);
    // An empty mask starts closed; a set bit, such as 0x02, opens it so that the ticked box shows.
    expander_->setExpanded(mods != 0);
    column->addWidget(expander_);
}

} // namespace ruzedor::ui
