/*
 * Writes a fader position as a head and two bytes, the lowest two bits first and the upper eight
 * after them. Serialize returns 0 if the head cannot be written.
 */
#include "core/TQV4_App2SRXFaderMessage.h"

#include "core/SurfaceMessageType.h"
#include "platform/srx/TSRX_Utils.h"

TQV4_App2SRXFaderMessage::TQV4_App2SRXFaderMessage(TSRX_ComponentID id, std::int32_t position, std::uint8_t flag)
    : TSRX_OutMessage(MessageKind(SurfaceMessageType::FaderMotor), id)
    , mPosition(position)
    , mFlag(flag) {}

std::size_t TQV4_App2SRXFaderMessage::Serialize(std::span<std::uint8_t> buffer) const {
    Cmn_ByteWriter out(buffer);
    if (!SurfaceFrame::WriteHead(out, SurfaceMessageType::FaderMotor, SurfaceFrame::kFaderMotorLength,
                                 GetComponentID()))
        return 0;
    // A 14-bit value of 0x2010 becomes 0x201 here, sent as 0x01 and then 0x80.
    const auto position10 = static_cast<std::uint32_t>(TSRX_Utils::ExtValueToMIDI14Bit(mPosition)) >> 4;
    SurfaceFrame::WriteU8(out, static_cast<std::uint8_t>(position10 & 3u));
    SurfaceFrame::WriteU8(out, static_cast<std::uint8_t>((position10 >> 2) & 0xFFu));
    return SurfaceFrame::kFaderMotorLength;
}
