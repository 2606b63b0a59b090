// One node of an assignment menu (track inputs, outputs, sends, inserts, groups): a sub-menu with its children or
// an item that can be chosen.
//
// The host builds the trees and owns them; the sections only read them, to step through a menu, find the current
// choice and show names. A node owns its children, so a subtree goes with its root. A child slot may be empty:
// it keeps its place and searches pass over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class SDSMenuData {
public:
    static constexpr std::uint32_t kSubMenu = 0;
    static constexpr std::uint32_t kItem = 1;
    static constexpr std::size_t kMaxNameLength = 31;
    static constexpr std::int32_t kNoParent = -1;

    SDSMenuData();
    // A longer name is cut to kMaxNameLength characters.
    SDSMenuData(std::uint32_t kind, std::string_view name, std::int32_t id, std::uint32_t flags);
    virtual ~SDSMenuData();

    SDSMenuData(const SDSMenuData&) = delete;
    SDSMenuData& operator=(const SDSMenuData&) = delete;

    // Appends `child` (which may be null) as the last child and makes this node its parent; returns the child.
    SDSMenuData* AppendChild(std::unique_ptr<SDSMenuData> child);

    std::uint32_t GetKind() const { return mKind; }
    std::int32_t GetID() const { return mID; }
    std::int32_t GetParentID() const { return mParentID; }
    std::uint32_t GetFlags() const { return mFlags; }
    void SetFlags(std::uint32_t flags) { mFlags = flags; }

    // Copies the name and its terminating zero into `out`, which holds at least kMaxNameLength + 1 characters.
    void GetName(char* out) const;

    std::int32_t GetNumChildren() const;
    // Child number `index`, 0 first; null outside the children or where the slot is empty.
    const SDSMenuData* GetChild(std::int32_t index) const;

    // The first node of this kind and id in this subtree, depth first: this node itself, else each child in order,
    // a child before its own children. On success `*index` (when given) is the node's position among its parent's
    // children, 0 for this node; otherwise it is left alone and the result is null.
    const SDSMenuData* FindItem(std::int32_t id, std::int32_t kind, std::int16_t* index) const;

    // Child number `index` of the sub-menu with this id; null when either is missing.
    const SDSMenuData* GetItemOfSubMenu(std::int32_t id, std::int16_t index) const;

private:
    bool Matches(std::int32_t id, std::int32_t kind) const;
    const SDSMenuData* FindInChildren(std::int32_t id, std::int32_t kind, std::int16_t* index) const;

    std::uint32_t mKind = kSubMenu;
    char mName[kMaxNameLength + 1] = {};
    std::int32_t mID = 0;
    std::int32_t mParentID = kNoParent;
    std::uint32_t mFlags = 0;
    [[maybe_unused]] std::uint8_t mHostByte = 0; // kept for the host; never read here
    std::vector<std::unique_ptr<SDSMenuData>> mChildren;
};
