// The frame types of the surface protocol, the fixed length of each frame and the head that all frames share.
//
// A frame is a type byte, a length byte, the low bytes of the two fields of the addressed component's id, then
// the payload of its type, with values of more than one byte big-endian. A packet is frames laid end to end. One
// code can name one frame from the surface and another to it: the direction tells them apart.
#pragma once

#include "platform/cask/Cmn_Bytes.h"
#include "platform/srx/TSRX_ComponentID.h"

#include <cstddef>
#include <cstdint>

enum class SurfaceMessageType : std::uint8_t {
    // From the surface.
    Switch = 0,
    Fader = 1,
    Rotary = 2,
    JoystickPosition = 3,

    // To the surface. Code 1 is never sent, and code 8 is used in neither direction.
    Led = 0,
    Counter = 2,
    FaderMotor = 3,
    LedRing = 4,
    ScribbleStrip = 5,
    TrackMeter = 6,
    MasterMeter = 7,
    TransportPlay = 9,
    EQMeter = 10,
    DYNMeter = 11,
};

// The message kind that stands for a frame type.
constexpr std::uint16_t MessageKind(SurfaceMessageType type) { return static_cast<std::uint16_t>(type); }

namespace SurfaceFrame {

inline constexpr std::size_t kTypeOffset = 0;
inline constexpr std::size_t kLengthOffset = 1;
inline constexpr std::size_t kHeadLength = 4;

// Whole frames, head included. The four input frames are cut at these lengths whatever their length byte says;
// the parser passes over a frame of any other type by its length byte.
inline constexpr std::size_t kSwitchLength = 5;
inline constexpr std::size_t kFaderLength = 6;
inline constexpr std::size_t kRotaryLength = 5;
inline constexpr std::size_t kJoystickPositionLength = 6;

inline constexpr std::size_t kLedLength = 5;
inline constexpr std::size_t kCounterLength = 13;
inline constexpr std::size_t kFaderMotorLength = 6;
inline constexpr std::size_t kLedRingLength = 8;
inline constexpr std::size_t kScribbleStripLength = 11;
inline constexpr std::size_t kTrackMeterLength = 260;
inline constexpr std::size_t kMasterMeterLength = 68;
inline constexpr std::size_t kTransportPlayLength = 5;
inline constexpr std::size_t kEQMeterLength = 6;
inline constexpr std::size_t kDYNMeterLength = 8;

// Frame values pass to Cmn_Bytes as enums of their width: its templates name the underlying type of whatever they
// are given, which only an enum has. Values of more than one byte are big-endian in every frame.
namespace Wire {
enum class U8 : std::uint8_t {};
enum class U16 : std::uint16_t {};
enum class U32 : std::uint32_t {};
} // namespace Wire

inline bool WriteU8(Cmn_ByteWriter& out, std::uint8_t value) { return out.WriteBE(static_cast<Wire::U8>(value)); }
inline bool WriteU16(Cmn_ByteWriter& out, std::uint16_t value) { return out.WriteBE(static_cast<Wire::U16>(value)); }
inline bool WriteU32(Cmn_ByteWriter& out, std::uint32_t value) { return out.WriteBE(static_cast<Wire::U32>(value)); }

inline bool ReadU8(Cmn_ByteReader& in, std::uint8_t& value) {
    Wire::U8 wire{};
    if (!in.ReadBE(wire)) return false;
    value = static_cast<std::uint8_t>(wire);
    return true;
}

// Writes the head of a frame of `length` bytes and leaves `out` at its payload. When the whole frame does not fit,
// nothing is written and the answer is false. The length byte is the low byte of the length: a track meter frame
// of 260 bytes says 4, which is what the surface expects.
inline bool WriteHead(Cmn_ByteWriter& out, SurfaceMessageType type, std::size_t length, TSRX_ComponentID id) {
    if (!out.Has(length)) return false;
    out.WriteBE(type);
    WriteU8(out, static_cast<std::uint8_t>(length & 0xFFu));
    WriteU8(out, static_cast<std::uint8_t>(id.First() & 0xFFu));
    WriteU8(out, static_cast<std::uint8_t>(id.Second() & 0xFFu));
    return true;
}

// Reads the head of a frame of `length` bytes into `id` and leaves `in` at its payload. When fewer than `length`
// bytes are there, nothing is read and the answer is false. Type and length byte are not checked: the parser has
// chosen the message by the type, and input frames have fixed lengths.
inline bool ReadHead(Cmn_ByteReader& in, std::size_t length, TSRX_ComponentID& id) {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    if (!in.Has(length) || !in.Skip(kHeadLength - 2) || !ReadU8(in, first) || !ReadU8(in, second)) return false;
    id = TSRX_ComponentID(first, second);
    return true;
}

} // namespace SurfaceFrame
