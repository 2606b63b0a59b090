/*
 * Builds the counter frame in the caller's buffer: a head, one flag byte and eight segment bytes.
 * SevenSegmentCode turns each character into its pattern by indexing a table that starts at '-'.
 * Serialize returns the frame length, or 0 when the head cannot be written.
 */
#include "core/TQV4_App2SRXCounterMessage.h"

#include "core/SurfaceMessageType.h"

#include <array>

namespace {

// The characters from '-' to '9', in code order.
constexpr char kFirstCharacter = '-';
constexpr std::array<std::uint8_t, 13> kSevenSegmentCodes = {
    0x01, // -
    0x00, // .
    0x00, // /
    0x7E, // 0
    0x30, // 1
    0x6D, // 2
    0x79, // 3
    0x33, // 4
    0x5B, // 5
    0x5F, // 6
    0x70, // 7
    0x7F, // 8
    0x7B, // 9
};
constexpr std::uint8_t kDark = 0x00;

} // namespace

TQV4_App2SRXCounterMessage::TQV4_App2SRXCounterMessage(TSRX_ComponentID id, std::span<const char> text,
                                                       std::uint16_t flags)
    : TSRX_OutMessage(MessageKind(SurfaceMessageType::Counter), id)
    , mText(text)
    , mFlags(flags) {}

std::uint8_t TQV4_App2SRXCounterMessage::SevenSegmentCode(char character) {
    if (character < kFirstCharacter) return kDark;
    // '5' (0x35) less '-' (0x2D) gives index 8, the pattern 0x5B; ':' gives 13, one past the
    // table, and is dark.
    const auto index = static_cast<std::size_t>(character - kFirstCharacter);
    return index < kSevenSegmentCodes.size() ? kSevenSegmentCodes[index] : kDark;
}

std::size_t TQV4_App2SRXCounterMessage::Serialize(std::span<std::uint8_t> buffer) const {
    Cmn_ByteWriter out(buffer);
    if (!SurfaceFrame::WriteHead(out, SurfaceMessageType::Counter, SurfaceFrame::kCounterLength, GetComponentID()))
        return 0;
    SurfaceFrame::WriteU8(out, static_cast<std::uint8_t>(mFlags & 0xFFu));
    // Counts positions, not characters, so a short text still fills the frame.
    for (std::size_t i = 0; i < kCharacterCount; ++i)
        SurfaceFrame::WriteU8(out, i < mText.size() ? SevenSegmentCode(mText[i]) : kDark);
    return SurfaceFrame::kCounterLength;
}
