#include "host/Track.h"

#include "host/MeterLevels.h"
#include "platform/srx/SDSMenuData.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vandra {
namespace {
template <class Array>
auto* Slot(const Array& slots, std::int16_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < slots.size() ? slots[static_cast<std::size_t>(index)].get()
                                                                        : nullptr;
}
} // namespace

Track::Track(std::uint32_t id, std::string name, TrackType type, std::int16_t numChannels, AssignMenus menus)
    : mId(id)
    , mUniqueId(Sys_Umid::FromParts(kUniqueIdHigh, id))
    , mName(std::move(name))
    , mType(type)
    , mNumChannels(numChannels)
    , mMenus(menus)
    , mMain(std::make_unique<Output>("Main", true, menus.output)) {}

void Track::GetName(char* buffer) const {
    if (buffer == nullptr) return;
    const std::size_t length = std::min(mName.size(), kNameBuffer - 1);
    std::memcpy(buffer, mName.data(), length);
    buffer[length] = '\0';
}

bool Track::IsInBank(std::int16_t bank) const {
    return bank >= 0 && static_cast<std::size_t>(bank) < mInBank.size() && mInBank[static_cast<std::size_t>(bank)];
}

void Track::SetInBank(std::int16_t bank, bool in) {
    if (bank >= 0 && static_cast<std::size_t>(bank) < mInBank.size()) mInBank[static_cast<std::size_t>(bank)] = in;
}

void Track::GetOutputMeterData(bool main, std::int16_t send, std::int16_t channel, MeterDataRecord* out) const {
    if (out == nullptr || (!main && FindSend(send) == nullptr)) return;
    // A send shows what the track sends to it: the track's own levels.
    const bool known = channel >= 0 && channel < mNumChannels && channel < kMaxChannels;
    out->SetSample(0, known ? mMeters[static_cast<std::size_t>(channel)] : MeterDataRecord::Sample{});
}

void Track::UpdateMeters(std::uint32_t tick, bool playing) {
    for (std::int16_t channel = 0; channel < kMaxChannels; ++channel)
        mMeters[static_cast<std::size_t>(channel)] =
            playing ? MeterLevels::Sample(this, channel, tick) : MeterDataRecord::Sample{};
    for (auto& insert : mInserts)
        if (insert) insert->UpdateMeters(mMeters[0]);
}

bool Track::StoreValue(ETrackValue value, std::int32_t number) {
    std::int32_t& stored = mValues[static_cast<std::size_t>(value)];
    if (stored == number) return false;
    stored = number;
    return true;
}

Insert* Track::FindInsert(std::int16_t insert) const { return Slot(mInserts, insert); }

Output* Track::FindSend(std::int16_t send) const { return Slot(mSends, send); }

Insert& Track::PutInsert(std::int16_t insert, std::unique_ptr<Insert> plugIn) {
    auto& slot = mInserts.at(static_cast<std::size_t>(insert));
    slot = std::move(plugIn);
    return *slot;
}

Output& Track::AddSend(std::int16_t send) {
    auto& slot = mSends.at(static_cast<std::size_t>(send));
    slot = std::make_unique<Output>(std::string("Send ") + static_cast<char>('A' + send), true, mMenus.output);
    return *slot;
}

InsertAssignInfo Track::GetInsertAssignInfo(std::int16_t insert) const {
    InsertAssignInfo info;
    info.menu = mMenus.plugIns;
    const Insert* plugIn = FindInsert(insert);
    if (plugIn == nullptr || !plugIn->HasPlugIn() || info.menu == nullptr) return info;
    // The plug-in's first place in the menu.
    std::int16_t index = 0;
    const SDSMenuData* item =
        info.menu->FindItem(static_cast<std::int32_t>(plugIn->GetPlugInID()), SDSMenuData::kItem, &index);
    if (item != nullptr) info.plugIn = {static_cast<std::uint32_t>(item->GetParentID()), index};
    return info;
}

} // namespace vandra
