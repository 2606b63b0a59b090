/*
 * Drives surface components against a FrameCapture in place of a real unit's I/O manager and
 * compares the exact bytes they send. A test changes a component and then calls TakeFrames, which
 * also empties the capture, so an expectation covers what was sent since the last take. Further
 * tests cover the ring patterns, the rotary speed factors and the factory that turns a type code
 * into a component.
 */
#include "FrameCapture.h"

#include "core/RotaryVelocitySpeed.h"
#include "core/SurfaceComponentFactory.h"
#include "core/TQV4_ChannelStripLedRingMeter.h"
#include "core/TQV4_CounterDisplay.h"
#include "core/TQV4_DYNMeterBridge.h"
#include "core/TQV4_EQMeterBridge.h"
#include "core/TQV4_Fader.h"
#include "core/TQV4_JogWheel.h"
#include "core/TQV4_Joystick.h"
#include "core/TQV4_Led.h"
#include "core/TQV4_MasterMeterBridge.h"
#include "core/TQV4_RedGreenLed.h"
#include "core/TQV4_RedGreenLedRingRotary.h"
#include "core/TQV4_RedGreenScribble.h"
#include "core/TQV4_Rotary.h"
#include "core/TQV4_Switch.h"
#include "core/TQV4_TrackMeterBridge.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Bytes = FrameCapture::Bytes;
using Frames = std::vector<Bytes>;

const TSRX_ComponentID kID(3, 7);

// Byte 0 is the frame type, byte 1 the length of the whole frame, then come the two id bytes of
// kID and the state: Led(1) is 00 05 03 07 01.
Bytes Led(std::uint8_t state) { return {0x00, 0x05, 3, 7, state}; }

// Fits a light whose state is just 0 or 1. The steps build on each other: what the light last sent
// decides whether the next call sends anything.
template <class Light>
void ExpectPlainLight() {
    FrameCapture io;
    Light light(&io, kID);

    light.SetState(false);
    EXPECT_EQ(io.TakeFrames(), Frames{Led(0)}) << "a new light is dirty, so dark is sent";
    light.SetState(false);
    EXPECT_EQ(io.TakeFrames(), Frames{});
    light.SetState(true);
    EXPECT_EQ(io.TakeFrames(), Frames{Led(1)});
    light.Invalidate();
    light.SetState(true);
    EXPECT_EQ(io.TakeFrames(), Frames{Led(1)}) << "invalidated";

    // Flashing sends each phase that differs from what the light shows, and stops when the light is set.
    light.SetState(false);
    io.Take();
    light.Flash();
    EXPECT_EQ(io.TakeFrames(), Frames{Led(1)}) << "flash lights at once";
    // Four ticks give two frames: the first off tick sends 0, the second finds the light dark, the
    // quick tick is not for a light in plain flash, and the on tick sends 1.
    light.DoFlashActions(false);
    light.DoFlashActions(false);
    light.DoQuickFlashActions(true);
    light.DoFlashActions(true);
    EXPECT_EQ(io.TakeFrames(), (Frames{Led(0), Led(1)}));
    light.SetState(false);
    light.DoFlashActions(true);
    EXPECT_EQ(io.TakeFrames(), Frames{Led(0)});
}

} // namespace

TEST(SurfaceComponent, SwitchAndLedSendTheirLitState) {
    ExpectPlainLight<TQV4_Switch>();
    ExpectPlainLight<TQV4_Led>();

    FrameCapture io;
    EXPECT_TRUE(TQV4_Switch(&io, kID).GivesInput());
    EXPECT_FALSE(TQV4_Led(&io, kID).GivesInput());
    EXPECT_FALSE(TQV4_Led(&io, kID).IsPropertySupported(0));
}

// A flashing light follows its unit's flash ticks, whichever mode shows it, until it is set steady, cleared or gone;
// a light that outlives its unit's list of flashing lights leaves it.
TEST(SurfaceComponent, AFlashingLightFollowsItsUnitsFlashTicksUntilItStops) {
    const TSRX_ComponentID otherID(3, 8);
    const Bytes other0 = {0x00, 0x05, 3, 8, 0};
    auto io = std::make_unique<FrameCapture>();
    TQV4_Led flashing(io.get(), kID);
    {
        TQV4_Led quick(io.get(), otherID);
        flashing.Flash();
        quick.QuickFlash();
        io->TakeFrames();
        io->GetFlashingLeds().DoFlashActions(false);
        EXPECT_EQ(io->TakeFrames(), Frames{Led(0)}) << "a quick flash ignores the flash phase";
        io->GetFlashingLeds().DoQuickFlashActions(false);
        EXPECT_EQ(io->TakeFrames(), Frames{other0});
    }
    // The quick light was destroyed while still flashing. Had it stayed in the list, this tick
    // would reach a dead object; the remaining light flashes in the other mode and stays silent.
    io->GetFlashingLeds().DoQuickFlashActions(true);
    EXPECT_EQ(io->TakeFrames(), Frames{}) << "a light gone leaves the list";

    for (const auto stop : {+[](TSRX_Led& led) { led.SetState(false); }, +[](TSRX_Led& led) { led.Clear(); }}) {
        flashing.Flash();
        io->TakeFrames();
        stop(flashing);
        io->TakeFrames();
        // Both phases are ticked because a light still flashing would differ from one of them and
        // send a frame, whatever it shows now.
        io->GetFlashingLeds().DoFlashActions(true);
        io->GetFlashingLeds().DoFlashActions(false);
        EXPECT_EQ(io->TakeFrames(), Frames{}) << "a light set steady or cleared no longer flashes";
    }
    EXPECT_TRUE(io->GetFlashingLeds().IsEmpty());

    flashing.Flash();
    // Destroys the unit and its list while the light still counts as flashing. The light's own
    // destructor runs later, at the end of the test, when there is no list to leave.
    io.reset();
    EXPECT_TRUE(flashing.IsFlashing()) << "its unit's list went first";
}

TEST(SurfaceComponent, RedGreenLedSendsItsColourCodeWhenLit) {
    struct Case {
        std::int32_t colour;
        bool lit;
        std::uint8_t state;
    };
    // A lit light sends its colour plus one, so colour 2 gives 3. The colours tried outside 0 to 2
    // send 0, the same as dark, and an unlit light sends 0 whatever its colour.
    const Case cases[] = {{0, true, 1},  {1, true, 2},  {2, true, 3}, {3, true, 0},
                          {-1, true, 0}, {0, false, 0}, {2, false, 0}};
    for (const Case& c : cases) {
        FrameCapture io;
        TQV4_RedGreenLed led(&io, kID);
        led.SetProperty(0, c.colour);
        led.SetState(c.lit);
        EXPECT_EQ(io.TakeFrames(), Frames{Led(c.state)}) << "colour " << c.colour << " lit " << c.lit;
    }

    FrameCapture io;
    TQV4_RedGreenLed led(&io, kID);
    EXPECT_TRUE(led.IsPropertySupported(0));
    EXPECT_FALSE(led.IsPropertySupported(1));
    led.SetState(true);
    EXPECT_EQ(io.TakeFrames(), Frames{Led(2)}) << "the initial colour";
    led.SetProperty(0, 0);
    EXPECT_EQ(io.TakeFrames(), Frames{}) << "a colour alone waits for the next sync";
    led.SetState(true);
    EXPECT_EQ(io.TakeFrames(), Frames{Led(1)});
    led.SetProperty(0, 2);
    // The light is already lit with colour 0, so the frame comes from the colour change: 2 plus
    // one is 3.
    led.Flash();
    EXPECT_EQ(io.TakeFrames(), Frames{Led(3)}) << "a flash syncs the colour too";
}

TEST(SurfaceComponent, FaderSendsItsFirstPositionOnceAndAgainWhenInvalidated) {
    FrameCapture io;
    TQV4_Fader fader(&io, kID);
    EXPECT_TRUE(fader.GivesInput());

    const Bytes bottom = {0x03, 0x06, 3, 7, 0x00, 0x00};
    fader.SetPosition(TSRX_Utils::kMinExtValue, true);
    EXPECT_EQ(io.TakeFrames(), Frames{bottom}) << "the position it starts at, sent because it is new";
    fader.SetPosition(TSRX_Utils::kMinExtValue, false);
    EXPECT_EQ(io.TakeFrames(), Frames{});
    fader.Invalidate();
    fader.SetPosition(TSRX_Utils::kMinExtValue, false);
    EXPECT_EQ(io.TakeFrames(), Frames{bottom});
    // The top is the ten-bit position 1023: its low two bits go in byte 4 as 0x03, the upper eight
    // in byte 5 as 0xFF.
    fader.SetPosition(TSRX_Utils::kMaxExtValue, false);
    EXPECT_EQ(io.TakeFrames(), (Frames{{0x03, 0x06, 3, 7, 0x03, 0xFF}}));
}

TEST(SurfaceComponent, CounterSendsEightPositionsAndItsPoints) {
    FrameCapture io;
    TQV4_CounterDisplay counter(&io, kID);
    ASSERT_EQ(counter.GetNumPositions(), 8);

    // The colon takes no position of its own but sets 0x02 in the points byte. Eight characters
    // fill the display, from the minus as 0x01 to the 6 as 0x5F, and 789 is cut off. The length
    // 0x0D is four header bytes, the points byte and eight segment bytes.
    counter.SetCString("-0:123456789");
    EXPECT_EQ(io.TakeFrames(), (Frames{{0x02, 0x0D, 3, 7, 0x02, 0x01, 0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F}}));
    counter.SetCString("12");
    EXPECT_EQ(io.TakeFrames(), (Frames{{0x02, 0x0D, 3, 7, 0x00, 0x30, 0x6D, 0, 0, 0, 0, 0, 0}})) << "blanks are dark";
    counter.SetCString("12");
    EXPECT_EQ(io.TakeFrames(), Frames{});
}

TEST(SurfaceComponent, RingEncoderPatternsAreSharedAndBounded) {
    FrameCapture io;
    TQV4_RedGreenLedRingRotary ring(&io, kID);
    TQV4_RedGreenLedRingRotary other(&io, TSRX_ComponentID(3, 8));

    const std::int16_t entries[] = {15, 15, 15, 8};
    for (std::int16_t mode = 0; mode < 4; ++mode) {
        const auto* pattern = ring.GetRingDisplayMode(mode);
        ASSERT_NE(pattern, nullptr) << mode;
        EXPECT_EQ(pattern->GetNumEntries(), entries[mode]) << mode;
        EXPECT_EQ(pattern, other.GetRingDisplayMode(mode)) << "one pattern for all encoders";
    }
    // The lights run from bit 15 down to bit 1. Mode 0 has all fifteen lit at entry 14, and mode 1
    // starts its single dot at bit 15. Mode 2 shows just the centre, bit 8, at entry 7 and bits 8
    // to 1 at entry 14. Mode 3 goes from the full ring at entry 0 to the centre at entry 7, its
    // last.
    EXPECT_EQ(ring.GetRingDisplayMode(0)->GetMask(14), 0xFFFEu);
    EXPECT_EQ(ring.GetRingDisplayMode(1)->GetMask(0), 0x8000u);
    EXPECT_EQ(ring.GetRingDisplayMode(2)->GetMask(7), 0x0100u);
    EXPECT_EQ(ring.GetRingDisplayMode(2)->GetMask(14), 0x01FEu);
    EXPECT_EQ(ring.GetRingDisplayMode(3)->GetMask(0), 0xFFFEu);
    EXPECT_EQ(ring.GetRingDisplayMode(3)->GetMask(7), 0x0100u);
    EXPECT_EQ(ring.GetRingDisplayMode(4), nullptr);
    EXPECT_EQ(ring.GetRingDisplayMode(-1), nullptr);

    for (std::int32_t property = 0; property < 3; ++property)
        EXPECT_TRUE(ring.IsPropertySupported(property)) << property;
    EXPECT_FALSE(ring.IsPropertySupported(3));
}

TEST(SurfaceComponent, RingEncoderSendsItsRingInBothColours) {
    FrameCapture io;
    TQV4_RedGreenLedRingRotary ring(&io, kID);
    ring.SetProperty(0, 1); // the single dot
    ring.SetProperty(1, 0x0003);
    ring.SetProperty(2, 0x0002);
    // The top value puts the dot on the last light, bit 1 or 0x0002. Both property values set
    // above contain that bit, so both 16-bit words of the frame come out as 00 02.
    ring.SetValue(TSRX_Utils::kMaxExtValue);
    io.Take();
    ring.SetOnline(true);
    const std::vector<FrameCapture::Sent> sent = io.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].frame, (Bytes{0x04, 0x08, 3, 7, 0x00, 0x02, 0x00, 0x02}));
    EXPECT_EQ(sent[0].flags, 0u);
    EXPECT_FALSE(sent[0].batched);
}

TEST(SurfaceComponent, RotarySpeedFactors) {
    EXPECT_DOUBLE_EQ(GetRotaryVelocitySpeedFactor(0), 1.75);
    EXPECT_DOUBLE_EQ(GetRotaryVelocitySpeedFactor(1), 2.5);
    EXPECT_DOUBLE_EQ(GetRotaryVelocitySpeedFactor(2), 4.5);
    EXPECT_DOUBLE_EQ(GetRotaryVelocitySpeedFactor(7), 2.5);
    EXPECT_DOUBLE_EQ(GetRotaryVelocitySpeedFactor(-1), 2.5);
}

namespace {

template <class T>
bool Is(const TSRX_Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
}

} // namespace

TEST(SurfaceComponentFactory, MakesOneClassForEachTypeCode) {
    TSRX_Controller controller(0, 0, 0, 0);
    controller.CreateIOMgr(0, 4096);

    using Check = bool (*)(const TSRX_Component*);
    // The index is the type code, so the order must match the factory's: entry 3, the counter, is
    // what code 3 has to make.
    const Check classes[] = {
        Is<TQV4_Switch>,
        Is<TQV4_Led>,
        Is<TQV4_RedGreenLed>,
        Is<TQV4_CounterDisplay>,
        Is<TQV4_Fader>,
        Is<TQV4_Rotary>,
        Is<TQV4_RedGreenLedRingRotary>,
        Is<TQV4_RedGreenScribble>,
        Is<TQV4_TrackMeterBridge>,
        Is<TQV4_MasterMeterBridge>,
        Is<TQV4_Joystick>,
        Is<TQV4_EQMeterBridge>,
        Is<TQV4_DYNMeterBridge>,
        Is<TQV4_JogWheel>,
        Is<TQV4_ChannelStripLedRingMeter>,
    };
    for (std::int16_t type = 0; type < 15; ++type) {
        const std::unique_ptr<TSRX_Component> component(CreateSurfaceComponent(controller, kID, type));
        ASSERT_NE(component, nullptr) << type;
        EXPECT_TRUE(classes[type](component.get())) << type;
        EXPECT_EQ(component->GetID(), kID) << type;
    }
    const std::int16_t unknown[] = {15, -1, 100, INT16_MIN};
    for (std::int16_t type : unknown)
        EXPECT_EQ(CreateSurfaceComponent(controller, kID, type), nullptr) << type;

    const std::unique_ptr<TSRX_Component> counter(CreateSurfaceComponent(controller, kID, 3));
    EXPECT_EQ(dynamic_cast<TQV4_CounterDisplay&>(*counter).GetNumPositions(), 8);
    const std::unique_ptr<TSRX_Component> cell(CreateSurfaceComponent(controller, kID, 7));
    EXPECT_EQ(dynamic_cast<TQV4_RedGreenScribble&>(*cell).GetWidth(), 6);
    // Codes 10 and 13 are left out because they make the joystick and the jog wheel; the five
    // listed share the meter bridge base and are told apart here by their number of meters.
    const struct {
        std::int16_t type;
        std::int16_t meters;
    } bridges[] = {{8, 32}, {9, 8}, {11, 2}, {12, 4}, {14, 1}};
    for (const auto& b : bridges) {
        const std::unique_ptr<TSRX_Component> bridge(CreateSurfaceComponent(controller, kID, b.type));
        EXPECT_EQ(dynamic_cast<TSRX_MeterBridge&>(*bridge).GetNumMeters(), b.meters) << b.type;
    }
}
