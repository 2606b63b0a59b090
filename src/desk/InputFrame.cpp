/*
 * Each function builds one frame of fixed length: Head writes the type, the length and the
 * element's two id bytes, and the caller fills the payload from byte 4 on.
 */
#include "desk/InputFrame.h"

#include "platform/cask/Cmn_Bytes.h"

#include <algorithm>

namespace desk::InputFrame {
namespace {

constexpr std::uint8_t kLowBitsMask = 0x03;
constexpr int kLowBits = 2;

template <std::size_t N>
std::array<std::uint8_t, N> Head(std::uint8_t type, TSRX_ComponentID id) {
    std::array<std::uint8_t, N> frame{};
    Cmn_ByteWriter out(frame);
    out.WriteBE(type);
    out.WriteBE(static_cast<std::uint8_t>(N));
    // Each half of the id travels as one byte, so just its low eight bits are kept.
    out.WriteBE(static_cast<std::uint8_t>(id.First() & 0xFFu));
    out.WriteBE(static_cast<std::uint8_t>(id.Second() & 0xFFu));
    return frame;
}

} // namespace

std::array<std::uint8_t, kSwitchLength> Switch(TSRX_ComponentID id, bool pressed) {
    auto frame = Head<kSwitchLength>(kSwitchType, id);
    frame[4] = pressed ? 1 : 0;
    return frame;
}

std::array<std::uint8_t, kFaderLength> Fader(TSRX_ComponentID id, std::int32_t position) {
    auto frame = Head<kFaderLength>(kFaderType, id);
    const auto p = static_cast<std::uint32_t>(std::clamp(position, 0, kMaxFaderPosition));
    // The low two bits go first: 1001 gives the bytes 1 and 250, while 2000 is clamped to 1023 and
    // gives 3 and 255.
    frame[4] = static_cast<std::uint8_t>(p & kLowBitsMask);
    frame[5] = static_cast<std::uint8_t>(p >> kLowBits);
    return frame;
}

std::array<std::uint8_t, kRotaryLength> Rotary(TSRX_ComponentID id, std::int32_t steps) {
    auto frame = Head<kRotaryLength>(kRotaryType, id);
    // The clamp keeps the sum within one byte: -64 steps give 0, no steps 64 and 191 steps 255.
    frame[4] = static_cast<std::uint8_t>(std::clamp(steps, kMinRotarySteps, kMaxRotarySteps) + kRotaryRest);
    return frame;
}

} // namespace desk::InputFrame
