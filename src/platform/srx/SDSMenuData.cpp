#include "platform/srx/SDSMenuData.h"

#include <algorithm>
#include <cstring>

SDSMenuData::SDSMenuData() = default;

SDSMenuData::SDSMenuData(std::uint32_t kind, std::string_view name, std::int32_t id, std::uint32_t flags)
    : mKind(kind)
    , mID(id)
    , mFlags(flags) {
    const std::size_t length = std::min(name.size(), kMaxNameLength);
    std::copy_n(name.begin(), length, mName);
    mName[length] = '\0';
}

SDSMenuData::~SDSMenuData() = default;

SDSMenuData* SDSMenuData::AppendChild(std::unique_ptr<SDSMenuData> child) {
    if (child) child->mParentID = mID;
    mChildren.push_back(std::move(child));
    return mChildren.back().get();
}

void SDSMenuData::GetName(char* out) const {
    const std::size_t length = strnlen(mName, kMaxNameLength);
    std::memcpy(out, mName, length);
    out[length] = '\0';
}

std::int32_t SDSMenuData::GetNumChildren() const { return static_cast<std::int32_t>(mChildren.size()); }

const SDSMenuData* SDSMenuData::GetChild(std::int32_t index) const {
    if (index < 0 || index >= GetNumChildren()) return nullptr;
    return mChildren[static_cast<std::size_t>(index)].get();
}

const SDSMenuData* SDSMenuData::FindItem(std::int32_t id, std::int32_t kind, std::int16_t* index) const {
    if (Matches(id, kind)) {
        if (index != nullptr) *index = 0;
        return this;
    }
    return FindInChildren(id, kind, index);
}

const SDSMenuData* SDSMenuData::GetItemOfSubMenu(std::int32_t id, std::int16_t index) const {
    std::int16_t position = 0;
    const SDSMenuData* subMenu = FindItem(id, static_cast<std::int32_t>(kSubMenu), &position);
    return subMenu != nullptr ? subMenu->GetChild(index) : nullptr;
}

bool SDSMenuData::Matches(std::int32_t id, std::int32_t kind) const {
    return mID == id && static_cast<std::int64_t>(mKind) == kind;
}

const SDSMenuData* SDSMenuData::FindInChildren(std::int32_t id, std::int32_t kind, std::int16_t* index) const {
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        const SDSMenuData* child = mChildren[i].get();
        if (child == nullptr) continue;
        if (child->Matches(id, kind)) {
            if (index != nullptr) *index = static_cast<std::int16_t>(i);
            return child;
        }
        if (child->mKind == kSubMenu) {
            if (const SDSMenuData* found = child->FindInChildren(id, kind, index)) return found;
        }
    }
    return nullptr;
}
