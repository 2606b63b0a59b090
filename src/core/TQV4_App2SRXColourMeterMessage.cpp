/*
 * Writes the meter frame from three borrowed arrays: the head, then two masks per meter. The
 * message holds views of the arrays, so they must outlive it.
 */
#include "core/TQV4_App2SRXColourMeterMessage.h"

#include <algorithm>

TQV4_App2SRXColourMeterMessage::TQV4_App2SRXColourMeterMessage(SurfaceMessageType type, TSRX_ComponentID id,
                                                               std::span<const std::uint32_t> lit,
                                                               std::span<const std::uint32_t> firstColour,
                                                               std::span<const std::uint32_t> secondColour)
    : TSRX_OutMessage(MessageKind(type), id)
    , mType(type)
    , mMeterCount(std::min({lit.size(), firstColour.size(), secondColour.size()}))
    , mLit(lit)
    , mFirstColour(firstColour)
    , mSecondColour(secondColour) {}

std::size_t TQV4_App2SRXColourMeterMessage::Serialize(std::span<std::uint8_t> buffer) const {
    const std::size_t length = FrameLength(mMeterCount);
    Cmn_ByteWriter out(buffer);
    // WriteHead checks room for the whole frame, so the writes below need no checks. Two meters
    // take 4 + 2 * 8 = 20 bytes.
    if (!SurfaceFrame::WriteHead(out, mType, length, GetComponentID())) return 0;
    for (std::size_t i = 0; i < mMeterCount; ++i) {
        // Lit 0b0110 with first colour 0b0011 sends 0b0010; a segment in both colour masks is sent
        // in both.
        SurfaceFrame::WriteU32(out, mLit[i] & mFirstColour[i]);
        SurfaceFrame::WriteU32(out, mLit[i] & mSecondColour[i]);
    }
    return length;
}
