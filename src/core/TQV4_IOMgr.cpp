/*
 * Walks a hardware packet from front to back, choosing a message class by each frame's type byte.
 * Every input frame is parsed and dispatched before the next one is looked at, so the frames ahead
 * of a broken one have already taken effect when the walk stops.
 */
#include "core/TQV4_IOMgr.h"

#include "core/SurfaceMessageType.h"
#include "core/TQV4_SRX2AppFaderMessage.h"
#include "core/TQV4_SRX2AppJoystickPositionMessage.h"
#include "core/TQV4_SRX2AppRotaryMessage.h"
#include "core/TQV4_SRX2AppSwitchMessage.h"
#include "platform/srx/SRX_Shared.h"

#include <algorithm>

TQV4_IOMgr::TQV4_IOMgr(std::int32_t unitNumber, std::int32_t maxPacket)
    : TSRX_IOMgr(unitNumber, maxPacket) {}

// The message lives on this function's stack, so a reference to it is valid only during the
// dispatch. A frame that Parse rejects also gives 0, which makes the caller drop the rest of the
// packet.
template <class Message>
std::size_t TQV4_IOMgr::DispatchFrame(std::span<const std::uint8_t> rest, std::size_t length) {
    if (rest.size() < length) return 0;
    Message message;
    if (!message.Parse(rest.first(length))) return 0;
    DispatchIncomingMessage(message);
    return length;
}

bool TQV4_IOMgr::HandlePacket(const std::uint8_t* data, std::int32_t size) {
    // Must come before the cast below, where a negative size would turn into a huge unsigned one.
    if (data == nullptr || size <= 0) return true;
    const std::span<const std::uint8_t> packet(data, std::min(static_cast<std::size_t>(size), kMaxPacketSize));

    std::int16_t position = 0;
    while (static_cast<std::size_t>(position) < packet.size()) {
        const std::span<const std::uint8_t> rest = packet.subspan(static_cast<std::size_t>(position));
        std::size_t taken = 0;
        switch (static_cast<SurfaceMessageType>(rest[SurfaceFrame::kTypeOffset])) {
        case SurfaceMessageType::Switch:
            taken = DispatchFrame<TQV4_SRX2AppSwitchMessage>(rest, SurfaceFrame::kSwitchLength);
            break;
        case SurfaceMessageType::Fader:
            taken = DispatchFrame<TQV4_SRX2AppFaderMessage>(rest, SurfaceFrame::kFaderLength);
            break;
        case SurfaceMessageType::Rotary:
            taken = DispatchFrame<TQV4_SRX2AppRotaryMessage>(rest, SurfaceFrame::kRotaryLength);
            break;
        case SurfaceMessageType::JoystickPosition:
            taken = DispatchFrame<TQV4_SRX2AppJoystickPositionMessage>(rest, SurfaceFrame::kJoystickPositionLength);
            break;
        default:
            // The length byte counts from the frame's start: a value of 5 at position 10 leads on
            // to 15. A tail too short to hold that byte gives 0 and ends the walk.
            taken = rest.size() > SurfaceFrame::kLengthOffset ? rest[SurfaceFrame::kLengthOffset] : 0;
            break;
        }
        // A truncated frame, or a length that cannot be followed, leaves nothing that can be read safely.
        if (taken == 0 || taken > rest.size()) break;
        position = static_cast<std::int16_t>(static_cast<std::size_t>(position) + taken);
    }
    return true;
}
