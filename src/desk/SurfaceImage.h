// What one unit's hardware shows, decoded from the bytes the unit sent it: for each component id the last LED
// state byte, fader position, ring masks, scribble cell, counter and meter masks, and whether the play light of
// the transport is on.
//
// A packet is cut into frames by the lengths of the frame types that go to the surface; a frame of a type the
// surface does not know is passed over by its length byte. A frame cut short by the end of its packet is kept
// nowhere.
#pragma once

#include "platform/srx/TSRX_ComponentID.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace desk {

namespace OutputFrame {
inline constexpr std::uint8_t kLed = 0;
inline constexpr std::uint8_t kCounter = 2;
inline constexpr std::uint8_t kFader = 3;
inline constexpr std::uint8_t kRing = 4;
inline constexpr std::uint8_t kScribble = 5;
inline constexpr std::uint8_t kTrackMeter = 6;
inline constexpr std::uint8_t kMasterMeter = 7;
inline constexpr std::uint8_t kTransportPlay = 9;
inline constexpr std::uint8_t kEQMeter = 10;
inline constexpr std::uint8_t kDYNMeter = 11;

// The length of a frame of this type, or 0 for a type that the surface does not know.
constexpr std::size_t LengthOf(std::uint8_t type) {
    // Whole frames, head included. The track meter frame's length byte says 4: the low byte of its length.
    switch (type) {
    case kLed:
        return 5;
    case kCounter:
        return 13;
    case kFader:
        return 6;
    case kRing:
        return 8;
    case kScribble:
        return 11;
    case kTrackMeter:
        return 260;
    case kMasterMeter:
        return 68;
    case kTransportPlay:
        return 5;
    case kEQMeter:
        return 6;
    case kDYNMeter:
        return 8;
    default:
        return 0;
    }
}

// Calls `frame` with each frame of the packet in order; the last one may be cut short.
template <class Visit>
void ForEach(std::span<const std::uint8_t> packet, Visit&& frame) {
    std::size_t at = 0;
    while (at < packet.size()) {
        std::size_t length = LengthOf(packet[at]);
        // A frame of another type says its own length; one that says none, or too much, ends the packet.
        if (length == 0) length = at + 1 < packet.size() ? packet[at + 1] : 0;
        if (length == 0 || length > packet.size() - at) length = packet.size() - at;
        frame(packet.subspan(at, length));
        at += length;
    }
}
} // namespace OutputFrame

struct Meter {
    std::uint32_t first = 0;  // LEDs lit in the first colour
    std::uint32_t second = 0; // LEDs lit in the second colour
    std::uint32_t Lit() const { return first | second; }
    friend bool operator==(const Meter&, const Meter&) = default;
};

struct ElementState {
    std::optional<std::uint8_t> led;
    std::optional<std::uint16_t> fader;
    std::optional<Meter> ring;
    struct Cell {
        std::array<std::uint8_t, 6> bytes{};
        std::uint8_t attribute = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    std::optional<Cell> cell;
    struct Counter {
        std::string text;
        std::uint8_t flags = 0;
        friend bool operator==(const Counter&, const Counter&) = default;
    };
    std::optional<Counter> counter;
    std::optional<std::vector<Meter>> meters;
};

class SurfaceImage {
public:
    void Apply(std::span<const std::uint8_t> packet);
    void ApplyFrame(std::span<const std::uint8_t> frame);

    // Null for a component that was never sent anything.
    const ElementState* Find(TSRX_ComponentID id) const;
    const std::map<TSRX_ComponentID, ElementState>& GetStates() const { return mStates; }
    bool IsPlaying() const { return mPlaying; }
    std::size_t GetNumFrames() const { return mFrames; }

    // The character that a seven-segment code shows; blank for a dark digit, '?' for a code of no character.
    static char CounterCharacter(std::uint8_t code);

private:
    // A frame names its element in two bytes. Every frame finds the element's state through a table by the first
    // byte of tables by the second, filled as elements are first sent something, rather than searching the map.
    using Row = std::array<ElementState*, 256>;
    ElementState& StateOf(std::uint8_t first, std::uint8_t second);

    std::map<TSRX_ComponentID, ElementState> mStates;
    std::array<std::unique_ptr<Row>, 256> mIndex;
    bool mPlaying = false;
    std::size_t mFrames = 0;
};

} // namespace desk
