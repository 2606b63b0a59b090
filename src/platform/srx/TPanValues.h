// What the surface can show and change of an output's panner: its kind, its pan controls on each of its two sides
// and the values of each control, and the ids of the tokens with which Vandra announces them.
//
// A panner has up to seven pan controls on each side; a stereo track's panner has a second side for its second
// channel. Vandra announces a pan value under the output's pan name with the id of its family plus the control
// type, seven further for the side flag set. The LFE level of a surround panner is an output value.
#pragma once

#include "platform/srx/FourCC.h"

#include <cstdint>

// The kind of an output's panner; 0 is an output without one.
enum EPannerType : std::int32_t { kNoPanner = 0, kMonoPanner = 1, kStereoPanner = 2, kSurroundPanner = 3 };

enum EPanControlType : std::uint32_t {
    kPanPosition = 0, // left to right
    kPanFrontRear = 1,
    kPanFrontDivergence = 2,
    kPanRotation = 3,
    kPanRearDivergence = 4,
    kPanCenter = 5,
    kPanWidth = 6,
};
inline constexpr std::uint32_t kNumPanControlTypes = 7;

enum class EPanValue : std::uint8_t {
    Position, // extended range: the control's travel, its middle the default
    Touched,
    Null,      // where the value stands against its automation: -1 below, 0 on it, 1 above
    AutoState, // 0 off, 1 read, 2 write
    Count
};
inline constexpr std::size_t kNumPanValues = static_cast<std::size_t>(EPanValue::Count);

namespace PanTokenFamily {
inline constexpr std::uint32_t kPan = FourCC("PNBA");
inline constexpr std::uint32_t kTouch = FourCC("PNAA");
inline constexpr std::uint32_t kNull = FourCC("PNDA");
inline constexpr std::uint32_t kAutomationState = FourCC("PNFA");
} // namespace PanTokenFamily

// The id of one pan token: the family's base id plus the pan control type, seven further on the second side.
constexpr std::uint32_t MakePanTokenID(std::uint32_t baseId, std::uint32_t panControlType, bool secondSide) {
    return baseId + panControlType + (secondSide ? 7u : 0u);
}

static_assert(MakePanTokenID(PanTokenFamily::kPan, 3, false) == FourCC("PNBA") + 3);
static_assert(MakePanTokenID(PanTokenFamily::kPan, 3, true) == FourCC("PNBA") + 10);
