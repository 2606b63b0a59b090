// Shows the master meter bridge of the center section, 8 meters in two colours.
#pragma once

#include "core/TQV4_App2SRXColourMeterMessage.h"

class TQV4_App2SRXMasterMeterMessage final : public TQV4_App2SRXColourMeterMessage {
public:
    static constexpr std::size_t kMeterCount = 8;
    using Masks = std::span<const std::uint32_t, kMeterCount>;

    TQV4_App2SRXMasterMeterMessage(TSRX_ComponentID id, Masks lit, Masks firstColour, Masks secondColour);
};
