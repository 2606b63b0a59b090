/*
 * Sends the lit masks of the dynamics meters as a head followed by one byte per meter, in the
 * order of the span. Serialize returns 0 when the head cannot be written.
 */
#include "core/TQV4_App2SRXDYNMeterMessage.h"

#include "core/SurfaceMessageType.h"

TQV4_App2SRXDYNMeterMessage::TQV4_App2SRXDYNMeterMessage(TSRX_ComponentID id,
                                                         std::span<const std::uint32_t, kMeterCount> lit)
    : TSRX_OutMessage(MessageKind(SurfaceMessageType::DYNMeter), id)
    , mLit(lit) {}

std::size_t TQV4_App2SRXDYNMeterMessage::Serialize(std::span<std::uint8_t> buffer) const {
    Cmn_ByteWriter out(buffer);
    if (!SurfaceFrame::WriteHead(out, SurfaceMessageType::DYNMeter, SurfaceFrame::kDYNMeterLength, GetComponentID()))
        return 0;
    // A mask of 0x103 travels as 0x03.
    for (std::uint32_t lit : mLit)
        SurfaceFrame::WriteU8(out, static_cast<std::uint8_t>(lit & 0xFFu));
    return SurfaceFrame::kDYNMeterLength;
}
