// The listeners through which the units keep saved strip states: a state announced to every unit, and a strip
// telling its own unit that its state is worth saving.
#pragma once

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_TokenListeners.h"

template <class Owner>
using TQV4_SetSavedChannelStripStateListener =
    TQV4_TokenListener<Owner, SSetSavedChannelStripStateToken, &Owner::StoreSavedChannelStripState>;

// Keeps the strip it listens for, and saves that strip's state.
template <class Owner>
class TQV4_ChannelStripStateHasChangedListener : public TSRX_TokenListener<Owner> {
public:
    static constexpr std::uint32_t kClass = SChannelStripStateHasChangedToken::kClass;
    static constexpr std::uint32_t kId = SChannelStripStateHasChangedToken::kId;
    TQV4_ChannelStripStateHasChangedListener(const TSDSName& source, Owner* owner, std::uint16_t flag,
                                             std::int16_t strip)
        : TSRX_TokenListener<Owner>(source, owner, kClass, kId, flag)
        , mStrip(strip) {}

protected:
    void Notify(const SZunSDSToken& /*token*/) override { this->mOwner->SaveChannelStripState(mStrip); }

private:
    std::int16_t mStrip;
};
