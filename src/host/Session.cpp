/*
 * Owns the tracks, the groups and the menus, and keeps them in step. Tracks are only ever appended
 * and take their ids from their position, so finding one by id is a plain index. The assignment
 * menus are built with the session because each new track is handed pointers to them. The group
 * list and the list of menu items run in parallel, which is how a flag change reaches the right
 * item.
 */
#include "host/Session.h"

#include <algorithm>
#include <utility>

namespace vandra {

namespace {
constexpr std::int32_t kRootId = 0;
constexpr std::int32_t kNoneId = 0;

std::unique_ptr<SDSMenuData> AssignMenu(std::string_view name) {
    auto root = std::make_unique<SDSMenuData>(SDSMenuData::kSubMenu, name, kRootId, 0);
    root->AppendChild(std::make_unique<SDSMenuData>(SDSMenuData::kItem, "none", kNoneId, 0));
    return root;
}
} // namespace

Session::Session()
    : mGroupMenu(std::make_unique<SDSMenuData>(SDSMenuData::kSubMenu, "Groups", 0, 0))
    , mInputMenu(AssignMenu("Inputs"))
    , mOutputMenu(AssignMenu("Outputs"))
    , mPlugInMenu(AssignMenu("Plug-ins")) {}

Session::~Session() = default;

Track& Session::AddTrack(std::string name, TrackType type, std::int16_t numChannels) {
    const auto id = static_cast<std::uint32_t>(mTracks.size() + 1);
    const AssignMenus menus{mInputMenu.get(), mOutputMenu.get(), mPlugInMenu.get()};
    // The reference stays valid when the vector grows, since only the owning pointers move.
    return *mTracks.emplace_back(std::make_unique<Track>(id, std::move(name), type, numChannels, menus));
}

bool Session::AddGroup(Group group) {
    const bool valid = group.id == Group::kAllTracksId || (group.id >= 1 && group.id <= Group::kMaxId);
    // A second group with the same id is refused, because the lookups by id stop at the first
    // match and would never reach it.
    if (!valid || std::any_of(mGroups.begin(), mGroups.end(), [&](const Group& g) { return g.id == group.id; }))
        return false;
    // The item is made before the group is moved from, as it reads the name, id and flags. Both
    // lists grow together, so index i means the same group in each.
    mGroupItems.push_back(
        mGroupMenu->AppendChild(std::make_unique<SDSMenuData>(SDSMenuData::kItem, group.name, group.id, group.flags)));
    mGroups.push_back(std::move(group));
    return true;
}

bool Session::AddToGroup(std::int32_t id, std::uint32_t track) {
    for (Group& group : mGroups) {
        if (group.id != id || FindTrack(track) == nullptr) continue;
        // A track already in the group is not added again; a new one goes to the end, so members
        // stay in the order of adding.
        if (std::find(group.members.begin(), group.members.end(), track) != group.members.end()) return false;
        group.members.push_back(track);
        return true;
    }
    return false;
}

bool Session::RemoveFromGroup(std::int32_t id, std::uint32_t track) {
    for (Group& group : mGroups)
        if (group.id == id) return std::erase(group.members, track) > 0;
    return false;
}

bool Session::SetGroupFlags(std::int32_t id, std::uint32_t flags) {
    for (std::size_t i = 0; i < mGroups.size(); ++i) {
        if (mGroups[i].id != id) continue;
        if (mGroups[i].flags == flags) return false;
        mGroups[i].flags = flags;
        mGroupItems[i]->SetFlags(flags);
        return true;
    }
    return false;
}

std::unique_ptr<Insert> Session::MakePlugIn(std::uint32_t plugInId, const Track& track) const {
    // Calling an empty std::function would throw, so a session without a maker answers null, as
    // for an unknown plug-in id.
    return mPlugInMaker ? mPlugInMaker(plugInId, track) : nullptr;
}

Track* Session::FindTrack(std::uint32_t trackId) const {
    // Id 1 is element 0. Without the lower bound, id 0 would wrap around to a huge index.
    return trackId >= 1 && trackId <= mTracks.size() ? mTracks[trackId - 1].get() : nullptr;
}

Track* Session::FindTrack(const Sys_Umid& uniqueId) const {
    const auto found = std::find_if(mTracks.begin(), mTracks.end(),
                                    [&](const auto& track) { return track->GetUniqueID() == uniqueId; });
    return found == mTracks.end() ? nullptr : found->get();
}

Track* Session::FindTrack(std::string_view name) const {
    // Names need not be unique; the earliest track with the name is returned.
    const auto found =
        std::find_if(mTracks.begin(), mTracks.end(), [&](const auto& track) { return track->GetName() == name; });
    return found == mTracks.end() ? nullptr : found->get();
}

void Session::EndTouches() {
    for (const auto& track : mTracks)
        track->EndTouches();
}

} // namespace vandra
