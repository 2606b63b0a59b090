// The surface as a person reads it at a glance: for each unit, each of its sections with every element and what
// it shows (lit keys marked, fader positions, rings, cell texts, the counter, meter bands), and the strips as a
// grid, a column per strip and a row per element that shows something.
//
//   center  [playing]
//     transport         play[*] stop[ ] ...
//                         focus
//     fader.display      Kick
//   pack1  strips 1-16
//     keys              shift[ ] control[ ] command[ ] option[ ]
//                             1      2      3
//     fader.display      Kick   Snare  Bass
//     fader.mute                     *
#pragma once

#include "desk/ElementResolver.h"
#include "desk/SurfaceImage.h"

#include <string>
#include <vector>

namespace desk::SurfacePicture {

// `images[n]` is what unit n shows.
std::string Draw(const ElementResolver& resolver, const std::vector<const SurfaceImage*>& images);

} // namespace desk::SurfacePicture
