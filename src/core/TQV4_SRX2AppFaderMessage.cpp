#include "core/TQV4_SRX2AppFaderMessage.h"

#include "core/SurfaceMessageType.h"
#include "platform/srx/TSRX_Utils.h"

TQV4_SRX2AppFaderMessage::TQV4_SRX2AppFaderMessage()
    : TSRX_InMessage(MessageKind(SurfaceMessageType::Fader)) {}

bool TQV4_SRX2AppFaderMessage::Parse(std::span<const std::uint8_t> frame) {
    Cmn_ByteReader in(frame);
    TSRX_ComponentID id;
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    if (!SurfaceFrame::ReadHead(in, SurfaceFrame::kFaderLength, id) || !SurfaceFrame::ReadU8(in, low) ||
        !SurfaceFrame::ReadU8(in, high))
        return false;
    SetComponentID(id);
    // Byte 4 holds the two low bits of the 10-bit position, byte 5 the eight high ones.
    const std::int32_t position10 = high * 4 + (low & 3);
    mPosition = TSRX_Utils::MIDI14BitToExtValue(position10 * 16);
    return true;
}
