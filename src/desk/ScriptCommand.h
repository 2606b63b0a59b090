// One line of a desk script, read and checked: what to do, to which element or unit, with which value.
#pragma once

#include "desk/ElementResolver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace desk {

struct ScriptCommand {
    enum class Kind {
        Press,
        Release,
        Tap,
        Move,
        Turn,
        Packet,
        Wait,
        SessionOpen,
        SessionClose,
        SessionReopen,
        Restart,
        Host,
        Print,
        Show,
        TraceOn,
        TraceOff,
    };

    Kind kind = Kind::Show;
    // The element as written (print) or the host field.
    std::string text;
    Element element;
    // The position, the steps, the ticks or the host value.
    std::int64_t value = 0;
    // The unit of a packet.
    std::size_t unit = 0;
    std::vector<std::uint8_t> bytes;
};

} // namespace desk
