// The surface as a person reads it at a glance: for each unit, each of its sections in the layout with every
// element and what it shows (lit keys marked, fader positions, rings, cell texts, the counter, meter bands).
//
//   center  [playing]
//     transport      play[*] stop[ ] ...
//     focus.fader    mute[ ] fader=1023 name"Kick  "
//   pack1  strips 1-16
//     keys           shift[ ] control[ ] command[ ] option[ ]
//     strip1.fader   mute[*] fader=512
#pragma once

#include "desk/ElementResolver.h"
#include "desk/SurfaceImage.h"

#include <string>
#include <vector>

namespace desk::SurfacePicture {

// `images[n]` is what unit n shows.
std::string Draw(const ElementResolver& resolver, const std::vector<const SurfaceImage*>& images);

} // namespace desk::SurfacePicture
