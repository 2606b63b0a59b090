// halvern-desk [--packs N] [--module FILE] SCRIPT
//
// Plays a desk script (`-` reads standard input) on a surface of a center section and N fader packs (1 to 8, 2 by
// default) made by the module (by default the one next to this program). The desk starts with no session.
#include "desk/DeskProgram.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return desk::RunDeskProgram(args, std::cin, std::cout, std::cerr);
}
