// One line of a desk script, read and checked: what to do, to which element or unit, with which value.
#pragma once

#include "desk/ElementResolver.h"
#include "platform/srx/StripRecords.h"
#include "platform/srx/TPanValues.h"

#include <cstdint>
#include <string>
#include <vector>

namespace desk {

// Where a value that Vandra keeps lies: a track, its main output or a send, one of that output's pan controls, an
// insert or a control of the plug-in in it; and which value of that holder's table it is.
struct ValuePath {
    enum class Holder { Track, Output, Pan, Insert, Control };
    Holder holder = Holder::Track;
    std::uint32_t track = 0;
    bool main = true;
    std::int16_t send = 0;
    EPanControlType pan = kPanPosition;
    // The first side of a panner, the only one of a mono track's.
    bool firstSide = true;
    std::int16_t insert = 0;
    std::int32_t control = 0;
    // The value's place in its holder's table.
    std::size_t value = 0;
};

// A target that Vandra offers a strip of a unit.
struct StripOffer {
    std::size_t unit = 0;
    std::int16_t strip = 0;
    std::uint32_t track = 0;
    FloatingStripTarget::ETargetType type = FloatingStripTarget::kNone;
    // The insert and its stream, or the send and the side value.
    std::int16_t first = 0;
    std::int16_t second = 0;
};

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
        HostTrack,
        Value,
        Offer,
        Print,
        Show,
        TraceOn,
        TraceAll,
        TraceOff,
    };

    Kind kind = Kind::Show;
    // The element as written (print) or the host field.
    std::string text;
    Element element;
    // The position, the steps, the ticks, the host value or Vandra's value; the track of a host track line, and
    // the track's new name.
    std::int64_t value = 0;
    std::uint32_t track = 0;
    std::string name;
    ValuePath path;
    StripOffer offer;
    // The unit of a packet.
    std::size_t unit = 0;
    std::vector<std::uint8_t> bytes;
};

} // namespace desk
