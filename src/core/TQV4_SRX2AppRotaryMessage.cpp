#include "core/TQV4_SRX2AppRotaryMessage.h"

#include "core/SurfaceMessageType.h"

namespace {
// The step byte that means no movement; one above is one step clockwise.
constexpr std::int16_t kRestingStep = 64;
} // namespace

TQV4_SRX2AppRotaryMessage::TQV4_SRX2AppRotaryMessage()
    : TSRX_InMessage(MessageKind(SurfaceMessageType::Rotary)) {}

bool TQV4_SRX2AppRotaryMessage::Parse(std::span<const std::uint8_t> frame) {
    Cmn_ByteReader in(frame);
    TSRX_ComponentID id;
    std::uint8_t step = 0;
    if (!SurfaceFrame::ReadHead(in, SurfaceFrame::kRotaryLength, id) || !SurfaceFrame::ReadU8(in, step)) return false;
    SetComponentID(id);
    mDelta = static_cast<std::int16_t>(step - kRestingStep);
    return true;
}
