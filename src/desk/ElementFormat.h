// How the desk writes what an element shows: the value that `print` gives (an LED's state byte, a fader's
// position, a ring's lit mask, a cell's text) and the short picture of it that `show` draws.
#pragma once

#include "desk/SurfaceImage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace desk::ElementFormat {

// The value of an element of this layout type; `state` is null for an element that was never sent anything.
std::string Value(std::int16_t type, const ElementState* state);
// The element's name with its state: `mute[*]`, `fader=512`, `pan(.......o.......)`, `name"Kick  "`.
std::string Picture(std::string_view name, std::int16_t type, const ElementState* state);
// A cell's six bytes in quotes; a byte that is no printable character as \xNN.
std::string CellText(const ElementState::Cell& cell);

} // namespace desk::ElementFormat
