// What the meter bridges of the surface share when they send: the masks of their meters gathered into arrays of
// the frame's length, and the send flags of the large bridges.
#pragma once

#include "platform/srx/TSRX_MeterBridge.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The track and master bridges send with flags 1; every other frame of the surface goes with 0.
inline constexpr std::uint32_t kLargeMeterBridgeSendFlags = 1;

// The lit masks of meters 0 to N - 1.
template <std::size_t N>
std::array<std::uint32_t, N> LitMasks(const TSRX_MeterBridge& bridge) {
    std::array<std::uint32_t, N> lit{};
    for (std::size_t i = 0; i < N; ++i)
        lit[i] = bridge.GetLitMask(static_cast<std::int16_t>(i));
    return lit;
}

// The lit masks and both colour masks of meters 0 to N - 1.
template <std::size_t N>
struct ColourMeterMasks {
    std::array<std::uint32_t, N> lit{};
    std::array<std::uint32_t, N> first{};
    std::array<std::uint32_t, N> second{};

    static ColourMeterMasks Of(const TSRX_MeterBridge& bridge) {
        ColourMeterMasks masks;
        for (std::size_t i = 0; i < N; ++i) {
            const auto meter = static_cast<std::int16_t>(i);
            masks.lit[i] = bridge.GetLitMask(meter);
            masks.first[i] = bridge.GetColourMask1(meter);
            masks.second[i] = bridge.GetColourMask2(meter);
        }
        return masks;
    }
};
