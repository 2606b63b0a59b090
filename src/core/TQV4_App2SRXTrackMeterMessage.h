// Shows the track meter bridge of a fader pack: two meters for each of its sixteen strips, 32 meters in two colours.
//
// The frame is 260 bytes long; its length byte carries only the low byte of that, 4, and the surface expects it.
#pragma once

#include "core/TQV4_App2SRXColourMeterMessage.h"

class TQV4_App2SRXTrackMeterMessage final : public TQV4_App2SRXColourMeterMessage {
public:
    static constexpr std::size_t kMeterCount = 32;
    using Masks = std::span<const std::uint32_t, kMeterCount>;

    TQV4_App2SRXTrackMeterMessage(TSRX_ComponentID id, Masks lit, Masks firstColour, Masks secondColour);
};
