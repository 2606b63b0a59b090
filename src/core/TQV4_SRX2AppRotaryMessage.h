// An encoder or the jog wheel of the surface turned: the signed number of steps, clockwise positive.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_SRX2AppRotaryMessage final : public TSRX_InMessage {
public:
    TQV4_SRX2AppRotaryMessage();

    bool Parse(std::span<const std::uint8_t> frame) override;

    std::int16_t GetDelta() const { return mDelta; }

private:
    std::int16_t mDelta = 0;
};
