/*
 * Works out which tracks a filtered bank shows, where its strips begin and which page is up. Show
 * sets the filter and Remove clears it; the members, name and position are derived from it on each
 * call, so changes in the session need no refresh. The custom groups are kept apart from the
 * filter and outlast it. NextPage and CustomGroupMemberAt share the page number and must be given
 * the same strip count to agree.
 */
#include "host/SuperfaderBank.h"

#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_Utils.h"

#include <algorithm>

namespace vandra {

void SuperfaderBank::Show(const Filter& filter) {
    // Showing the same filter again keeps the page. A different one starts at the first, as the
    // old page may lie beyond its members.
    if (!(filter == mFilter)) mPage = 0;
    mFilter = filter;
}

void SuperfaderBank::Remove() {
    mFilter = Filter();
    mPage = 0;
}

void SuperfaderBank::NextPage(std::size_t members, std::int32_t strips) {
    if (strips <= 0) return;
    // With 20 members on 8 strips the pages start at 0, 8 and 16; the next would start at 24, so
    // it goes back to page 0. Exactly 16 members make two pages.
    const std::int32_t next = mPage + 1;
    mPage = static_cast<std::size_t>(next) * static_cast<std::size_t>(strips) < members ? next : 0;
}

std::int32_t SuperfaderBank::Width(std::int32_t total) const {
    // The total must not be negative, since std::clamp needs its lower bound to be no greater than
    // its upper one.
    return IsShown() ? std::clamp(mFilter.size, 0, total) : 0;
}

std::int32_t SuperfaderBank::FirstPosition(std::int32_t total) const {
    // With 24 strips and a width of 8 the gap is 16: centred begins at 8, right at 16. An odd gap
    // rounds down, towards the left.
    const std::int32_t gap = total - Width(total);
    switch (mFilter.justification) {
    case kJustifyCenter:
        return gap / 2;
    case kJustifyRight:
        return gap;
    default:
        return 0;
    }
}

std::vector<std::uint32_t> SuperfaderBank::Members(const Session& session) const {
    std::vector<std::uint32_t> members;
    const auto each = [&](auto&& keep) {
        // Ids run from 1 to the track count without gaps, so the lookup can be dereferenced
        // unchecked.
        for (std::uint32_t id = 1; id <= session.GetNumTracks(); ++id)
            if (keep(*session.FindTrack(id))) members.push_back(id);
    };
    switch (mFilter.kind) {
    case TBankState::kMasters:
        each([](const Track& t) { return t.GetType() == TrackType::Aux || t.GetType() == TrackType::Master; });
        break;
    case TBankState::kPlugInTrack:
        if (session.FindTrack(mFilter.param) != nullptr) members.push_back(mFilter.param);
        break;
    case TBankState::kGroup: {
        const std::int32_t id = TSRX_Utils::BankFilterTypeParamToGroupId(mFilter.param);
        for (const Group& group : session.GetGroups())
            if (group.id == id) members = group.members;
        break;
    }
    case TBankState::kCustomGroup:
        // A param beyond the custom groups gives an empty list instead of reading past the array.
        if (mFilter.param < kCustomGroups) members = mCustomGroups[mFilter.param];
        break;
    case TBankState::kTrackArm:
        each([](const Track& t) { return t.GetType() == TrackType::Audio || t.GetType() == TrackType::Midi; });
        break;
    default:
        break;
    }
    return members;
}

std::string SuperfaderBank::Name(const Session& session) const {
    switch (mFilter.kind) {
    case TBankState::kMasters:
        return "Mastrs";
    case TBankState::kPlugInTrack: {
        const Track* track = session.FindTrack(mFilter.param);
        return track != nullptr ? track->GetName() : "";
    }
    case TBankState::kGroup: {
        const std::int32_t id = TSRX_Utils::BankFilterTypeParamToGroupId(mFilter.param);
        for (const Group& group : session.GetGroups())
            if (group.id == id) return group.name;
        return "";
    }
    case TBankState::kCustomGroup:
        // Shown counting from 1, so param 0 reads "Cust 1".
        return "Cust " + std::to_string(mFilter.param + 1);
    case TBankState::kTrackArm:
        return "TrkArm";
    default:
        return "";
    }
}

bool SuperfaderBank::AddToCustomGroup(std::uint32_t group, std::uint32_t track) {
    // Track 0 is refused because CustomGroupMemberAt returns 0 for a place that holds no track.
    if (group >= kCustomGroups || track == 0) return false;
    auto& members = mCustomGroups[group];
    if (std::find(members.begin(), members.end(), track) != members.end()) return false;
    members.push_back(track);
    return true;
}

bool SuperfaderBank::RemoveFromCustomGroup(std::uint32_t group, std::uint32_t track) {
    if (group >= kCustomGroups) return false;
    return std::erase(mCustomGroups[group], track) > 0;
}

std::uint32_t SuperfaderBank::CustomGroupMemberAt(std::uint32_t group, std::int32_t place, std::int32_t strips) const {
    if (group >= kCustomGroups || place < 0) return 0;
    // Page 1 with 8 strips and place 3 gives index 11. A negative strip count is taken as 0, as
    // the cast would otherwise turn it into a huge number.
    const auto index = static_cast<std::size_t>(mPage) * static_cast<std::size_t>(std::max(strips, 0)) +
                       static_cast<std::size_t>(place);
    return index < mCustomGroups[group].size() ? mCustomGroups[group][index] : 0;
}

} // namespace vandra
