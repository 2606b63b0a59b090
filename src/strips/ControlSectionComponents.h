// The positions of the control section's components in its component list.
#pragma once

#include <cstdint>

namespace ControlSection {
enum Component : std::int16_t {
    kSelectKeys = 0,
    kFunctionKeys = 6,
    kRotaries = 12,
    kAutoLeds = 18,
    kDisplays = 24,
    kMuteLeds = 30,
    kPreLeds = 36,
    kDynamicsLeds = 42,
    kEQLeds = 48,
    kPageUpKey = 54,
    kPageDownKey = 55,
    kFlipFader = 56,
    kFlipDisplay = 57,
    kNullUpLed = 58,
    kNullDownLed = 59,
    kFlipSelectKey = 60,
    kFlipFunctionKey = 61,
    kRingMeters = 62,
};
inline constexpr std::int16_t kRows = 6;
inline constexpr std::int16_t kBottomRow = 5;
} // namespace ControlSection
