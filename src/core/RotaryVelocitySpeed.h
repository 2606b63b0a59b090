// How much further a fast turn of an encoder goes, for each setting of the global rotary velocity speed, and the
// constants with which every encoder of the surface is built.
#pragma once

#include <cstdint>

// The factor of the medium speed, which every encoder starts with.
inline constexpr double kDefaultRotarySpeedFactor = 2.5;
// The step byte of a rotary frame that means no movement.
inline constexpr std::int16_t kRotaryCentreStep = 64;
// Raw steps in one frame from which a turn counts as fast.
inline constexpr std::int16_t kRotaryVelocityThreshold = 3;

// Speed 0 is slow, 2 fast; 1 and any value that is not a speed are medium.
constexpr double GetRotaryVelocitySpeedFactor(std::int32_t speed) {
    switch (speed) {
    case 0:
        return 1.75;
    case 2:
        return 4.5;
    default:
        return kDefaultRotarySpeedFactor;
    }
}
