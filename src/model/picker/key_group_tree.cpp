/*
 * Builds a tree from flat group names by splitting each at its underscores and descending one
 * level per part, adding a node only where that level has none of the name.
 */
#include "model/picker/key_group_tree.h"

#include <QStringList>

namespace ruzedor::model {
namespace {

// The reference points into the vector, so another push_back on the same level can invalidate it;
// place grows only the node's children afterwards.
KeyGroupNode& childNamed(std::vector<KeyGroupNode>& level, const QString& name) {
    for (KeyGroupNode& node : level) {
        if (node.name == name) {
            return node;
        }
    }
    level.push_back(KeyGroupNode{name, -1, {}});
    return level.back();
}

void place(std::vector<KeyGroupNode>& level, const QStringList& parts, int part, int groupIndex) {
    KeyGroupNode& node = childNamed(level, parts.at(part));
    if (part + 1 == parts.size()) {
        node.groupIndex = groupIndex;
        return;
    }
    place(node.children, parts, part + 1, groupIndex);
}

} // namespace

std::vector<KeyGroupNode> nestKeyGroups(const std::vector<QString>& groupNames) {
    std::vector<KeyGroupNode> roots;
    for (std::size_t index = 0; index < groupNames.size(); ++index) {
        place(roots, groupNames[index].split(QLatin1Char('_')), 0, static_cast<int>(index));
    }
    return roots;
}

} // namespace ruzedor::model
