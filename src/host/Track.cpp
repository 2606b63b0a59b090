/*
 * Keeps one track's state and answers the strips that show it. Lookups by insert or send number
 * return null for an empty slot or a number out of range, while the methods that build a session
 * throw on a bad number. UpdateMeters refills mMeters, and GetOutputMeterData later reads the same
 * array, so a strip sees the levels of the last update.
 */
#include "host/Track.h"

#include "host/MeterLevels.h"
#include "platform/srx/SDSMenuData.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vandra {
namespace {
// The slot keeps ownership; the pointer returned dies when PutInsert, ClearInsert or AddSend
// replaces the object.
template <class Array>
auto* Slot(const Array& slots, std::int16_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < slots.size() ? slots[static_cast<std::size_t>(index)].get()
                                                                        : nullptr;
}

// The main output pans a mono track with one control, a stereo track with a stereo panner and a track of more
// channels over the surround field; a track without audio has no panner.
EPannerType MainPanner(std::int16_t channels) {
    constexpr std::int16_t kMono = 1;
    constexpr std::int16_t kStereo = 2;
    if (channels <= 0) return kNoPanner;
    if (channels == kMono) return kMonoPanner;
    return channels == kStereo ? kStereoPanner : kSurroundPanner;
}
} // namespace

// mMain is created here and not replaced later in this class, so the other methods use it without
// a null check; inserts and sends start empty.
Track::Track(std::uint32_t id, std::string name, TrackType type, std::int16_t numChannels, AssignMenus menus)
    : mId(id)
    , mUniqueId(Sys_Umid::FromParts(kUniqueIdHigh, id))
    , mName(std::move(name))
    , mType(type)
    , mNumChannels(numChannels)
    , mMenus(menus)
    , mMain(std::make_unique<Output>("Main", MainPanner(numChannels), numChannels, menus.output)) {}

// The buffer must hold kNameBuffer bytes. A longer name is cut to leave room for the terminator; a
// 3-byte name writes 4 bytes.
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
    const Output* output = main ? mMain.get() : FindSend(send);
    if (out == nullptr || output == nullptr) return;
    // A send shows what the track sends to it: the track's own levels, or silence while it is muted.
    const bool known = channel >= 0 && channel < mNumChannels && channel < kMaxChannels && (main || !output->IsMuted());
    // A channel out of range still writes silence, so no old level stays in the record. With 10
    // channels, channel 8 is silent because mMeters holds only 0 to 7. The sample goes to place 0
    // whatever the channel.
    out->SetSample(0, known ? mMeters[static_cast<std::size_t>(channel)] : MeterDataRecord::Sample{});
}

void Track::EndTouches() {
    mMain->EndTouches();
    for (const auto& send : mSends)
        if (send) send->EndTouches();
    for (const auto& insert : mInserts)
        if (insert) insert->EndTouches();
}

void Track::UpdateMeters(std::uint32_t tick, bool playing) {
    for (std::int16_t channel = 0; channel < kMaxChannels; ++channel)
        mMeters[static_cast<std::size_t>(channel)] =
            playing ? MeterLevels::Sample(this, channel, tick) : MeterDataRecord::Sample{};
    // Runs after the loop above so that the plug-ins get this tick's level, which is channel 0's
    // alone.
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

// Destroys the plug-in that was in the slot. The new one must not be null, since the result is
// dereferenced.
Insert& Track::PutInsert(std::int16_t insert, std::unique_ptr<Insert> plugIn) {
    auto& slot = mInserts.at(static_cast<std::size_t>(insert));
    slot = std::move(plugIn);
    return *slot;
}

// Replaces a send already in the slot, with its values; send 2 becomes "Send C".
Output& Track::AddSend(std::int16_t send) {
    auto& slot = mSends.at(static_cast<std::size_t>(send));
    // A send feeds a bus that it pans onto with one control per channel side.
    slot = std::make_unique<Output>(std::string("Send ") + static_cast<char>('A' + send), kMonoPanner, mNumChannels,
                                    mMenus.output);
    slot->StoreValue(EOutputValue::PostFader, 1);
    return *slot;
}

InsertAssignInfo Track::GetInsertAssignInfo(std::int16_t insert) const {
    InsertAssignInfo info;
    info.menu = mMenus.plugIns;
    const Insert* plugIn = FindInsert(insert);
    // The menu is handed out even for an empty insert; only the choice keeps its default.
    if (plugIn == nullptr || !plugIn->HasPlugIn() || info.menu == nullptr) return info;
    // The plug-in's first place in the menu.
    std::int16_t index = 0;
    const SDSMenuData* item =
        info.menu->FindItem(static_cast<std::int32_t>(plugIn->GetPlugInID()), SDSMenuData::kItem, &index);
    if (item != nullptr) info.plugIn = {static_cast<std::uint32_t>(item->GetParentID()), index};
    return info;
}

} // namespace vandra
