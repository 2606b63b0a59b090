// The frames that the surface's hardware sends: a key or touch going down or up, a fader moved by hand, an
// encoder turned. Each is the frame's bytes, ready to be handed to a unit as one packet or part of one.
#pragma once

#include "platform/srx/TSRX_ComponentID.h"

#include <array>
#include <cstdint>

namespace desk::InputFrame {

inline constexpr std::uint8_t kSwitchType = 0;
inline constexpr std::uint8_t kFaderType = 1;
inline constexpr std::uint8_t kRotaryType = 2;
inline constexpr std::size_t kSwitchLength = 5;
inline constexpr std::size_t kFaderLength = 6;
inline constexpr std::size_t kRotaryLength = 5;

// A fader's hand position has ten bits.
inline constexpr std::int32_t kMaxFaderPosition = 1023;
// An encoder's step byte is 64 plus the steps.
inline constexpr std::int32_t kRotaryRest = 64;
inline constexpr std::int32_t kMinRotarySteps = -kRotaryRest;
inline constexpr std::int32_t kMaxRotarySteps = 255 - kRotaryRest;

std::array<std::uint8_t, kSwitchLength> Switch(TSRX_ComponentID id, bool pressed);
// `position` from 0 to kMaxFaderPosition.
std::array<std::uint8_t, kFaderLength> Fader(TSRX_ComponentID id, std::int32_t position);
// `steps` from kMinRotarySteps to kMaxRotarySteps; positive is clockwise.
std::array<std::uint8_t, kRotaryLength> Rotary(TSRX_ComponentID id, std::int32_t steps);

} // namespace desk::InputFrame
