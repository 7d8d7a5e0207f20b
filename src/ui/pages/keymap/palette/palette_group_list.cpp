/*
 * Turns a flat list of key groups into nested sections. The group names become a tree whose nodes
 * point back to flat groups by index; addNodes() walks that tree and makeKeyRows() creates the
 * keys. Each key is recorded under its flat group index, so keys() follows the input order however
 * deep a section sits.
 */
#include "ui/pages/keymap/palette/palette_group_list.h"

#include "ui/pages/keymap/palette/group_section.h"
#include "ui/pages/keymap/palette/palette_key.h"
#include "ui/widgets/flow_layout.h"

#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

constexpr double keySide = 45;

model::KeycapShape paletteShape() {
    model::KeycapShape shape;
    shape.unitSize = QSizeF(keySide, keySide);
    return shape;
}

} // namespace

PaletteGroupList::PaletteGroupList(const std::vector<model::KeyGroup>& groups, const KeyLegends& legends,
                                   QWidget* parent)
    : QWidget(parent)
    , groups_(groups)
    , legends_(legends)
    , keys_(groups.size()) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    std::vector<QString> names;
    for (const model::KeyGroup& group : groups) {
        names.push_back(group.name);
    }
    addNodes(model::nestKeyGroups(names), column, 0);
    column->addStretch(1);
}

void PaletteGroupList::addNodes(const std::vector<model::KeyGroupNode>& nodes, QVBoxLayout* into, int depth) {
    // Insets add up with depth: a second-level section starts at 32 + 4 (its parent's body margin)
    // + 16 = 52 pixels from the left.
    const int side = depth == 0 ? 32 : 16;
    for (const model::KeyGroupNode& node : nodes) {
        // A negative index marks a node without a group of its own; it is tested first so that it
        // never indexes the vector.
        const bool hasKeys =
            node.groupIndex >= 0 && !groups_[static_cast<std::size_t>(node.groupIndex)].behaviors.empty();
        if (!hasKeys && node.children.empty()) {
            continue;
        }
        auto* section = new GroupSection(node.name, into->parentWidget());
        section->setContentsMargins(side, 4, side, 4);
        if (hasKeys) {
            section->bodyLayout()->addWidget(makeKeyRows(groups_[static_cast<std::size_t>(node.groupIndex)],
                                                         node.groupIndex, section->body()));
        }
        addNodes(node.children, section->bodyLayout(), depth + 1);
        into->addWidget(section);
    }
}

QWidget* PaletteGroupList::makeKeyRows(const model::KeyGroup& group, int groupIndex, QWidget* parent) {
    auto* rows = new QWidget(parent);
    auto* flow = new FlowLayout(rows, 4);
    // The constructor gave keys_ one slot per group, so a group skipped for having no keys still
    // holds an empty list and later indexes do not shift.
    std::vector<PaletteKey*>& keys = keys_[static_cast<std::size_t>(groupIndex)];
    for (const model::Behavior& behavior : group.behaviors) {
        auto* key = new PaletteKey(legends_, paletteShape(), behavior, rows);
        key->setFixedSize(static_cast<int>(keySide), static_cast<int>(keySide));
        flow->addWidget(key);
        keys.push_back(key);
    }
    return rows;
}

} // namespace ruzedor::ui
