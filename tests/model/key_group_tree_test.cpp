// The palette's expanders are built from this tree; a wrong nesting would hide or duplicate groups.
#include "model/picker/key_group_tree.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

TEST(KeyGroupTree, NestsAtUnderscoresKeepingFirstAppearanceOrder) {
    const std::vector<QString> names{QStringLiteral("Advanced"), QStringLiteral("Layer_To Layer"),
                                     QStringLiteral("Media"), QStringLiteral("Layer_Toggle Layer"),
                                     QStringLiteral("A_B_C")};
    // The number in a node is the position of its name in names, and -1 marks a node that exists
    // only as a prefix. "Layer_Toggle Layer" at 3 joins the Layer node opened by position 1
    // although Media comes between, while A_B_C makes two -1 levels above C, which holds 4.
    const std::vector<KeyGroupNode> expected{
        {QStringLiteral("Advanced"), 0, {}},
        {QStringLiteral("Layer"),
         -1,
         {{QStringLiteral("To Layer"), 1, {}}, {QStringLiteral("Toggle Layer"), 3, {}}}},
        {QStringLiteral("Media"), 2, {}},
        {QStringLiteral("A"), -1, {{QStringLiteral("B"), -1, {{QStringLiteral("C"), 4, {}}}}}},
    };
    EXPECT_EQ(nestKeyGroups(names), expected);
}

TEST(KeyGroupTree, NoGroupsGiveNoNodes) {
    EXPECT_TRUE(nestKeyGroups({}).empty());
}

} // namespace
} // namespace ruzedor::model
