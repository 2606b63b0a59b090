// An encoder of the surface with a two-colour LED ring: the ring shows the value through one of four display
// patterns (property 0), in the colours of properties 1 and 2, and sends one ring frame when it changes.
//
// The four patterns are built once, by the first ring encoder, and shared by all encoders of all units.
#pragma once

#include "platform/srx/TSRX_Rotary.h"

#include <array>

class TQV4_RedGreenLedRingRotary : public TSRX_Rotary {
public:
    static constexpr std::int16_t kNumPatterns = 4;
    using Patterns = std::array<TRingDisplayMode, kNumPatterns>;

    TQV4_RedGreenLedRingRotary(TSRX_IOMgr* ioMgr, TSRX_ComponentID id);

    bool IsPropertySupported(std::int32_t property) const override { return property >= 0 && property <= 2; }
    // Pattern `mode` of the four; none for any other mode.
    const TRingDisplayMode* GetRingDisplayMode(std::int16_t mode) const override;

protected:
    void SendToHardware() override;

private:
    const Patterns& mPatterns;
};
