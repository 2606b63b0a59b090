/*
 * Decodes a switch frame: one state byte follows the head, and any nonzero value means pressed. A
 * frame that cannot be read leaves the id and state unchanged.
 */
#include "core/TQV4_SRX2AppSwitchMessage.h"

#include "core/SurfaceMessageType.h"

TQV4_SRX2AppSwitchMessage::TQV4_SRX2AppSwitchMessage()
    : TSRX_InMessage(MessageKind(SurfaceMessageType::Switch)) {}

bool TQV4_SRX2AppSwitchMessage::Parse(std::span<const std::uint8_t> frame) {
    Cmn_ByteReader in(frame);
    TSRX_ComponentID id;
    std::uint8_t state = 0;
    if (!SurfaceFrame::ReadHead(in, SurfaceFrame::kSwitchLength, id) || !SurfaceFrame::ReadU8(in, state)) return false;
    SetComponentID(id);
    mPressed = state != 0;
    return true;
}
