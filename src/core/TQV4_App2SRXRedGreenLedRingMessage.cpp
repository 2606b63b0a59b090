/*
 * Sends an encoder ring as a head and two 16-bit masks, one per colour. Serialize returns 0 when
 * the head cannot be written.
 */
#include "core/TQV4_App2SRXRedGreenLedRingMessage.h"

#include "core/SurfaceMessageType.h"

TQV4_App2SRXRedGreenLedRingMessage::TQV4_App2SRXRedGreenLedRingMessage(TSRX_ComponentID id, std::uint32_t litMask,
                                                                       std::uint32_t firstColourMask,
                                                                       std::uint32_t secondColourMask)
    : TSRX_OutMessage(MessageKind(SurfaceMessageType::LedRing), id)
    , mLitMask(litMask)
    , mFirstColourMask(firstColourMask)
    , mSecondColourMask(secondColourMask) {}

std::size_t TQV4_App2SRXRedGreenLedRingMessage::Serialize(std::span<std::uint8_t> buffer) const {
    Cmn_ByteWriter out(buffer);
    if (!SurfaceFrame::WriteHead(out, SurfaceMessageType::LedRing, SurfaceFrame::kLedRingLength, GetComponentID()))
        return 0;
    // With lit 0x00FF, first colour 0x0F0F and second 0x003C, the two words are 0x000F and 0x003C;
    // LEDs 2 and 3 show both colours.
    SurfaceFrame::WriteU16(out, static_cast<std::uint16_t>(mLitMask & mFirstColourMask));
    SurfaceFrame::WriteU16(out, static_cast<std::uint16_t>(mLitMask & mSecondColourMask));
    return SurfaceFrame::kLedRingLength;
}
