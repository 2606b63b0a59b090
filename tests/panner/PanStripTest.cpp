/*
 * Taps the Channel, Send, Custom, Lock and panner mode keys and checks how each moves a panner
 * between output mode, custom mode and no target. The results are read in several places that must
 * agree: the panner's mode, the strip target held by the center section, the key lights and the
 * name display. On a stereo track the two panners act as a pair, so a key on one side is checked
 * for its effect on both. Some tests log the tokens sent to listeners, because their order matters
 * as well.
 */
#include "PanDesk.h"

namespace panner {
namespace {

class PanStripTest : public PanDesk {};

TEST_F(PanStripTest, ChannelTogglesBetweenTheMainOutputAndNoTarget) {
    Focus(kKick);
    // Focusing a track has already put the panner on its main output, so the first tap switches it
    // off and the second brings it back.
    desk.Tap(S(1, "channel"));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kNoTarget);
    EXPECT_FALSE(desk.IsLit(S(1, "channel")));
    EXPECT_EQ(Center().GetStripTarget(kFirst).GetTargetType(), FloatingStripTarget::kNone);
    // Without a target the display holds six spaces; the old name must not stay behind.
    EXPECT_EQ(desk.Value(P(1, "name")), "\"      \"");
    desk.Tap(S(1, "channel"));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kOutputMode);
    EXPECT_TRUE(desk.IsLit(S(1, "channel")));
    EXPECT_EQ(Center().GetStripTarget(kFirst).GetTargetType(), FloatingStripTarget::kMainOutput);
}

TEST_F(PanStripTest, SendStepsThroughTheSendsAndPastTheLastToNoTarget) {
    Focus(kKick); // sends A and B
    // With two sends the taps give index 0, then index 1, then no target.
    desk.Tap(S(1, "send"));
    EXPECT_TRUE(desk.IsLit(S(1, "send")));
    EXPECT_FALSE(desk.IsLit(S(1, "channel")));
    EXPECT_EQ(Center().GetStripTarget(kFirst).GetSendIndex(), 0);
    EXPECT_EQ(desk.Value(P(1, "name")), "\"Kick A\"");
    desk.Tap(S(1, "send"));
    EXPECT_EQ(Center().GetStripTarget(kFirst).GetSendIndex(), 1);
    desk.Tap(S(1, "send"));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kNoTarget);
    // Stepping past the last send also resets the remembered index from 1 to 0, so Send would
    // start again at A.
    EXPECT_EQ(OutMode(1).GetSendIndex(), 0);
    // The main output keeps the send it remembers.
    desk.Tap(S(1, "channel"));
    EXPECT_TRUE(OutMode(1).IsMain());
    EXPECT_EQ(OutMode(1).GetSendIndex(), 0);
}

TEST_F(PanStripTest, SendFromTheMainOutputGoesBackToTheSendItRemembers) {
    Focus(kKick); // sends A and B
    desk.Tap(S(1, "send"));
    desk.Tap(S(1, "send"));
    desk.Tap(S(1, "channel"));
    ASSERT_TRUE(OutMode(1).IsMain());
    // Send steps on only when the panner is already on a send. Coming from the main output it
    // returns to index 1, where a step would have left the sends altogether.
    desk.Tap(S(1, "send"));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kOutputMode);
    EXPECT_EQ(Center().GetStripTarget(kFirst).GetSendIndex(), 1);
    EXPECT_EQ(desk.Value(P(1, "name")), "\"Kick B\"");
}

TEST_F(PanStripTest, APannerTellsItsStripBeforeTheWindowKeys) {
    std::vector<std::string> log;
    Center().GetTokenListenerMgr()->RegisterSRXListener(new TokenLog(log, kFirst));
    Center().GetTokenListenerMgr()->RegisterSRXListener(
        new TokenLog(log, Center().GetSDSControllerName(), FourCC("QNWS"), "window keys"));
    Focus(kKick);
    // Focusing sends tokens too; they are dropped so that the log holds just what the key causes.
    log.clear();
    desk.Tap(S(1, "channel"));
    EXPECT_EQ(log, (std::vector<std::string>{"-3", "window keys"})) << "in the order the panner sent them";
}

TEST_F(PanStripTest, CustomTwiceEndsWithNoTarget) {
    Focus(kKick);
    desk.Tap(S(1, "custom"));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kCustomMode);
    EXPECT_TRUE(desk.IsLit(S(1, "custom")));
    // The second tap does not restore the output target that was there before custom mode.
    desk.Tap(S(1, "custom"));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kNoTarget);
    EXPECT_FALSE(desk.IsLit(S(1, "custom")));
}

TEST_F(PanStripTest, CustomOnOneSideOfAStereoTrackShowsTheOtherPannersNewModeProperly) {
    Focus(kKeys);
    ASSERT_EQ(ModeOf(2), TQV4_Panner::kOutputMode);
    desk.Tap(S(1, "custom"));
    // The second panner lost its pair: its output mode is left, its no-target mode shown.
    EXPECT_EQ(ModeOf(2), TQV4_Panner::kNoTarget);
    // The mode number alone would not show a half-finished switch, so the interpreters are asked
    // as well: the old one has to be inactive and the new one active.
    EXPECT_FALSE(OutMode(2).IsActive());
    EXPECT_TRUE(Panner(2).GetInterpreter(TQV4_Panner::kNoTarget)->IsActive());
    EXPECT_FALSE(desk.IsLit(S(2, "channel")));
    EXPECT_EQ(Center().GetStripTarget(kSecond).GetTargetType(), FloatingStripTarget::kNone);
}

TEST_F(PanStripTest, OnAStereoTrackBothPannersChooseTogetherEachOnItsSide) {
    Focus(kKeys);
    // The key of the second panner moves both panners, first to no target and then back, and each
    // returns to its own side of the track.
    desk.Tap(S(2, "channel"));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kNoTarget);
    EXPECT_EQ(ModeOf(2), TQV4_Panner::kNoTarget);
    desk.Tap(S(2, "channel"));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kOutputMode);
    EXPECT_TRUE(Center().GetStripTarget(kFirst).IsFirstSide());
    EXPECT_FALSE(Center().GetStripTarget(kSecond).IsFirstSide());
    // With one panner locked and the other not, neither Channel nor Send chooses anything.
    desk.Tap(S(1, "channel"));
    // Set directly on the panner, because the lock key locks both panners of a pair and the test
    // needs just one of them locked.
    Panner(2).SetLock(true, true);
    desk.Tap(S(1, "channel"));
    desk.Tap(S(1, "send"));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kNoTarget);
    EXPECT_EQ(ModeOf(2), TQV4_Panner::kNoTarget);
}

TEST_F(PanStripTest, TheOtherPannerOfAStereoPairTargetsTheOutputItIsGiven) {
    // Added before the focus, so that index 0 is a send that exists when the first panner is moved
    // to it.
    Track(kKeys).AddSend(0);
    Focus(kKeys);
    ASSERT_EQ(Center().GetStripTarget(kSecond).GetTargetType(), FloatingStripTarget::kMainOutput);
    // Vandra puts the first panner on the send; the pair rule gives the second panner the send as well.
    Center().ChangeStripTarget(kFirst, FloatingStripTarget::kSend, kKeys, 0, 0, kWindowLeave, true);
    // The target change above concerns the first strip alone; this call carries it over to the
    // second panner, which takes the same send on the other side.
    Panner(1).ResolvePannerPair();
    EXPECT_FALSE(OutMode(2).IsMain());
    const FloatingStripTarget& second = Center().GetStripTarget(kSecond);
    EXPECT_EQ(second.GetTargetType(), FloatingStripTarget::kSend);
    EXPECT_EQ(second.GetSendIndex(), 0);
    EXPECT_FALSE(second.IsFirstSide());
    EXPECT_EQ(desk.Value(P(2, "name")), "\"Keys A\"");
}

TEST_F(PanStripTest, PannerModeReachesTheOutputsEditorOnlyWithAnOutputTarget) {
    Focus(kKick);
    desk.Tap(S(1, "pannermode"));
    EXPECT_EQ(Track(kKick).GetOutput(true, 0)->GetOutputValue(EOutputValue::PannerEditor), 1);
    EXPECT_TRUE(desk.IsLit(S(1, "pannermode")));
    EXPECT_EQ(desk.Value(P(1, "value")), "\"Editor\"");
    desk.Tap(S(1, "channel"));
    // The key is dead without an output target: its light stays off, and the value set to 1
    // earlier is not toggled back to 0.
    desk.Tap(S(1, "pannermode"));
    EXPECT_FALSE(desk.IsLit(S(1, "pannermode")));
    EXPECT_EQ(Track(kKick).GetOutput(true, 0)->GetOutputValue(EOutputValue::PannerEditor), 1);
}

TEST_F(PanStripTest, ALockedPannerKeepsItsTrack) {
    Focus(kKick);
    desk.Tap(S(1, "lock"));
    EXPECT_TRUE(desk.IsLit(S(1, "lock")));
    Focus(kSnare);
    // Only the locked panner stays on Kick; the second panner goes on following the focus.
    EXPECT_EQ(Center().GetTrackDataIf(kFirst)->GetTrackID(), kKick);
    EXPECT_EQ(Center().GetTrackDataIf(kSecond)->GetTrackID(), kSnare);
    desk.Tap(S(1, "lock"));
    // Once unlocked, the panner follows again, and its two axis strips, -4 and -5, move along with
    // strip -3.
    Focus(kBass);
    for (const std::int16_t strip : {std::int16_t{-3}, std::int16_t{-4}, std::int16_t{-5}})
        EXPECT_EQ(Center().GetTrackDataIf(strip)->GetTrackID(), kBass);
}

TEST_F(PanStripTest, ALockOnAStereoPairLocksBothAndEachTellsItsStrip) {
    Focus(kKeys);
    ASSERT_TRUE(Pan().IsStereoPair());
    std::vector<std::string> log;
    for (const std::int16_t strip : {kFirst, kSecond})
        Center().GetTokenListenerMgr()->RegisterSRXListener(new TokenLog(log, strip));
    desk.Tap(S(1, "lock"));
    EXPECT_TRUE(Panner(1).IsLocked());
    EXPECT_TRUE(Panner(2).IsLocked());
    // The other panner reports first and the one whose key was tapped last.
    EXPECT_EQ(log, (std::vector<std::string>{"-6", "-3"}));
    log.clear();
    // The panner is locked already, and this call with false as its second argument must send its
    // strip nothing.
    Panner(1).SetLock(true, false);
    EXPECT_TRUE(log.empty());
}

TEST_F(PanStripTest, WithoutATrackTheKeysAndTheJoystickChooseNothing) {
    Focus(kKeys);
    desk.Tap("pan.link");
    // Track id 0 leaves the strips without a track, so GetTrackDataIf returns null. The taps and
    // moves below must all get by without one.
    Center().ChangeStripTrack(kFocusStrip, 0u, true);
    ASSERT_EQ(Center().GetTrackDataIf(kFirst), nullptr);
    for (const char* key : {"channel", "send", "pannermode", "lock"})
        for (int n : {1, 2})
            desk.Tap(S(n, key));
    EXPECT_EQ(ModeOf(1), TQV4_Panner::kNoTarget);
    EXPECT_EQ(ModeOf(2), TQV4_Panner::kNoTarget);
    MoveJoystick(1, 10, 10);
    TouchJoystick(1, true);
    TouchJoystick(1, false);
    // The joystick was moved to 10, 10, yet with nothing to control it shows the centre again.
    EXPECT_EQ(Joystick(1).GetX(), 0);
    EXPECT_FALSE(desk.IsLit(S(1, "pannermode")));
}

} // namespace
} // namespace panner
