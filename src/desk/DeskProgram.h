// halvern-desk's command line: `halvern-desk [--packs N] [--module FILE] SCRIPT`.
//
// Reads the options and the script (`-` reads `in`), makes the desk and plays the script on it. What the script
// prints and traces goes to `out` as it is made; the desk keeps none of it. Usage and script errors go to `err`.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace desk {

// The exit status: 0 when the script played to its end, 2 for a wrong command line or script line, 1 when the
// module could not be loaded.
int RunDeskProgram(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace desk
