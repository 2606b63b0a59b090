// A fader of the surface moved: its new position, in the extended range.
//
// The surface reports ten bits; they become the top ten of a 14-bit value, so the highest position it can report
// lies one 10-bit step below the top of the range.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_SRX2AppFaderMessage final : public TSRX_InMessage {
public:
    TQV4_SRX2AppFaderMessage();

    bool Parse(std::span<const std::uint8_t> frame) override;

    std::int32_t GetPosition() const { return mPosition; }

private:
    std::int32_t mPosition = 0;
};
