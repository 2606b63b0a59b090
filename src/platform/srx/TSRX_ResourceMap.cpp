/*
 * Stores component sets by id and hands out one shared, read-only layout for each kind of unit.
 */
#include "platform/srx/TSRX_ResourceMap.h"

#include "platform/srx/TSRX_SurfaceLayout.h"

void TSRX_ResourceMap::AddSet(std::int16_t setId, const char* name, bool relative, Entries entries) {
    // A set added under an id already in use replaces the earlier one.
    mSets[setId] = SetLayout{name, relative, std::move(entries)};
}

const TSRX_ResourceMap::Entries& TSRX_ResourceMap::GetEntries(std::int16_t setId) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Entries kNone;
    const auto found = mSets.find(setId);
    return found == mSets.end() ? kNone : found->second.entries;
}

const TSRX_ResourceMap& TSRX_ResourceMap::ForUnit(ESRX_UnitType unitType) {
    static const TSRX_ResourceMap kCenter = SurfaceLayout::CenterSection();
    static const TSRX_ResourceMap kPack = SurfaceLayout::FaderPack();
    static const TSRX_ResourceMap kNone;
    switch (unitType) {
    case kSRX_CenterSection:
        return kCenter;
    case kSRX_FaderPack:
        return kPack;
    }
    return kNone;
}
