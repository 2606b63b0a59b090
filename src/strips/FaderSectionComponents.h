// The positions of the fader section's components in its component list.
#pragma once

#include <cstdint>

namespace FaderSection {
enum Component : std::int16_t {
    kRecordKey = 0,
    kMainScribble = 1,
    kSelectKey = 2,
    kSoloKey = 3,
    kMuteKey = 4,
    kAutoModeKey = 5,
    kAutoLeds = 6, // five: write, touch, latch, read, trim
    kAutoTrimKey = 11,
    kVolumeFader = 12,
    kMixGroupLed = 13,
    kInputKey = 14,
    kNullUpLed = 15,
    kNullDownLed = 16,
    kBankLed = 17,
    kRowRotaries = 18,
    kRowScribbles = 24,
    kRowSelectKeys = 30,
    kRowFunctionKeys = 36,
    kRowLeds = 42,
};
inline constexpr std::int16_t kRows = 6;
inline constexpr std::int16_t kNumAutoLeds = 5;
} // namespace FaderSection
