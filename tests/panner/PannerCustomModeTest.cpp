/*
 * Checks custom mode, in which each joystick axis drives a control of the user's choice. An assign
 * key opens the assign mode, a broadcast token names the control, and the axis strip (-4 for X, -5
 * for Y) is pointed at it; joystick moves then go out through that strip and changes from the host
 * come back the same way. Assignments are stored by the track's unique id, so they follow the
 * focus and survive reopening the session. The later tests hold a touch while targets, modes or
 * links change, and check that the release still arrives.
 */
#include "PanDesk.h"

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/tarnext/TarnExt.h"

namespace panner {
namespace {

class PannerCustomModeTest : public PanDesk {
protected:
    // The base SetUp has to run first, since the focus and the tap need its desk. Each test then
    // starts with the first panner in custom mode on Kick, where another tap on Custom would leave
    // the mode.
    void SetUp() override {
        PanDesk::SetUp();
        Focus(kKick);
        desk.Tap(S(1, "custom"));
        ASSERT_EQ(ModeOf(1), TQV4_Panner::kCustomMode);
    }
    void Broadcast(const SZunSDSToken& token) { Center().SendAllControllersToken(token); }
    // The control touched elsewhere while the assign mode is on.
    // The mode shows it once the axis strip has settled, a few ticks later.
    void Capture(const JoystickAxisAssignment& assignment) {
        Broadcast(SSetGlobalJoystickCustomAssignModeControlToken(assignment));
        desk.Wait(kSettle);
    }
    // One tick more than the five that the delayed resync takes in the clock-wrap test below.
    static constexpr std::uint32_t kSettle = 6;
    // The fourth field is the parameter: 1 is the volume, 2 a pan control, 3 the LFE level and 4 a
    // plug-in control, as these tests use it. An axis without an assignment has parameter 0.
    static JoystickAxisAssignment MainVolume() { return {JoystickAxisAssignment::kMainOutput, 0, 0, 1, 0, 0}; }
    JoystickAxisAssignment EqControl(std::uint32_t control) {
        // The plug-in id is read from the insert itself, so the assignment names the plug-in that
        // is really there.
        return {JoystickAxisAssignment::kPlugInControl, 0, 0, 4, control, Track(kKick).GetInsert(0)->GetPlugInID()};
    }
    std::int32_t Level(std::uint32_t track) { return Track(track).GetOutput(true, 0)->GetLevel(); }
    std::int32_t EqValue(std::uint32_t control) {
        return Track(kKick).GetInsert(0)->GetControlValue(0, static_cast<std::int32_t>(control),
                                                          EPlugInControlValue::Value);
    }
    bool IsFlashing(const std::string& element) {
        // Three samples, kFlashTicks apart; a steady light gives the same answer each time. The
        // call lets the desk run for twice kFlashTicks, so delayed work may be done in the
        // meantime.
        const bool first = desk.IsLit(element);
        desk.Wait(kFlashTicks);
        const bool second = desk.IsLit(element);
        desk.Wait(kFlashTicks);
        return first != second || second != desk.IsLit(element);
    }
};

TEST_F(PannerCustomModeTest, AFaderCapturedForXMovesWithTheJoystickAndBack) {
    EXPECT_EQ(desk.Value(P(1, "name")), "\"No Cnt\"");
    desk.Tap(P(1, "assignx"));
    EXPECT_TRUE(IsFlashing(P(1, "assignx")));
    Capture(MainVolume());

    // One capture does it all: it stores the parameter, ends the assign mode, targets the X strip
    // and turns the flashing key light steady.
    EXPECT_EQ(CustomMode(1).GetAssignment(0).parameter, 1u);
    EXPECT_FALSE(dynamic_cast<TQV4_Controller&>(Center()).GetGlobalJoystickCustomAssignMode());
    EXPECT_EQ(Center().GetStripTarget(-4).GetTargetType(), FloatingStripTarget::kMainOutput);
    EXPECT_EQ(desk.Value(P(1, "name")), "\"Main  \"");
    EXPECT_TRUE(desk.IsLit(P(1, "assignx")));
    EXPECT_FALSE(IsFlashing(P(1, "assignx")));
    EXPECT_EQ(Host().GetChangeCount() > 0, true);

    MoveJoystick(1, 40, 128);
    const std::int32_t level = Level(kKick);
    EXPECT_LT(level, 0);
    EXPECT_EQ(Joystick(1).GetX(), level);
    // The way back: a level set in the host must move the joystick to exactly that value.
    Host().SetOutputValue(Track(kKick), true, 0, EOutputValue::Level, 12345, kExtentThisTrack);
    EXPECT_EQ(Joystick(1).GetX(), 12345);
}

TEST_F(PannerCustomModeTest, APlugInControlCapturedForYMovesWithTheJoystick) {
    desk.Tap(P(1, "assigny"));
    Capture(EqControl(2));
    EXPECT_EQ(Center().GetStripTarget(-5).GetTargetType(), FloatingStripTarget::kInsert);
    // Control 2 is checked both as the strip's page index and as its control number, since the
    // page has to bring the captured control to position 0 of the strip.
    EXPECT_EQ(Center().GetPlugInControlPageIndex(-5, 0), 2);
    EXPECT_EQ(Center().GetStripPlugInControlNum(-5, 0), 2);

    MoveJoystick(1, 128, 220);
    const std::int32_t value = EqValue(2);
    EXPECT_GT(value, 0);
    EXPECT_EQ(Joystick(1).GetY(), value);
    EXPECT_NE(desk.Value(P(1, "value")), "\"No Cnt\"");
}

TEST_F(PannerCustomModeTest, TheLFEAndAPanControlOfASurroundTrackOnTheTwoAxes) {
    Focus(kChoir);
    desk.Tap(P(1, "assignx"));
    Capture({JoystickAxisAssignment::kMainOutput, 0, 0, 3, 0, 0});
    desk.Tap(P(1, "assigny"));
    // Both captures target the main output, so just the parameter tells the axes apart: the LFE
    // level on X, the front-rear pan on Y.
    Capture({JoystickAxisAssignment::kMainOutput, 0, 0, 2, kPanFrontRear, 0});
    EXPECT_NE(desk.Value(P(1, "value")), "\"No Cnt\"");

    MoveJoystick(1, 30, 220);
    const TOutputSectionDataIf& main = *Track(kChoir).GetOutput(true, 0);
    EXPECT_LT(main.GetLFEValue(), 0);
    EXPECT_GT(PanOf(kChoir, kPanFrontRear), 0);
    // The X move of 30 must reach the LFE level alone. A position other than 0 would mean that the
    // ordinary panning still runs underneath.
    EXPECT_EQ(PanOf(kChoir, kPanPosition), 0);

    // Vandra's changes come back to the joystick, each on its own axis.
    Host().SetOutputValue(Track(kChoir), true, 0, EOutputValue::LFELevel, 4242, kExtentThisTrack);
    SetPan(kChoir, kPanFrontRear, -77);
    EXPECT_EQ(Joystick(1).GetX(), 4242);
    EXPECT_EQ(Joystick(1).GetY(), -77);
    Host().SetPanValue(Track(kChoir), true, 0, kPanFrontRear, true, EPanValue::Null, 1, kExtentThisTrack);
    EXPECT_TRUE(desk.IsLit(P(1, "nullup")));
}

TEST_F(PannerCustomModeTest, ASwitchCapturedForAnAxisLeavesTheJoystickCentred) {
    constexpr std::uint32_t kSwitch = 4; // the EQ's fourth control has two steps
    desk.Tap(P(1, "assigny"));
    Capture(EqControl(kSwitch));
    ASSERT_EQ(Center().GetStripPlugInControlNum(-5, 0), static_cast<std::int32_t>(kSwitch));
    // The assignment itself is accepted, as the control number shows, but a control with two steps
    // has no travel to display. Even its top value leaves the axis at 0.
    Host().SetPlugInControlValue(Track(kKick), 0, 0, kSwitch, EPlugInControlValue::Value, 0x3FFFFFFF);
    EXPECT_EQ(Joystick(1).GetY(), 0);
}

TEST_F(PannerCustomModeTest, AssignTwiceClearsTheAxisAndEndsTheAssignMode) {
    desk.Tap(P(1, "assignx"));
    Capture(MainVolume());
    // After the capture this tap opens the assign mode again, with the old assignment still in
    // place. The next tap, with nothing captured between, clears it.
    desk.Tap(P(1, "assignx"));
    desk.Tap(P(1, "assignx"));
    desk.Wait(kSettle);
    EXPECT_EQ(CustomMode(1).GetAssignment(0).parameter, 0u);
    EXPECT_FALSE(dynamic_cast<TQV4_Controller&>(Center()).GetGlobalJoystickCustomAssignMode());
    EXPECT_EQ(desk.Value(P(1, "name")), "\"No Cnt\"");
    EXPECT_FALSE(desk.IsLit(P(1, "assignx")));
}

TEST_F(PannerCustomModeTest, CapturesForAnotherPannerOrAxisAreIgnored) {
    // The second panner's capture, and an axis that the joystick does not have.
    Broadcast(SSetGlobalJoystickCustomAssignModeToken(1, 0, 0));
    Capture(MainVolume());
    Broadcast(SSetGlobalJoystickCustomAssignModeToken(1, 1, 2));
    Capture(MainVolume());
    EXPECT_EQ(CustomMode(1).GetAssignment(0).parameter, 0u);
    EXPECT_EQ(CustomMode(1).GetAssignment(1).parameter, 0u);
    EXPECT_TRUE(CustomMode(1).GetStoredAssignments().empty());
}

TEST_F(PannerCustomModeTest, AnAssignmentOfAnUnknownKindIsCleared) {
    desk.Tap(P(1, "assignx"));
    // Kind 7 is unknown. The whole assignment is reset, kind included, and the axis strip is left
    // without a target.
    Capture({7, 0, 0, 1, 0, 0});
    EXPECT_EQ(CustomMode(1).GetAssignment(0).kind, 0u);
    EXPECT_EQ(CustomMode(1).GetAssignment(0).parameter, 0u);
    EXPECT_EQ(Center().GetStripTarget(-4).GetTargetType(), FloatingStripTarget::kNone);
}

TEST_F(PannerCustomModeTest, ANewAssignmentReplacesAStoredBlockOfAnotherSize) {
    LocalStateBlock old;
    old.SetSize(4);
    // Planted directly in the store under Kick's unique id. A capture that wrote into the old
    // block would be held to its 4 bytes, so the block has to be replaced.
    CustomMode(1).GetStoredAssignments()[Track(kKick).GetUniqueID()] = old;
    const std::uint32_t changes = Host().GetChangeCount();
    desk.Tap(P(1, "assignx"));
    Capture(MainVolume());
    EXPECT_NE(CustomMode(1).GetStoredAssignments().at(Track(kKick).GetUniqueID()).GetSize(), 4u);
    EXPECT_GT(Host().GetChangeCount(), changes);

    // The same control again stores nothing new.
    const std::uint32_t after = Host().GetChangeCount();
    desk.Tap(P(1, "assignx"));
    Capture(MainVolume());
    EXPECT_EQ(Host().GetChangeCount(), after);
}

TEST_F(PannerCustomModeTest, AssignmentsFollowTheTrackAndTheSession) {
    desk.Tap(P(1, "assignx"));
    Capture(MainVolume());
    Focus(kSnare);
    EXPECT_EQ(CustomMode(1).GetAssignment(0).parameter, 0u);
    EXPECT_EQ(Center().GetStripTarget(-4).GetTargetType(), FloatingStripTarget::kNone);
    Focus(kKick);
    EXPECT_EQ(CustomMode(1).GetAssignment(0).parameter, 1u);

    desk.ReopenSession();
    // The entry is back in the store before Kick is focused; the focus then loads it into the
    // axes.
    EXPECT_EQ(CustomMode(1).GetStoredAssignments().size(), 1u);
    Focus(kKick);
    // Tapped only when needed, because the key toggles: in custom mode the tap would leave it.
    if (ModeOf(1) != TQV4_Panner::kCustomMode) desk.Tap(S(1, "custom"));
    EXPECT_EQ(CustomMode(1).GetAssignment(0).parameter, 1u);
    EXPECT_EQ(desk.Value(P(1, "name")), "\"Main  \"");
}

TEST_F(PannerCustomModeTest, AReleaseReachesTheControlThatWasTouched) {
    desk.Tap(P(1, "assignx"));
    Capture(MainVolume());
    TouchJoystick(1, true);
    EXPECT_NE(Track(kKick).GetOutput(true, 0)->GetOutputValue(EOutputValue::LevelTouched), 0);
    // The hand is still on the joystick while X is moved from the main volume to a send.
    desk.Tap(P(1, "assignx"));
    Capture({JoystickAxisAssignment::kSend, 1, 0, 1, 0, 0});
    // The axis strip was retargeted: the volume heard its release first.
    EXPECT_EQ(Track(kKick).GetOutput(true, 0)->GetOutputValue(EOutputValue::LevelTouched), 0);
    TouchJoystick(1, false);
    // The late release must not leave the new target touched either.
    EXPECT_EQ(Track(kKick).GetOutput(false, 1)->GetOutputValue(EOutputValue::LevelTouched), 0);
}

TEST_F(PannerCustomModeTest, LeavingTheModeReleasesTheTouchAndEndsTheAssignMode) {
    desk.Tap(P(1, "assignx"));
    Capture(MainVolume());
    TouchJoystick(1, true);
    // Leaves two things open at once, a held touch on X and a pending assignment for Y; leaving
    // the mode has to end both.
    desk.Tap(P(1, "assigny"));
    EXPECT_TRUE(dynamic_cast<TQV4_Controller&>(Center()).GetGlobalJoystickCustomAssignMode());
    desk.Tap(S(1, "custom"));
    EXPECT_EQ(Track(kKick).GetOutput(true, 0)->GetOutputValue(EOutputValue::LevelTouched), 0);
    EXPECT_FALSE(dynamic_cast<TQV4_Controller&>(Center()).GetGlobalJoystickCustomAssignMode());
}

TEST_F(PannerCustomModeTest, TheDelayedResyncCountsTicksAcrossTheClocksWrap) {
    desk.Tap(P(1, "assignx"));
    Capture(MainVolume());
    // Five ticks from 0xFFFFFFFE end at 3, because the 32-bit count wraps to 0. A plain comparison
    // with 3 would already be true at 0xFFFFFFFF and resync too early; the unsigned difference, 2
    // - 0xFFFFFFFE = 4, stays right.
    TarnSetTickCount(0xFFFFFFFEu);
    Center().ChangeStripPlugInControlTarget(-4, StripPlugInControlTarget());
    auto& joystick = const_cast<TSRX_Joystick&>(Joystick(1));
    // A position that no control asked for, so the moment of the resync can be seen: 77 still
    // stands after four ticks and is replaced by the level on the fifth.
    joystick.SetPosition(77, 77);
    desk.Wait(4); // ticks 0xFFFFFFFF to 2
    EXPECT_EQ(Joystick(1).GetX(), 77);
    desk.Wait(1);
    EXPECT_EQ(Joystick(1).GetX(), Level(kKick));
}

TEST_F(PannerCustomModeTest, ATouchSentToTheLinkedPannerIsReleasedThereToo) {
    desk.Tap(P(1, "assignx"));
    Capture(MainVolume());
    // The second panner on Kick's first send, its X on that send's volume.
    desk.Tap(S(2, "custom"));
    // Opens the assign mode for the second panner's X without its key.
    Broadcast(SSetGlobalJoystickCustomAssignModeToken(1, 0, 0));
    Capture({JoystickAxisAssignment::kSend, 0, 0, 1, 0, 0});
    ASSERT_EQ(CustomMode(2).GetAssignment(0).parameter, 1u);
    desk.Tap("pan.link");
    TouchJoystick(1, true);
    const TOutputSectionDataIf& send = *Track(kKick).GetOutput(false, 0);
    EXPECT_NE(send.GetOutputValue(EOutputValue::LevelTouched), 0);
    // The link is gone before the hand lifts, so the release cannot go by the current link; it has
    // to reach the panner that received the touch.
    desk.Tap("pan.link");
    TouchJoystick(1, false);
    EXPECT_EQ(send.GetOutputValue(EOutputValue::LevelTouched), 0);
}

} // namespace
} // namespace panner
