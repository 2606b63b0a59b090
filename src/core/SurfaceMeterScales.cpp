/*
 * Builds the surface's meter scales from threshold lists and computed segment masks. Each public
 * function takes a list, has Table work out one mask per band for the bar, and passes both with
 * the dots and the clip segment to Make. Because n thresholds part the range into n + 1 bands, the
 * tables have n + 1 entries, with k running from 0 to n.
 */
#include "core/SurfaceMeterScales.h"

#include "core/LedRingPatterns.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace SurfaceMeterScales {

namespace {

using Masks = std::vector<std::uint32_t>;

constexpr std::array<double, 31> kLevelThresholds = {
    -0.5, -1,    -1.7, -2.4,  -3.1, -3.8,  -4.5, -5.2, -6,  -6.8, -7.6, -8.4, -9.2, -10, -11, -12,
    -13,  -14.5, -16,  -17.5, -19,  -20.5, -22,  -24,  -26, -29,  -32,  -36,  -42,  -50, -60,
};
constexpr std::array<double, 7> kShortThresholds = {-1, -3, -6, -12, -18, -30, -42};
constexpr std::array<double, 15> kRingLeftThresholds = {-1,  -2,  -4,  -6,  -8,  -10, -14, -18,
                                                        -22, -26, -30, -35, -40, -45, -50};
constexpr std::array<double, 15> kRingRightThresholds = {-0.5, -2,  -4,  -6,  -8,  -10, -14, -18,
                                                         -22,  -26, -30, -35, -40, -45, -50};
// The hanging bars add a first threshold just below 0 dB to those of their level scale.
constexpr double kHangingBarFirstThreshold = -0.01;

// Shifting a 32-bit value by 32 or more is undefined, hence the test. HangingBar does reach k =
// 32, where Bit gives 0 and Lowest gives all 32 bits.
constexpr std::uint32_t Bit(std::size_t k) { return k < 32 ? std::uint32_t{1} << k : 0; }
// The k lowest segments.
constexpr std::uint32_t Lowest(std::size_t k) { return k < 32 ? Bit(k) - 1 : 0xFFFFFFFFu; }
// All of `all` but its k lowest segments.
constexpr std::uint32_t AllButLowest(std::uint32_t all, std::size_t k) { return all & ~Lowest(k); }

template <class Fn>
Masks Table(std::size_t entries, Fn entry) {
    Masks masks(entries);
    for (std::size_t k = 0; k < entries; ++k)
        masks[k] = entry(k);
    return masks;
}

// Makes 32 thresholds of the 31 level ones and 8 of the 7 short ones, so the hanging bars have one
// band more.
std::vector<double> WithHangingStart(std::span<const double> thresholds) {
    std::vector<double> all{kHangingBarFirstThreshold};
    all.insert(all.end(), thresholds.begin(), thresholds.end());
    return all;
}

// Takes the count from the thresholds alone; bars and dots must each hold one entry more, which is
// not checked.
Scale Make(std::span<const double> thresholds, const Masks& bars, const Masks& dots, std::uint32_t clip) {
    return Scale(static_cast<std::int16_t>(thresholds.size()), thresholds.data(), bars.data(), dots.data(), clip);
}

Masks Zeros(std::size_t entries) { return Masks(entries, 0); }

} // namespace

// Band 3 has bar 0b111 and dot 0b100. Band 31 lights bits 0 to 30, so bit 31 stays free for the
// clip segment.
Scale Level() {
    constexpr std::size_t n = kLevelThresholds.size();
    return Make(kLevelThresholds, Table(n + 1, Lowest),
                Table(n + 1, [](std::size_t k) { return k == 0 ? 0 : Bit(k - 1); }), Bit(31));
}

// Band 32, the last, has neither bar nor dot. The clip mask is 0, as the bar itself uses all 32
// segments.
Scale HangingBar() {
    const std::vector<double> thresholds = WithHangingStart(kLevelThresholds);
    const std::size_t n = thresholds.size();
    return Make(thresholds, Table(n + 1, [](std::size_t k) { return AllButLowest(0xFFFFFFFFu, k); }), Table(n + 1, Bit),
                0);
}

Scale ShortLevel() {
    constexpr std::size_t n = kShortThresholds.size();
    return Make(kShortThresholds, Table(n + 1, Lowest), Zeros(n + 1), Bit(7));
}

// Band 3 gives 0xF8 and band 8 gives 0.
Scale ShortHangingBar() {
    const std::vector<double> thresholds = WithHangingStart(kShortThresholds);
    const std::size_t n = thresholds.size();
    return Make(thresholds, Table(n + 1, [](std::size_t k) { return AllButLowest(0xFF, k); }), Zeros(n + 1), 0);
}

// Band 0 is dark and has no pattern of its own; band k takes entry k - 1, so band 15 reads entry
// 14.
Scale RingFromLeft() {
    constexpr std::size_t n = kRingLeftThresholds.size();
    return Make(kRingLeftThresholds,
                Table(n + 1, [](std::size_t k) { return k == 0 ? 0 : LedRingPattern::kBarFromLeft[k - 1]; }),
                Zeros(n + 1), 0);
}

// Bit 0 is cleared in every band, whatever the shift brings into it.
Scale RingFromRight() {
    constexpr std::size_t n = kRingRightThresholds.size();
    return Make(kRingRightThresholds,
                Table(n + 1, [](std::size_t k) { return (LedRingPattern::kAllLeds >> k) & ~std::uint32_t{1}; }),
                Zeros(n + 1), 0);
}

} // namespace SurfaceMeterScales
