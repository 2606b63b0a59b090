// The host's meters: there is no audio, so each channel of each track swells and falls with the tick, every track
// a little out of step with the others. The same tick gives the same levels on every run.
#pragma once

#include "platform/srx/StripRecords.h"

#include <cstdint>

namespace vandra {

class Track;

namespace MeterLevels {

// Ticks from silence to full scale and back.
inline constexpr std::uint32_t kPeriod = 120;
inline constexpr std::uint32_t kFullScale = 0x7FFFFFFF;

// Channel `channel` of `track` at `tick`: silence for a channel the track does not have; at full scale it clips.
MeterDataRecord::Sample Sample(const Track* track, std::int16_t channel, std::uint32_t tick);

} // namespace MeterLevels
} // namespace vandra
