/*
 * Sends one LED state as a head and a single byte, passed on unchanged and without a range check.
 * Serialize returns 0 when the head fails.
 */
#include "core/TQV4_App2SRXLedMessage.h"

#include "core/SurfaceMessageType.h"

TQV4_App2SRXLedMessage::TQV4_App2SRXLedMessage(TSRX_ComponentID id, std::uint8_t state)
    : TSRX_OutMessage(MessageKind(SurfaceMessageType::Led), id)
    , mState(state) {}

std::size_t TQV4_App2SRXLedMessage::Serialize(std::span<std::uint8_t> buffer) const {
    Cmn_ByteWriter out(buffer);
    if (!SurfaceFrame::WriteHead(out, SurfaceMessageType::Led, SurfaceFrame::kLedLength, GetComponentID())) return 0;
    SurfaceFrame::WriteU8(out, mState);
    return SurfaceFrame::kLedLength;
}
