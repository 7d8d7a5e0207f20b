#pragma once

#include "model/picker/key_picker_groups.h"

#include <QString>
#include <vector>

namespace ruzedor::model {

// One level of the palette's nested groups. A "_" in a group name nests it: "Layer_To Layer" is
// the list "To Layer" inside the node "Layer".
struct KeyGroupNode {
    QString name;
    // The position of the flat group this node shows the behaviors of; -1 for a node that only
    // holds nested nodes.
    int groupIndex = -1;
    std::vector<KeyGroupNode> children;

    friend bool operator==(const KeyGroupNode&, const KeyGroupNode&) = default;
};

// The flat groups of one category as a tree, first appearance first at every level. Groups that
// share a leading name part share one node.
std::vector<KeyGroupNode> nestKeyGroups(const std::vector<QString>& groupNames);

} // namespace ruzedor::model
