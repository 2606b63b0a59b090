// The pictures that the 15-LED ring of an encoder can show, as LED masks.
//
// Bit 15 (0x8000) is the leftmost LED, bit 1 (0x0002) the rightmost and bit 8 (0x0100) the centre; bit 0 and the
// upper 16 bits are never set. The encoders show these patterns from their value, and the ring meter lays the
// single dot over its bar.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace LedRingPattern {

inline constexpr std::size_t kLeds = 15;
inline constexpr std::uint32_t kAllLeds = 0xFFFE;

// Mode 0: a bar growing from the left; entry k lights the k + 1 leftmost LEDs.
inline constexpr std::array<std::uint32_t, kLeds> kBarFromLeft = {
    0x8000, 0xC000, 0xE000, 0xF000, 0xF800, 0xFC00, 0xFE00, 0xFF00,
    0xFF80, 0xFFC0, 0xFFE0, 0xFFF0, 0xFFF8, 0xFFFC, 0xFFFE,
};

// Mode 1: a single dot; entry k lights LED k from the left.
inline constexpr std::array<std::uint32_t, kLeds> kDot = {
    0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100,
    0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004, 0x0002,
};

// Mode 2: a bar from the centre; entry 7 is the centre LED alone, lower entries reach left, higher ones right.
inline constexpr std::array<std::uint32_t, kLeds> kBarFromCentre = {
    0xFF00, 0x7F00, 0x3F00, 0x1F00, 0x0F00, 0x0700, 0x0300, 0x0100,
    0x0180, 0x01C0, 0x01E0, 0x01F0, 0x01F8, 0x01FC, 0x01FE,
};

// Mode 3: a spread about the centre; entry 0 lights all LEDs, each further entry one pair fewer.
inline constexpr std::array<std::uint32_t, 8> kSpread = {
    0xFFFE, 0x7FFC, 0x3FF8, 0x1FF0, 0x0FE0, 0x07C0, 0x0380, 0x0100,
};

} // namespace LedRingPattern
