/*
 * Checks the output mode, in which the joystick pans the output that its panner targets. The touch
 * tests hold the joystick while the link or the target changes, and look at the outputs' touched
 * values to see that no control stays touched. The window tests read the command tokens that the
 * window key sends, and the rest follow changes from the host to the null lights, the name display
 * and the joystick.
 */
#include "PanDesk.h"

namespace panner {
namespace {

class PannerOutModeTest : public PanDesk {
protected:
    // Reads the first side. A send index matters only when main is false.
    std::int32_t Touched(std::uint32_t track, EPanControlType type, bool main = true, std::int16_t send = 0) {
        return Track(track).GetOutput(main, send)->GetPanValue(type, true, EPanValue::Touched);
    }
};

TEST_F(PannerOutModeTest, ATouchTouchesThePannersControlsUntilItsRelease) {
    Focus(kChoir);
    TouchJoystick(1, true);
    for (const EPanControlType type : {kPanPosition, kPanFrontRear, kPanFrontDivergence})
        EXPECT_NE(Touched(kChoir, type), 0) << type;
    // Rotation is not among the controls that the joystick moves here, so a touch must leave it
    // alone.
    EXPECT_EQ(Touched(kChoir, kPanRotation), 0);
    TouchJoystick(1, false);
    for (const EPanControlType type : {kPanPosition, kPanFrontRear, kPanFrontDivergence})
        EXPECT_EQ(Touched(kChoir, type), 0) << type;
}

TEST_F(PannerOutModeTest, ATouchForwardedToTheLinkedPannerIsReleasedThereToo) {
    Focus(kChoir);
    desk.Tap(S(2, "send"));
    desk.Tap("pan.link");
    TouchJoystick(1, true);
    EXPECT_NE(Touched(kChoir, kPanPosition, false, 0), 0);
    // Even when the link is dropped while the hand is on the joystick.
    desk.Tap("pan.link");
    // The first panner's joystick alone is released, and the touch has to end on both outputs,
    // although the link no longer says where it went.
    TouchJoystick(1, false);
    EXPECT_EQ(Touched(kChoir, kPanPosition), 0);
    EXPECT_EQ(Touched(kChoir, kPanPosition, false, 0), 0);
}

TEST_F(PannerOutModeTest, ATouchEndsBeforeThePannerPansAnotherOutput) {
    Focus(kKick);
    TouchJoystick(1, true);
    ASSERT_NE(Touched(kKick, kPanPosition), 0);
    // Retargets the panner under a held touch. The main output gets its release at once, and the
    // send does not inherit the touch.
    desk.Tap(S(1, "send"));
    EXPECT_EQ(Touched(kKick, kPanPosition), 0);
    EXPECT_EQ(Touched(kKick, kPanPosition, false, 0), 0);
    TouchJoystick(1, false);
    EXPECT_EQ(Touched(kKick, kPanPosition, false, 0), 0);
}

TEST_F(PannerOutModeTest, TheWindowKeyOpensAndClosesThePanWindow) {
    Focus(kKick);
    const auto opening = Traced("command", [&] { desk.Tap(P(1, "window")); });
    ASSERT_EQ(opening.size(), 1u);
    // Only the start is compared: the command, strip -3 and the fields after it. The later fields
    // are left open here.
    EXPECT_TRUE(opening[0].starts_with("command OPTW 1 -3 1 0")) << opening[0];
    EXPECT_TRUE(Track(kKick).GetOutput(true, 0)->IsWindowOpen(nullptr, nullptr, nullptr));
    EXPECT_TRUE(desk.IsLit(P(1, "window")));
    desk.Tap(P(1, "window"));
    EXPECT_FALSE(Track(kKick).GetOutput(true, 0)->IsWindowOpen(nullptr, nullptr, nullptr));
    EXPECT_FALSE(desk.IsLit(P(1, "window")));

    // With modifier 3 held it closes the pan windows.
    Host().SetState("modifier3", 1);
    const auto closing = Traced("command", [&] { desk.Tap(P(1, "window")); });
    EXPECT_EQ(closing, (std::vector<std::string>{"command CLSW 1 0 0 0 0 0 0 0"}));
}

TEST_F(PannerOutModeTest, APanWindowOpenedWithItsPlaceOpensThereAgain) {
    Focus(kKick);
    // Opens the window by token with a place of 70, 90. The first tap below closes it, and the
    // second must send the same two numbers again.
    Center().SendCommandToken(FourCC("OPTW"), Center().GetCommandSourceID(), kFirst, 1, 1, 70, 90);
    EXPECT_TRUE(desk.IsLit(P(1, "window")));
    desk.Tap(P(1, "window"));
    EXPECT_FALSE(desk.IsLit(P(1, "window")));
    EXPECT_EQ(Traced("command", [&] { desk.Tap(P(1, "window")); }),
              (std::vector<std::string>{"command OPTW 1 -3 1 0 70 90 0 0"}));
}

TEST_F(PannerOutModeTest, TheNullLightsAndTheValueDisplayFollowVandra) {
    Focus(kChoir);
    Host().SetPanValue(Track(kChoir), true, 0, kPanFrontRear, true, EPanValue::Null, 1, kExtentThisTrack);
    // The front-rear null lights the xnull pair, and the front divergence null below lights the
    // plain null pair; 1 lights the upper light and -1 the lower.
    EXPECT_TRUE(desk.IsLit(P(1, "xnullup")));
    EXPECT_FALSE(desk.IsLit(P(1, "xnulldown")));
    Host().SetPanValue(Track(kChoir), true, 0, kPanFrontDivergence, true, EPanValue::Null, -1, kExtentThisTrack);
    EXPECT_TRUE(desk.IsLit(P(1, "nulldown")));
    // A touched control shows its value in place of the name.
    Host().SetPanValue(Track(kChoir), true, 0, kPanPosition, true, EPanValue::Touched, 1, kExtentThisTrack);
    EXPECT_NE(desk.Value(P(1, "name")), "\"Choi M\"");
    Host().SetPanValue(Track(kChoir), true, 0, kPanPosition, true, EPanValue::Touched, 0, kExtentThisTrack);
    // The value stays on the display for a while after the release, so the name is checked after a
    // wait.
    desk.Wait(150);
    EXPECT_EQ(desk.Value(P(1, "name")), "\"Choi M\"");
}

TEST_F(PannerOutModeTest, ActivationTellsThePanStripThenTheWindowKeys) {
    Focus(kKick);
    std::vector<std::string> log;
    Center().GetTokenListenerMgr()->RegisterSRXListener(new TokenLog(log, kFirst));
    // Comparing sizes shows that the strip was told, without fixing how many tokens it gets.
    const auto before = log.size();
    desk.Tap(S(1, "channel"));
    EXPECT_GT(log.size(), before);
    EXPECT_EQ(desk.Value(P(1, "name")), "\"      \"");
    EXPECT_FALSE(desk.IsLit(P(1, "xnullup")));
    EXPECT_EQ(Joystick(1).GetX(), 0);
}

} // namespace
} // namespace panner
