/*
 * Keeps a picture of what the surface shows, built from the packets sent to it. Apply splits a
 * packet into frames, and ApplyFrame decodes each into the state of the element whose id stands in
 * bytes 2 and 3. A later frame of the same kind replaces the earlier value, while the element's
 * other values stay. StateOf creates states on demand and remembers where they are; Find only
 * looks, and gives null for an element that no frame has addressed.
 */
#include "desk/SurfaceImage.h"

#include "platform/cask/Cmn_Bytes.h"

#include <algorithm>

namespace desk {
namespace {

constexpr std::size_t kHeadLength = 4;
constexpr std::size_t kCounterDigits = 8;
constexpr std::size_t kTrackMeters = 32;
constexpr std::size_t kMasterMeters = 8;
constexpr std::size_t kEQMeters = 2;
constexpr std::size_t kDYNMeters = 4;
constexpr std::uint8_t kLowBitsMask = 0x03;

struct SegmentCode {
    std::uint8_t code;
    char character;
};
// The digits of the counter; '.' and '/' are dark, like a blank.
constexpr std::array<SegmentCode, 12> kSegments{{{0x00, ' '},
                                                 {0x01, '-'},
                                                 {0x7E, '0'},
                                                 {0x30, '1'},
                                                 {0x6D, '2'},
                                                 {0x79, '3'},
                                                 {0x33, '4'},
                                                 {0x5B, '5'},
                                                 {0x5F, '6'},
                                                 {0x70, '7'},
                                                 {0x7F, '8'},
                                                 {0x7B, '9'}}};

// Read into the element's meters as they stand, so that a unit's meter passes reuse the storage.
std::vector<Meter>& MetersOf(ElementState& state, std::size_t count) {
    if (!state.meters) state.meters.emplace();
    // assign sets each meter back to its default and keeps the vector's capacity, so a repeated
    // pass of the same size allocates nothing.
    state.meters->assign(count, Meter{});
    return *state.meters;
}

void ReadMeterPairs(Cmn_ByteReader& in, std::vector<Meter>& meters) {
    for (Meter& meter : meters) {
        in.ReadBE(meter.first);
        in.ReadBE(meter.second);
    }
}

// These meters send one byte each, which goes into `first`; `second` keeps the default from
// MetersOf.
void ReadMeterBytes(Cmn_ByteReader& in, std::vector<Meter>& meters) {
    for (Meter& meter : meters) {
        std::uint8_t lit = 0;
        in.ReadBE(lit);
        meter.first = lit;
    }
}

} // namespace

// An exact match of the segment pattern: 0x6D gives `2`, and a pattern outside the table gives
// `?`.
char SurfaceImage::CounterCharacter(std::uint8_t code) {
    const auto found =
        std::find_if(kSegments.begin(), kSegments.end(), [&](const SegmentCode& s) { return s.code == code; });
    return found == kSegments.end() ? '?' : found->character;
}

void SurfaceImage::Apply(std::span<const std::uint8_t> packet) {
    OutputFrame::ForEach(packet, [this](std::span<const std::uint8_t> frame) { ApplyFrame(frame); });
}

void SurfaceImage::ApplyFrame(std::span<const std::uint8_t> frame) {
    // The empty test has to come first, since the others read `frame[0]`. A frame shorter than its
    // type's length, or of a type with length 0, changes nothing and is not counted.
    if (frame.empty() || frame.size() < OutputFrame::LengthOf(frame[0]) || OutputFrame::LengthOf(frame[0]) == 0) return;
    ++mFrames;
    const std::uint8_t type = frame[0];
    Cmn_ByteReader in(frame);
    in.Skip(kHeadLength);
    // The play state belongs to the whole surface, so it is handled before StateOf and creates no
    // element.
    if (type == OutputFrame::kTransportPlay) {
        std::uint8_t playing = 0;
        in.ReadBE(playing);
        mPlaying = playing != 0;
        return;
    }
    ElementState& state = StateOf(frame[2], frame[3]);
    switch (type) {
    case OutputFrame::kLed: {
        std::uint8_t led = 0;
        in.ReadBE(led);
        state.led = led;
        break;
    }
    case OutputFrame::kCounter: {
        // A fresh counter for each frame, because the characters are appended to its text.
        ElementState::Counter counter;
        in.ReadBE(counter.flags);
        for (std::size_t i = 0; i < kCounterDigits; ++i) {
            std::uint8_t code = 0;
            in.ReadBE(code);
            counter.text += CounterCharacter(code);
        }
        state.counter = counter;
        break;
    }
    case OutputFrame::kFader: {
        std::uint8_t low = 0;
        std::uint8_t high = 0;
        in.ReadBE(low);
        in.ReadBE(high);
        // Puts the ten-bit position together again: low 1 and high 250 give 1001. The mask drops
        // the other bits of the low byte.
        state.fader = static_cast<std::uint16_t>(high * 4 + (low & kLowBitsMask));
        break;
    }
    case OutputFrame::kRing: {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        in.ReadBE(first);
        in.ReadBE(second);
        state.ring = Meter{first, second};
        break;
    }
    case OutputFrame::kScribble: {
        ElementState::Cell cell;
        in.ReadBE(cell.attribute);
        in.ReadBytes(cell.bytes);
        state.cell = cell;
        break;
    }
    case OutputFrame::kTrackMeter:
        ReadMeterPairs(in, MetersOf(state, kTrackMeters));
        break;
    case OutputFrame::kMasterMeter:
        ReadMeterPairs(in, MetersOf(state, kMasterMeters));
        break;
    case OutputFrame::kEQMeter:
        ReadMeterBytes(in, MetersOf(state, kEQMeters));
        break;
    case OutputFrame::kDYNMeter:
        ReadMeterBytes(in, MetersOf(state, kDYNMeters));
        break;
    default:
        break;
    }
}

// Two byte-indexed steps replace the map search once an element is known; a row is made when its
// first byte is first seen. The index holds pointers into mStates, so entries there must not move
// or be erased while the index is in use.
ElementState& SurfaceImage::StateOf(std::uint8_t first, std::uint8_t second) {
    std::unique_ptr<Row>& row = mIndex[first];
    if (!row) row = std::make_unique<Row>();
    ElementState*& state = (*row)[second];
    if (state == nullptr) state = &mStates[TSRX_ComponentID(first, second)];
    return *state;
}

const ElementState* SurfaceImage::Find(TSRX_ComponentID id) const {
    const auto found = mStates.find(id);
    return found == mStates.end() ? nullptr : &found->second;
}

} // namespace desk
