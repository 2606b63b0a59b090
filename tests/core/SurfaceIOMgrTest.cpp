/*
 * Feeds raw input packets to a TQV4_IOMgr subclass and compares what it dispatches. HandlePacket
 * walks the packet frame by frame and hands the messages to the overridden
 * DispatchIncomingMessage, which stores them as plain Input values. Parse empties that list first
 * and returns it, so a result belongs to one packet. A frame starts with a type byte and a length
 * byte, and the tests pin what the walk does when these are odd, unknown or cut short.
 */
#include "core/TQV4_IOMgr.h"
#include "core/TQV4_SRX2AppFaderMessage.h"
#include "core/TQV4_SRX2AppJoystickPositionMessage.h"
#include "core/TQV4_SRX2AppRotaryMessage.h"
#include "platform/srx/TSRX_IOMessage.h"
#include "platform/srx/TSRX_Utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One dispatched message: its kind, its component and the value it carries.
struct Input {
    std::uint16_t kind;
    std::uint16_t first;
    std::uint16_t second;
    // For a switch 1 or 0, for a fader its extended position, for a rotary the signed step, for a
    // joystick X alone.
    std::int32_t value;

    friend bool operator==(const Input&, const Input&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Input& in) {
        return out << "{kind " << in.kind << ", (" << in.first << ", " << in.second << "), " << in.value << "}";
    }
};
using Inputs = std::vector<Input>;

// Picks the value by the message's real class; whatever is none of the three is read as a switch.
std::int32_t ValueOf(const TSRX_InMessage& message) {
    if (const auto* fader = dynamic_cast<const TQV4_SRX2AppFaderMessage*>(&message)) return fader->GetPosition();
    if (const auto* rotary = dynamic_cast<const TQV4_SRX2AppRotaryMessage*>(&message)) return rotary->GetDelta();
    if (const auto* joystick = dynamic_cast<const TQV4_SRX2AppJoystickPositionMessage*>(&message))
        return joystick->GetX();
    return message.IsPressed() ? 1 : 0;
}

class RecordingIOMgr : public TQV4_IOMgr {
public:
    RecordingIOMgr()
        : TQV4_IOMgr(0, 4096) {}

    void DispatchIncomingMessage(const TSRX_InMessage& message) override {
        const TSRX_ComponentID id = message.GetComponentID();
        inputs.push_back({message.GetKind(), id.First(), id.Second(), ValueOf(message)});
    }

    // The packet lives in a buffer of its own length, so that a read past it is caught.
    Inputs Parse(const Bytes& packet) {
        inputs.clear();
        EXPECT_TRUE(HandlePacket(packet.data(), static_cast<std::int32_t>(packet.size())));
        return inputs;
    }

    Inputs inputs;
};

constexpr Input Switch(std::uint16_t first, std::uint16_t second, bool pressed) {
    return {0, first, second, pressed ? 1 : 0};
}

} // namespace

TEST(SurfaceIOMgr, DispatchesEachInputFrameInPacketOrder) {
    RecordingIOMgr io;
    EXPECT_EQ(io.Parse({}), Inputs{});
    EXPECT_TRUE(io.HandlePacket(nullptr, 0));

    // The bytes 0x03 0xFF make the ten-bit position 1023, which times 16 is 16368. The joystick's
    // 0x80 is scaled by 64, and the rotary's 0x3F less 0x40 gives -1.
    const std::int32_t faderTop = TSRX_Utils::MIDI14BitToExtValue(16368);
    const std::int32_t joystickX = TSRX_Utils::MIDI14BitToExtValue(0x80 * 64);
    EXPECT_EQ(io.Parse({0, 5, 1, 2, 1, /**/ 1, 6, 3, 4, 0x03, 0xFF, /**/ 2, 5, 5, 6, 0x3F, /**/ 3, 6, 7, 8, 0x80, 0}),
              (Inputs{Switch(1, 2, true), {1, 3, 4, faderTop}, {2, 5, 6, -1}, {3, 7, 8, joystickX}}));
}

TEST(SurfaceIOMgr, CutsInputFramesAtTheirLengthAndSkipsOthersByTheirs) {
    RecordingIOMgr io;
    struct Case {
        const char* what;
        Bytes packet;
        Inputs inputs;
    };
    // Switch and fader frames take 5 and 6 bytes whatever their length byte says. Another type
    // moves the walk on by its length byte, which counts the type and length bytes too, so a 0
    // there could not move on: the parse stops and the switch frame behind it is lost. Frames
    // ahead of a bad one are still dispatched.
    const Case cases[] = {
        {"a switch frame saying 9 still takes 5",
         {0, 9, 1, 1, 0, /**/ 2, 5, 7, 8, 0x41},
         {Switch(1, 1, false), {2, 7, 8, 1}}},
        {"a fader frame saying 2 still takes 6",
         {1, 2, 1, 1, 0, 0, /**/ 0, 5, 2, 2, 255},
         {{1, 1, 1, TSRX_Utils::kMinExtValue}, Switch(2, 2, true)}},
        {"another type is skipped by its length", {7, 3, 0xAA, /**/ 0, 5, 1, 1, 1}, {Switch(1, 1, true)}},
        {"a skip to the very end", {0, 5, 1, 1, 1, /**/ 9, 2}, {Switch(1, 1, true)}},
        {"a length of 0 ends the parse", {7, 0, /**/ 0, 5, 1, 1, 1}, {}},
        {"a length past the end ends it", {0, 5, 1, 1, 1, /**/ 7, 9, 0, /**/ 0, 5, 2, 2, 1}, {Switch(1, 1, true)}},
        {"a type byte alone at the end", {0, 5, 1, 1, 1, /**/ 11}, {Switch(1, 1, true)}},
        {"a truncated fader frame at the end", {0, 5, 1, 1, 1, /**/ 1, 6, 2, 2, 0}, {Switch(1, 1, true)}},
        {"a truncated switch frame alone", {0, 5, 1, 1}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(io.Parse(c.packet), c.inputs) << c.what;
}

TEST(SurfaceIOMgr, ReadsNoFurtherThanItsPositionCanCount) {
    RecordingIOMgr io;
    Bytes packet;
    // Makes 8000 frames of 5 bytes. 6553 of them end at 32765, and the next would need bytes up to
    // 32770.
    while (packet.size() < 40000)
        packet.insert(packet.end(), {2, 5, 0, 0, 0x41});
    // 6553 whole frames fit in 32767 bytes; the frame that straddles the limit is truncated there.
    EXPECT_EQ(io.Parse(packet).size(), 6553u);
}
