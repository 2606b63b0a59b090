/*
 * Sends the lit masks of the EQ meters as a head followed by one byte per meter, in span order.
 * Serialize returns 0 when the head cannot be written.
 */
#include "core/TQV4_App2SRXEQMeterMessage.h"

#include "core/SurfaceMessageType.h"

TQV4_App2SRXEQMeterMessage::TQV4_App2SRXEQMeterMessage(TSRX_ComponentID id,
                                                       std::span<const std::uint32_t, kMeterCount> lit)
    : TSRX_OutMessage(MessageKind(SurfaceMessageType::EQMeter), id)
    , mLit(lit) {}

std::size_t TQV4_App2SRXEQMeterMessage::Serialize(std::span<std::uint8_t> buffer) const {
    Cmn_ByteWriter out(buffer);
    if (!SurfaceFrame::WriteHead(out, SurfaceMessageType::EQMeter, SurfaceFrame::kEQMeterLength, GetComponentID()))
        return 0;
    // Bits above the eighth are dropped: 0x1F0 travels as 0xF0.
    for (std::uint32_t lit : mLit)
        SurfaceFrame::WriteU8(out, static_cast<std::uint8_t>(lit & 0xFFu));
    return SurfaceFrame::kEQMeterLength;
}
