#include "host/Track.h"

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

Track::Track(std::uint32_t id, std::string name, TrackType type, std::int16_t numChannels)
    : mId(id)
    , mUniqueId(Sys_Umid::FromParts(kUniqueIdHigh, id))
    , mName(std::move(name))
    , mType(type)
    , mNumChannels(numChannels)
    , mMain(std::make_unique<Output>("Main")) {}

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

void Track::GetMeterData(bool main, std::int16_t /*send*/, std::int16_t channel,
                         MeterDataRecord::Sample& sample) const {
    const bool moving = main && mMeterClock != nullptr && mMeterClock->running;
    sample = moving ? MeterLevels::Sample(this, channel, mMeterClock->tick) : MeterDataRecord::Sample{};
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
    slot = std::make_unique<Output>(std::string("Send ") + static_cast<char>('A' + send));
    return *slot;
}

} // namespace vandra
