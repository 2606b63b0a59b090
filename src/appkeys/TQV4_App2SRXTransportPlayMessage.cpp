/*
 * Builds the frame that tells the surface whether the transport plays: the head, then one byte, 1
 * while it plays and 0 otherwise.
 */
#include "appkeys/TQV4_App2SRXTransportPlayMessage.h"

#include "core/SurfaceMessageType.h"

TQV4_App2SRXTransportPlayMessage::TQV4_App2SRXTransportPlayMessage(bool playing)
    : TSRX_OutMessage(MessageKind(SurfaceMessageType::TransportPlay), TSRX_ComponentID(0, 0))
    , mPlaying(playing) {}

std::size_t TQV4_App2SRXTransportPlayMessage::Serialize(std::span<std::uint8_t> buffer) const {
    Cmn_ByteWriter out(buffer);
    // When the head is not written the result is 0 and no state byte follows.
    if (!SurfaceFrame::WriteHead(out, SurfaceMessageType::TransportPlay, SurfaceFrame::kTransportPlayLength,
                                 TSRX_ComponentID(0, 0)))
        return 0;
    SurfaceFrame::WriteU8(out, static_cast<std::uint8_t>(mPlaying ? 1 : 0));
    return SurfaceFrame::kTransportPlayLength;
}
