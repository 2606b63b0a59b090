#include "desk/ElementFormat.h"

#include "platform/srx/TSRX_SurfaceLayout.h"

#include <bit>
#include <cstdio>

namespace desk::ElementFormat {
namespace {

using namespace SurfaceLayout;

constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kLastPrintable = 0x7E;
constexpr std::uint32_t kRingLeftmost = 0x8000;
constexpr int kRingLeds = 15;
constexpr char kBandDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

enum class Shows { Light, Fader, Ring, Cell, Counter, Meters, Nothing };

Shows WhatItShows(std::int16_t type) {
    switch (type) {
    case kSwitch:
    case kLed:
    case kRedGreenLed:
        return Shows::Light;
    case kFader:
        return Shows::Fader;
    case kRotary:
    case kRingRotary:
    case kJogWheel:
    case kRingMeter:
        return Shows::Ring;
    case kScribble:
        return Shows::Cell;
    case kCounter:
        return Shows::Counter;
    case kTrackMeters:
    case kMasterMeters:
    case kEQMeters:
    case kDYNMeters:
        return Shows::Meters;
    default:
        return Shows::Nothing;
    }
}

std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

std::string CounterText(const ElementState::Counter& counter) {
    std::string text = "\"" + counter.text + "\"";
    if (counter.flags != 0) text += " flags " + Hex(counter.flags, 2);
    return text;
}

// One mark per LED of the ring, leftmost first: o first colour, x second colour, . dark.
std::string RingPicture(const Meter& ring) {
    std::string picture = "(";
    for (int i = 0; i < kRingLeds; ++i) {
        const std::uint32_t bit = kRingLeftmost >> i;
        picture += (ring.first & bit) != 0 ? 'o' : (ring.second & bit) != 0 ? 'x' : '.';
    }
    return picture + ")";
}

// One mark per meter: how many of its LEDs are lit.
std::string MeterPicture(const std::vector<Meter>& meters) {
    std::string picture = "|";
    for (const Meter& meter : meters)
        picture += kBandDigits[std::popcount(meter.Lit())];
    return picture + "|";
}

} // namespace

std::string CellText(const ElementState::Cell& cell) {
    std::string text = "\"";
    for (const std::uint8_t byte : cell.bytes) {
        if (byte >= kFirstPrintable && byte <= kLastPrintable) {
            text += static_cast<char>(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    return text + "\"";
}

std::string Value(std::int16_t type, const ElementState* state) {
    const ElementState none;
    const ElementState& s = state != nullptr ? *state : none;
    switch (WhatItShows(type)) {
    case Shows::Light:
        return std::to_string(s.led.value_or(0));
    case Shows::Fader:
        return std::to_string(s.fader.value_or(0));
    case Shows::Ring:
        return Hex(s.ring.value_or(Meter{}).Lit(), 4);
    case Shows::Cell:
        return CellText(s.cell.value_or(ElementState::Cell{{' ', ' ', ' ', ' ', ' ', ' '}, 0}));
    case Shows::Counter:
        return CounterText(s.counter.value_or(ElementState::Counter{"        ", 0}));
    case Shows::Meters: {
        if (!s.meters) return "-";
        std::string text;
        for (const Meter& meter : *s.meters)
            text.append(text.empty() ? "" : " ").append(Hex(meter.Lit(), 1));
        return text;
    }
    case Shows::Nothing:
        break;
    }
    return "-";
}

std::string Picture(std::string_view name, std::int16_t type, const ElementState* state) {
    std::string picture(name);
    const ElementState none;
    const ElementState& s = state != nullptr ? *state : none;
    switch (WhatItShows(type)) {
    case Shows::Light: {
        const std::uint8_t led = s.led.value_or(0);
        return picture + (led == 0   ? "[ ]"
                          : led == 1 ? "[*]"
                                     : std::string("[").append(std::to_string(led)).append("]"));
    }
    case Shows::Fader:
        return picture + "=" + std::to_string(s.fader.value_or(0));
    case Shows::Ring:
        // An encoder without a ring shows nothing until a ring meter sends under its id.
        if (!s.ring && type != kRingRotary) return picture;
        return picture + RingPicture(s.ring.value_or(Meter{}));
    case Shows::Cell:
    case Shows::Counter:
        return picture + Value(type, state);
    case Shows::Meters:
        return s.meters ? picture + MeterPicture(*s.meters) : picture + "|-|";
    case Shows::Nothing:
        break;
    }
    return picture;
}

} // namespace desk::ElementFormat
