/*
 * Decodes a joystick frame: the head gives the component id, then one byte each follows for x and
 * y.
 */
#include "core/TQV4_SRX2AppJoystickPositionMessage.h"

#include "core/SurfaceMessageType.h"
#include "platform/srx/TSRX_Utils.h"

namespace {
// Times 64 moves eight bits to the top of fourteen: 128 becomes 8192 and 255 becomes 16320.
std::int32_t AxisPosition(std::uint8_t axis) { return TSRX_Utils::MIDI14BitToExtValue(axis * 64); }
} // namespace

TQV4_SRX2AppJoystickPositionMessage::TQV4_SRX2AppJoystickPositionMessage()
    : TSRX_InMessage(MessageKind(SurfaceMessageType::JoystickPosition)) {}

bool TQV4_SRX2AppJoystickPositionMessage::Parse(std::span<const std::uint8_t> frame) {
    Cmn_ByteReader in(frame);
    TSRX_ComponentID id;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    if (!SurfaceFrame::ReadHead(in, SurfaceFrame::kJoystickPositionLength, id) || !SurfaceFrame::ReadU8(in, x) ||
        !SurfaceFrame::ReadU8(in, y))
        return false;
    // Reached only after all reads succeeded, so a short frame leaves the earlier position in
    // place.
    SetComponentID(id);
    mX = AxisPosition(x);
    mY = AxisPosition(y);
    return true;
}
