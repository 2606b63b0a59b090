// Which control row a strip's fader shows (the flip), and which row is swapped with the bottom row (the flop).
//
// One rule for the fader section and the control section: no row while a channel-strip view is shown; on a
// superfader-bank strip in group or custom-group mode the group's map decides (its flip row, or the strip's own
// row in map mode), and group assignment turns the flip off; on any other strip the global flip row, unless a group
// assignment is running. A row outside 0 to 5 is no row.
#pragma once

#include <cstdint>

class TQV4_Controller;
class TSRX_ComponentSet;

namespace StripFlip {

inline constexpr std::int16_t kNoRow = -1;

// `channelStrip` is the set that may be the strip's channel strip; it is asked for its own row only in map mode.
std::int16_t EffectiveFaderFlipRow(const TQV4_Controller& controller, std::int16_t strip,
                                   const TSRX_ComponentSet* channelStrip);
// The global flop row as it applies to the strip: none on a superfader-bank strip.
std::int16_t EffectiveFaderFlopRow(const TQV4_Controller& controller, std::int16_t strip);

} // namespace StripFlip
