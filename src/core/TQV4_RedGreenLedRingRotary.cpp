/*
 * Connects a ring encoder to its display patterns and to the surface. The constructor binds every
 * encoder to one shared pattern table, GetRingDisplayMode looks a pattern up there by mode number,
 * and a send packs the frame id, the lit mask and two colour masks into one message.
 */
#include "core/TQV4_RedGreenLedRingRotary.h"

#include "core/LedRingPatterns.h"
#include "core/RotaryVelocitySpeed.h"
#include "core/TQV4_App2SRXRedGreenLedRingMessage.h"
#include "platform/srx/TSRX_IOMgr.h"

namespace {

template <std::size_t N>
TSRX_Rotary::TRingDisplayMode Pattern(const std::array<std::uint32_t, N>& masks) {
    return TSRX_Rotary::TRingDisplayMode(static_cast<std::int16_t>(N), masks.data());
}

const TQV4_RedGreenLedRingRotary::Patterns& SharedPatterns() {
    // The position in this list is the mode number, so reordering the entries changes what each
    // mode shows.
    static const TQV4_RedGreenLedRingRotary::Patterns patterns = {
        Pattern(LedRingPattern::kBarFromLeft),
        Pattern(LedRingPattern::kDot),
        Pattern(LedRingPattern::kBarFromCentre),
        Pattern(LedRingPattern::kSpread),
    };
    return patterns;
}

} // namespace

TQV4_RedGreenLedRingRotary::TQV4_RedGreenLedRingRotary(TSRX_IOMgr* ioMgr, TSRX_ComponentID id)
    : TSRX_Rotary(ioMgr, id, true, kRotaryCentreStep, kDefaultRotarySpeedFactor, kRotaryVelocityThreshold)
    , mPatterns(SharedPatterns()) {}

const TSRX_Rotary::TRingDisplayMode* TQV4_RedGreenLedRingRotary::GetRingDisplayMode(std::int16_t mode) const {
    // Checked before the cast to size_t, where a negative mode would become a huge index.
    if (mode < 0 || mode >= kNumPatterns) return nullptr;
    return &mPatterns[static_cast<std::size_t>(mode)];
}

void TQV4_RedGreenLedRingRotary::SendToHardware() {
    if (GetIOMgr() != nullptr)
        GetIOMgr()->SendOutgoingMessage(
            TQV4_App2SRXRedGreenLedRingMessage(GetFrameID(), GetLitMask(), GetColourMask1(), GetColourMask2()), 0);
}
