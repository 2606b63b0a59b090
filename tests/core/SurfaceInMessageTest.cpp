/*
 * Parses single input frames into switch, rotary, fader and joystick messages and checks the
 * values they give. Fader and joystick positions are widened to fourteen bits and then put in the
 * extended range by MIDI14BitToExtValue, so the expectations start from fourteen-bit values. One
 * test sends fader positions back through the outgoing message, and the last one checks that a
 * frame too short leaves the message as it was constructed.
 */
#include "core/SurfaceMessageType.h"
#include "core/TQV4_App2SRXFaderMessage.h"
#include "core/TQV4_SRX2AppFaderMessage.h"
#include "core/TQV4_SRX2AppJoystickPositionMessage.h"
#include "core/TQV4_SRX2AppRotaryMessage.h"
#include "core/TQV4_SRX2AppSwitchMessage.h"
#include "platform/srx/TSRX_Utils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using TSRX_Utils::MIDI14BitToExtValue;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A failed parse is reported but does not stop the test; the message is returned all the same.
template <class Message>
Message Parsed(const Bytes& frame) {
    Message message;
    EXPECT_TRUE(message.Parse(frame));
    return message;
}

} // namespace

TEST(SurfaceInMessage, IdComesFromBytesTwoAndThree) {
    const auto message = Parsed<TQV4_SRX2AppSwitchMessage>({0x00, 0x05, 0xFE, 0x07, 0x01});
    EXPECT_EQ(message.GetComponentID(), TSRX_ComponentID(0xFE, 0x07));
}

TEST(SurfaceInMessage, SwitchIsPressedForAnyNonZeroState) {
    for (auto [state, pressed] : {std::pair{0x01, true}, {0xFF, true}, {0x00, false}}) {
        // The length byte says 9 though five bytes are given, and the parse still succeeds.
        const Bytes frame = {0x00, 0x09, 0x01, 0x02, static_cast<std::uint8_t>(state)};
        EXPECT_EQ(Parsed<TQV4_SRX2AppSwitchMessage>(frame).IsPressed(), pressed) << state;
    }
}

TEST(SurfaceInMessage, RotaryDeltaIsTheStepByteLessSixtyFour) {
    // The step byte is unsigned: 0xFF gives 255 - 64 = 191, where a signed reading would give -65.
    for (auto [step, delta] : {std::pair{0x40, 0}, {0x41, 1}, {0x3F, -1}, {0x00, -64}, {0xFF, 191}}) {
        const Bytes frame = {0x02, 0x05, 0x01, 0x02, static_cast<std::uint8_t>(step)};
        EXPECT_EQ(Parsed<TQV4_SRX2AppRotaryMessage>(frame).GetDelta(), delta) << step;
    }
}

TEST(SurfaceInMessage, FaderTakesTenBitsAsTheTopOfFourteen) {
    struct Case {
        std::uint8_t low, high;
        std::int32_t raw;
    };
    // Byte 4 holds the low two bits and byte 5 the upper eight: 0x01 0x80 is 128 * 4 + 1 = 513,
    // and times 16 that is 8208.
    for (const Case& c : {Case{0x03, 0xFF, 16368}, Case{0x00, 0x00, 0}, Case{0x01, 0x80, 8208},
                          Case{0xFC, 0x00, 0} /* only two bits of the low byte count */}) {
        const Bytes frame = {0x01, 0x06, 0x01, 0x02, c.low, c.high};
        EXPECT_EQ(Parsed<TQV4_SRX2AppFaderMessage>(frame).GetPosition(), MIDI14BitToExtValue(c.raw)) << c.raw;
    }
}

TEST(SurfaceInMessage, EveryFaderPositionSentBackGivesTheSameBytes) {
    for (std::uint16_t position = 0; position < 1024; ++position) {
        const Bytes frame = {
            0x01, 0x06, 0x03, 0x04, static_cast<std::uint8_t>(position & 3), static_cast<std::uint8_t>(position >> 2)};
        const auto in = Parsed<TQV4_SRX2AppFaderMessage>(frame);
        std::array<std::uint8_t, SurfaceFrame::kFaderMotorLength> out{};
        // The position goes through the extended range and back, so a rounding loss would show as
        // a changed byte 4 or 5. The frame types are not compared, since the motor frame has type
        // 3 and the input frame type 1.
        ASSERT_EQ(TQV4_App2SRXFaderMessage(in.GetComponentID(), in.GetPosition(), 0).Serialize(out), out.size());
        ASSERT_EQ(out[4], frame[4]) << position;
        ASSERT_EQ(out[5], frame[5]) << position;
    }
}

TEST(SurfaceInMessage, JoystickTakesEightBitsPerAxis) {
    const auto corner = Parsed<TQV4_SRX2AppJoystickPositionMessage>({0x03, 0x06, 0x00, 0x00, 0x00, 0xFF});
    EXPECT_EQ(corner.GetX(), TSRX_Utils::kMinExtValue);
    // 0xFF times 64 is 16320, so a full axis stops short of the fourteen-bit top, 16383.
    EXPECT_EQ(corner.GetY(), MIDI14BitToExtValue(16320));
    const auto middle = Parsed<TQV4_SRX2AppJoystickPositionMessage>({0x03, 0x06, 0x00, 0x00, 0x80, 0x01});
    EXPECT_EQ(middle.GetX(), MIDI14BitToExtValue(8192));
    EXPECT_EQ(middle.GetY(), MIDI14BitToExtValue(64));
}

// A frame one byte short is not read at all, so the message keeps the default id and its zeroed value. The frame
// sits in a buffer of exactly its size, where a read past it would be caught.
template <class Message>
void ExpectShortFrameRefused(SurfaceMessageType type, std::size_t length) {
    Message message;
    EXPECT_EQ(message.GetKind(), MessageKind(type));
    // Filled with ones, so that an id read in spite of the refusal would come out as (1, 1).
    const Bytes frame(length - 1, 0x01);
    EXPECT_FALSE(message.Parse(frame));
    EXPECT_FALSE(message.Parse({}));
    EXPECT_EQ(message.GetComponentID(), TSRX_ComponentID());
}

TEST(SurfaceInMessage, ShortFrameIsRefusedAndChangesNothing) {
    ExpectShortFrameRefused<TQV4_SRX2AppSwitchMessage>(SurfaceMessageType::Switch, SurfaceFrame::kSwitchLength);
    ExpectShortFrameRefused<TQV4_SRX2AppFaderMessage>(SurfaceMessageType::Fader, SurfaceFrame::kFaderLength);
    ExpectShortFrameRefused<TQV4_SRX2AppRotaryMessage>(SurfaceMessageType::Rotary, SurfaceFrame::kRotaryLength);
    ExpectShortFrameRefused<TQV4_SRX2AppJoystickPositionMessage>(SurfaceMessageType::JoystickPosition,
                                                                 SurfaceFrame::kJoystickPositionLength);

    // The id bytes are there but the step byte is missing. Taken as 0 it would give -64, so a
    // delta of 0 shows that no step was read.
    TQV4_SRX2AppRotaryMessage rotary;
    EXPECT_FALSE(rotary.Parse(Bytes{0x02, 0x05, 0x01, 0x02}));
    EXPECT_EQ(rotary.GetDelta(), 0);
}
