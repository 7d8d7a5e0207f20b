#pragma once

#include "model/picker/key_group_tree.h"
#include "model/picker/key_picker_groups.h"

#include <QWidget>
#include <vector>

class QVBoxLayout;

namespace ruzedor::ui {

class KeyLegends;
class PaletteKey;

// The groups of one palette category as nested sections, their behaviors as palette keys in
// wrapping rows.
class PaletteGroupList : public QWidget {
    Q_OBJECT
public:
    PaletteGroupList(const std::vector<model::KeyGroup>& groups, const KeyLegends& legends,
                     QWidget* parent = nullptr);

    // The keys per flat group and entry, in the groups' order.
    const std::vector<std::vector<PaletteKey*>>& keys() const { return keys_; }

private:
    void addNodes(const std::vector<model::KeyGroupNode>& nodes, QVBoxLayout* into, int depth);
    QWidget* makeKeyRows(const model::KeyGroup& group, int groupIndex, QWidget* parent);

    const std::vector<model::KeyGroup>& groups_;
    const KeyLegends& legends_;
    std::vector<std::vector<PaletteKey*>> keys_;
};

} // namespace ruzedor::ui
