/*
 * Checks lookup in a tree of menu nodes, where a node is either a sub-menu or an item and both
 * kinds may carry the same id. The MenuTree fixture builds one small tree with repeated ids and an
 * empty slot, and its tests search that tree by id and kind, by position, and by sub-menu plus
 * position. A last test looks at a single node's name, flags and parent without a tree.
 */
#include "platform/srx/SDSMenuData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<SDSMenuData> SubMenu(std::int32_t id, const char* name = "menu") {
    return std::make_unique<SDSMenuData>(SDSMenuData::kSubMenu, name, id, 0);
}

std::unique_ptr<SDSMenuData> Item(std::int32_t id, const char* name = "item") {
    return std::make_unique<SDSMenuData>(SDSMenuData::kItem, name, id, 0);
}

// The extra byte holds the terminator. The node is dereferenced unchecked, so a failed lookup must
// not be passed in.
std::string NameOf(const SDSMenuData* node) {
    char name[SDSMenuData::kMaxNameLength + 1];
    node->GetName(name);
    return name;
}

// root (sub-menu 0)
//   [0] item 1 "none"
//   [1] empty slot
//   [2] sub-menu 5 "Buses"
//         [0] item 6 "Bus 1-2"
//         [1] item 7 "Bus 3-4"
//   [3] item 7 "Out 7"
//   [4] item 5 "Out 5"
class MenuTree : public testing::Test {
protected:
    MenuTree() {
        root.AppendChild(Item(1, "none"));
        // A null child still takes up a position, which is why Buses lands at index 2 and not 1.
        root.AppendChild(nullptr);
        SDSMenuData* buses = root.AppendChild(SubMenu(5, "Buses"));
        buses->AppendChild(Item(6, "Bus 1-2"));
        buses->AppendChild(Item(7, "Bus 3-4"));
        root.AppendChild(Item(7, "Out 7"));
        root.AppendChild(Item(5, "Out 5"));
    }

    SDSMenuData root{SDSMenuData::kSubMenu, "root", 0, 0};
    // No position in the tree equals -99, so a test can tell whether a search wrote the index.
    std::int16_t index = -99;
};

} // namespace

TEST_F(MenuTree, FindsTheRootItselfAtIndexZero) {
    EXPECT_EQ(root.FindItem(0, SDSMenuData::kSubMenu, &index), &root);
    EXPECT_EQ(index, 0);
}

TEST_F(MenuTree, FirstMatchDepthFirstWinsOverALaterDirectChild) {
    // Buses at position 2 is searched through before position 3 of the root is looked at. The
    // index is the position within the node's own parent, hence 1.
    const SDSMenuData* found = root.FindItem(7, SDSMenuData::kItem, &index);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(NameOf(found), "Bus 3-4");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(found->GetParentID(), 5);
}

TEST_F(MenuTree, KindTellsASubMenuFromAnItemOfTheSameID) {
    EXPECT_EQ(NameOf(root.FindItem(5, SDSMenuData::kSubMenu, &index)), "Buses");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(NameOf(root.FindItem(5, SDSMenuData::kItem, &index)), "Out 5");
    EXPECT_EQ(index, 4);
}

TEST_F(MenuTree, AMissingNodeIsNullAndLeavesTheIndex) {
    EXPECT_EQ(root.FindItem(42, SDSMenuData::kItem, &index), nullptr);
    EXPECT_EQ(root.FindItem(6, SDSMenuData::kSubMenu, &index), nullptr);
    EXPECT_EQ(index, -99);
}

TEST_F(MenuTree, GetChildIsNullOutsideTheChildrenAndForAnEmptySlot) {
    EXPECT_EQ(root.GetNumChildren(), 5);
    EXPECT_EQ(NameOf(root.GetChild(0)), "none");
    EXPECT_EQ(root.GetChild(1), nullptr);
    EXPECT_EQ(NameOf(root.GetChild(4)), "Out 5");
    // With five children, -5 would reach the first one if negative positions counted from the end,
    // and 5 is the first position past the last.
    for (std::int32_t outside : {-1, -5, 5, 6})
        EXPECT_EQ(root.GetChild(outside), nullptr) << outside;
}

TEST_F(MenuTree, ItemOfSubMenuNeedsASubMenuAndAChild) {
    EXPECT_EQ(NameOf(root.GetItemOfSubMenu(5, 0)), "Bus 1-2");
    EXPECT_EQ(root.GetItemOfSubMenu(5, 2), nullptr);
    EXPECT_EQ(root.GetItemOfSubMenu(7, 0), nullptr) << "id 7 names only items";
    // Id 0 is the root, so the search for the sub-menu includes the node it starts from.
    EXPECT_EQ(NameOf(root.GetItemOfSubMenu(0, 3)), "Out 7");
}

TEST(SDSMenuData, NameIsCutToThirtyOneCharacters) {
    const std::string longName(40, 'x');
    const SDSMenuData node(SDSMenuData::kItem, longName, 3, 0x41000005);
    char name[SDSMenuData::kMaxNameLength + 1];
    node.GetName(name);
    EXPECT_EQ(std::string(name), longName.substr(0, 31));
    EXPECT_EQ(node.GetFlags(), 0x41000005u);
    EXPECT_EQ(node.GetParentID(), SDSMenuData::kNoParent);
}
