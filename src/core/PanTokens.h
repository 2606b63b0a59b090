// The ids of the pan token families: one id per pan control of each side of a panner.
#pragma once

#include "platform/srx/FourCC.h"

#include <cstdint>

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
