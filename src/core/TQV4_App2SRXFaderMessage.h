// Drives the motor of a fader of the surface to a position in the extended range.
//
// The surface takes ten bits: the top ten of the position's 14-bit value. The flag travels with the message for
// the sender's use and is not part of the frame; no sender in this tree reads it back.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_App2SRXFaderMessage final : public TSRX_OutMessage {
public:
    TQV4_App2SRXFaderMessage(TSRX_ComponentID id, std::int32_t position, std::uint8_t flag);

    std::size_t Serialize(std::span<std::uint8_t> buffer) const override;

    std::uint8_t GetFlag() const { return mFlag; }

private:
    std::int32_t mPosition;
    std::uint8_t mFlag;
};
