/*
 * Turns the tick into a triangle wave per channel, shifted by track and channel, and keeps no
 * state.
 */
#include "host/MeterLevels.h"

#include "host/Track.h"

namespace vandra::MeterLevels {
namespace {
constexpr std::uint32_t kTrackSkew = 17;
constexpr std::uint32_t kChannelSkew = 5;
} // namespace

MeterDataRecord::Sample Sample(const Track* track, std::int16_t channel, std::uint32_t tick) {
    if (track == nullptr || channel < 0 || channel >= track->GetNumChannels()) return {};
    const std::uint32_t phase =
        (tick + track->GetTrackID() * kTrackSkew + static_cast<std::uint32_t>(channel) * kChannelSkew) % kPeriod;
    const std::uint32_t rise = phase < kPeriod / 2 ? phase : kPeriod - phase;
    // The product needs 64 bits, as rise goes up to 60. At phase 90 rise is 30, which gives half
    // of full scale.
    const auto level = static_cast<std::uint32_t>(std::uint64_t{kFullScale} * rise / (kPeriod / 2));
    return {level, level, static_cast<std::int16_t>(rise == kPeriod / 2 ? 1 : 0)};
}

} // namespace vandra::MeterLevels
