// The meter scales of the surface: which segments each bridge lights for each band of a sample.
//
// Thresholds are in dB from the loudest down; segment bit k is 1 shifted left by k. A scale has one bar and one
// dot per band (one more band than thresholds) and a clip segment.
#pragma once

#include "platform/srx/TSRX_MeterBridge.h"

namespace SurfaceMeterScales {

using Scale = TSRX_MeterBridge::TMeterScale;

// 31 thresholds from -0.5 to -60 dB; band k lights the k lowest segments with a dot on the top one; bit 31 clips.
Scale Level();
// -0.01 dB, then the 31 level thresholds; band k lights all but the k lowest segments, with a dot on the lowest.
Scale HangingBar();
// 7 thresholds from -1 to -42 dB; band k lights the k lowest of 8 segments; bit 7 clips.
Scale ShortLevel();
// -0.01 dB, then the 7 short thresholds; band k lights all but the k lowest of 8 segments.
Scale ShortHangingBar();
// 15 thresholds from -1 to -50 dB on an LED ring; band k lights the k leftmost LEDs.
Scale RingFromLeft();
// 15 thresholds from -0.5 to -50 dB on an LED ring; band 0 lights all LEDs, band k all but the k leftmost.
Scale RingFromRight();

} // namespace SurfaceMeterScales
