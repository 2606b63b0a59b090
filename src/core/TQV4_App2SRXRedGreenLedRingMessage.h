// Lights the ring of LEDs around an encoder of the surface, each LED in one colour, the other, or both.
//
// The sender gives which LEDs are lit and which of them show each colour; the surface takes, per colour, the LEDs
// that are lit in it. Only the low 16 bits of each mask travel.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_App2SRXRedGreenLedRingMessage final : public TSRX_OutMessage {
public:
    TQV4_App2SRXRedGreenLedRingMessage(TSRX_ComponentID id, std::uint32_t litMask, std::uint32_t firstColourMask,
                                       std::uint32_t secondColourMask);

    std::size_t Serialize(std::span<std::uint8_t> buffer) const override;

private:
    std::uint32_t mLitMask;
    std::uint32_t mFirstColourMask;
    std::uint32_t mSecondColourMask;
};
