// Shows eight characters on the counter display of the surface, each as its seven-segment pattern.
//
// The display knows the digits, the minus sign and two blanks ('.' and '/'); any other character is shown dark.
#pragma once

#include "platform/srx/TSRX_IOMessage.h"

class TQV4_App2SRXCounterMessage final : public TSRX_OutMessage {
public:
    static constexpr std::size_t kCharacterCount = 8;

    // `text` lends the display's characters for the life of the message; past its end the positions are dark, and
    // characters beyond the eighth are not shown. Only the low byte of the flags reaches the surface.
    TQV4_App2SRXCounterMessage(TSRX_ComponentID id, std::span<const char> text, std::uint16_t flags);

    std::size_t Serialize(std::span<std::uint8_t> buffer) const override;

    // The segments of one character: 0x40 top, 0x20 top right, 0x10 bottom right, 0x08 bottom, 0x04 bottom left,
    // 0x02 top left, 0x01 middle.
    static std::uint8_t SevenSegmentCode(char character);

private:
    std::span<const char> mText;
    std::uint16_t mFlags;
};
