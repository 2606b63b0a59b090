// The fader-global panels' automation, clear and modifier keys, played on the desk: the modifiers that latch when
// tapped and act while held, the automation enables and modes that reach Vandra and light from its state, the
// write-to and suspend keys, and the keys that clear every solo and mute.
#include "CenterDesk.h"

#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/tarnext/TarnExt.h"

#include <gmock/gmock.h>

namespace {

using banks::CenterDesk;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// The token's numbers are 16 bits wide, low byte first. The first picks the modifier, 2 for Do To
// All, 3 for Do To Selected and 1 for Default, and the second is 1 for down and 0 for up.
const std::string kDoToAllDown = "broadcast SETV QNSD 02 00 01 00";
const std::string kDoToAllUp = "broadcast SETV QNSD 02 00 00 00";

class FaderGlobalAutomationTest : public CenterDesk {
protected:
    const AppStateRecord& State() { return Host().GetAppState(); }
    std::int32_t Value(std::uint32_t track, ETrackValue value) { return Track(track).GetTrackValue(value); }
    // The mute is a value of the track's output, not of the track, so it is read from the output
    // that SetMute writes: number 0, with the main flag true.
    std::int32_t Mute(std::uint32_t track) {
        return Track(track).GetOutput(true, 0)->GetOutputValue(EOutputValue::Mute);
    }
    void SetMute(std::uint32_t track, std::int32_t on) {
        Host().SetOutputValue(Track(track), true, 0, EOutputValue::Mute, on, kExtentThisTrack);
    }
};

TEST_F(FaderGlobalAutomationTest, AModifierLatchesWhenTappedAndActsWhileHeldLongerThanAHold) {
    struct Case {
        std::uint32_t startTick;
        std::uint32_t held;
        bool staysDown;
    };
    // Holds are wrapped differences of the clock: across its wrap a tap is still a tap and a hold a hold.
    const Case cases[] = {{1000, 10, true},        {1000, 60, true},         {1000, 61, false},
                          {1000, 100, false},      {0xFFFFFFE0u, 10, true},  {0xFFFFFFE0u, 100, false},
                          {0x7FFFFFE0u, 10, true}, {0x7FFFFFE0u, 100, false}};
    // Sixty ticks still make a tap and 61 make a hold. From 0xFFFFFFE0 a hold of 100 ends at 0x44,
    // an earlier number than its start, yet the 32-bit difference is still 100. From 0x7FFFFFE0 it
    // ends at 0x80000044, across the sign bit, with the same difference.
    for (const Case& c : cases) {
        TarnSetTickCount(c.startTick);
        EXPECT_THAT(Broadcasts([&] { desk.Press("global1.doall"); }), ElementsAre(kDoToAllDown));
        desk.Wait(c.held);
        // The press has already sent the modifier down, so a tap's release sends nothing and
        // leaves it latched, while a hold's release has to send it up.
        EXPECT_EQ(Broadcasts([&] { desk.Release("global1.doall"); }), c.staysDown ? Lines{} : Lines{kDoToAllUp})
            << c.startTick << " held " << c.held;
        EXPECT_EQ(desk.IsLit("global1.doall"), c.staysDown) << c.startTick << " held " << c.held;
        // A latched modifier outlives its case. It is tapped up here because the next case expects
        // its press to send the modifier down.
        if (c.staysDown) desk.Tap("global1.doall");
    }
}

TEST_F(FaderGlobalAutomationTest, DoToAllAndDoToSelectedNeverStayDownTogether) {
    desk.Tap("global1.doall");
    // The partner goes up before the new modifier goes down, so no unit sees both down between the
    // two broadcasts.
    EXPECT_THAT(Broadcasts([&] { desk.Tap("global1.doselected"); }),
                ElementsAre(kDoToAllUp, "broadcast SETV QNSD 03 00 01 00"));
    // The latch belongs to the mode and not to the panel: a key on the second panel releases what
    // the first one latched.
    EXPECT_THAT(Broadcasts([&] { desk.Tap("global2.doall"); }),
                ElementsAre("broadcast SETV QNSD 03 00 00 00", kDoToAllDown));
    EXPECT_THAT(Broadcasts([&] { desk.Tap("global2.doall"); }), ElementsAre(kDoToAllUp)) << "a latched key goes up";

    desk.Tap("global1.switchinfo");
    EXPECT_THAT(Broadcasts([&] { desk.Tap("global1.default"); }), ElementsAre("broadcast SETV QNSD 01 00 01 00"))
        << "Switch Info and Default have no partner";
    EXPECT_TRUE(desk.IsLit("global2.switchinfo"));
}

TEST_F(FaderGlobalAutomationTest, AReleaseWithoutItsPressDoesNothing) {
    // The empty prefix matches every trace line, so this rules out commands, keys and frames as
    // well as broadcasts.
    EXPECT_THAT(Traced("", [&] { desk.Release("global1.doall"); }), IsEmpty());
    desk.Press("global1.doall");
    // A wait of 100 ticks is past the 60 of a tap, so the matching release must send the modifier
    // up. That makes the silence of the other panel's release meaningful.
    desk.Wait(100);
    EXPECT_THAT(Broadcasts([&] { desk.Release("global2.doall"); }), IsEmpty()) << "each panel keeps its own press";
    EXPECT_THAT(Broadcasts([&] { desk.Release("global1.doall"); }), ElementsAre(kDoToAllUp));
    // The release before this one used up the press, so a second one finds nothing to end.
    EXPECT_THAT(Broadcasts([&] { desk.Release("global1.doall"); }), IsEmpty());
}

TEST_F(FaderGlobalAutomationTest, AHeldModifierIsSteadyOnItsPanelAndALatchedOneFlashes) {
    desk.Press("global1.default");
    EXPECT_TRUE(IsSteady("global1.default"));
    EXPECT_TRUE(IsFlashing("global2.default")) << "the other panel holds no press";
    // The two light checks have let four flash phases pass since the press. That is what makes
    // this release the end of a hold and not of a tap, so the modifier goes up instead of
    // latching.
    desk.Release("global1.default");
    EXPECT_FALSE(desk.IsLit("global1.default")) << "held, so down only while held";
    EXPECT_FALSE(desk.IsLit("global2.default"));
    desk.Tap("global1.default");
    EXPECT_TRUE(IsFlashing("global1.default"));
    EXPECT_TRUE(IsFlashing("global2.default"));
}

TEST_F(FaderGlobalAutomationTest, AutomationEnablesReachVandraAndLightOnBothPanels) {
    struct Case {
        const char* key;
        std::int32_t type;
    };
    const Case cases[] = {{"autovol", kAutoEnableVolume},        {"autopan", kAutoEnablePan},
                          {"automute", kAutoEnableMute},         {"autosendlevel", kAutoEnableSendLevel},
                          {"autosendmute", kAutoEnableSendMute}, {"autosendpan", kAutoEnableSendPan},
                          {"autoplugin", kAutoEnablePlugIn}};
    for (const Case& c : cases) {
        const std::string key(c.key);
        // The enables start off and are not switched back in the loop, so all seven are on when it
        // ends. The checks after it rely on that.
        desk.Tap("global1." + key);
        EXPECT_TRUE(State().IsAutoEnableOn(c.type)) << key;
        EXPECT_TRUE(desk.IsLit("global1." + key)) << key;
        EXPECT_TRUE(desk.IsLit("global2." + key)) << key;
    }
    // A second tap switches the enable off again, and it may come from the other panel, since both
    // act on Vandra's one state.
    desk.Tap("global2.autopan");
    EXPECT_FALSE(State().IsAutoEnableOn(kAutoEnablePan));
    EXPECT_FALSE(desk.IsLit("global1.autopan"));
    EXPECT_TRUE(desk.IsLit("global1.autovol")) << "every enable relights, each as it is";
}

TEST_F(FaderGlobalAutomationTest, AutomationModeKeysActOnTheFocusTrackOrOnTheSelectedTracks) {
    // Strip -1 is the focus strip, so this makes track 3 the focus track that the mode keys act
    // on.
    desk.GetUnit(0)->ChangeStripTrack(-1, 3, true);
    desk.Tap("global1.write");
    EXPECT_EQ(Value(3, ETrackValue::AutomationMode), kAutoWrite);
    EXPECT_TRUE(desk.IsLit("global2.write"));
    EXPECT_FALSE(desk.IsLit("global2.read"));
    // Trim is a value of its own beside the automation mode, so it can be switched on while the
    // track stays in write.
    desk.Tap("global1.trim");
    EXPECT_EQ(Value(3, ETrackValue::AutomationTrim), 1);
    EXPECT_TRUE(desk.IsLit("global1.trim"));

    // Select mode 0: the selected tracks.
    desk.Tap("global1.selectmode");
    // Track 3 is still in write and still has the focus, but the lights now go by the selected
    // tracks, and none is selected yet.
    EXPECT_FALSE(desk.IsLit("global1.write")) << "no selected track writes";
    SetTrack(5, ETrackValue::Selected, 1);
    SetTrack(6, ETrackValue::Selected, 1);
    desk.Tap("global2.latch");
    EXPECT_EQ(Value(5, ETrackValue::AutomationMode), kAutoLatch);
    EXPECT_EQ(Value(6, ETrackValue::AutomationMode), kAutoLatch);
    // The focus track is not among the selected ones, so it must keep its mode when they change
    // theirs.
    EXPECT_EQ(Value(3, ETrackValue::AutomationMode), kAutoWrite);
    EXPECT_TRUE(desk.IsLit("global1.latch"));
    desk.Tap("global1.trim");
    EXPECT_EQ(Value(6, ETrackValue::AutomationTrim), 1);
    EXPECT_TRUE(desk.IsLit("global1.trim"));
    // Trim toggles for the whole selection: the first tap set it to 1 and this one takes it back
    // to 0.
    desk.Tap("global1.trim");
    EXPECT_EQ(Value(5, ETrackValue::AutomationTrim), 0);
    EXPECT_FALSE(desk.IsLit("global1.trim"));
}

TEST_F(FaderGlobalAutomationTest, AutomationModeKeysFollowANewFocusTrack) {
    // Track 4 gets its mode before it gets the focus, so only the change of focus can account for
    // the lights that change below.
    SetTrack(4, ETrackValue::AutomationMode, kAutoRead);
    desk.GetUnit(0)->ChangeStripTrack(-1, 3, true);
    EXPECT_TRUE(desk.IsLit("global1.off"));
    desk.GetUnit(0)->ChangeStripTrack(-1, 4, true);
    EXPECT_TRUE(desk.IsLit("global1.read"));
    EXPECT_FALSE(desk.IsLit("global2.off"));
}

TEST_F(FaderGlobalAutomationTest, DoToAllTakesTheFocusTracksModeToEveryTrack) {
    desk.GetUnit(0)->ChangeStripTrack(-1, 3, true);
    // The tap latches the modifier, which is still down when the mode key comes. No track is
    // selected, so the modifier alone carries the mode beyond track 3.
    desk.Tap("global1.doall");
    desk.Tap("global1.touch");
    for (const std::uint32_t track : {1u, 3u, 50u, 96u})
        EXPECT_EQ(Value(track, ETrackValue::AutomationMode), kAutoTouch) << track;
}

TEST_F(FaderGlobalAutomationTest, WriteToKeysChooseOneTargetAndFlashIt) {
    desk.Tap("global1.writestart");
    EXPECT_EQ(State().GetAutoWriteTo(), AppStateRecord::kWriteToStart);
    EXPECT_TRUE(IsFlashing("global2.writestart"));
    // Only one target holds at a time: End replaces Start without Start being tapped off first.
    desk.Tap("global1.writeend");
    EXPECT_EQ(State().GetAutoWriteTo(), AppStateRecord::kWriteToEnd);
    EXPECT_FALSE(desk.IsLit("global2.writestart"));
    EXPECT_TRUE(IsFlashing("global2.writeend"));
    // Tapping the target that is already chosen clears it, so the taps here go from none to start,
    // to end and back to none.
    desk.Tap("global2.writeend");
    EXPECT_EQ(State().GetAutoWriteTo(), AppStateRecord::kWriteToNone);
    EXPECT_FALSE(desk.IsLit("global1.writeend"));

    // Unlike the two targets, this key sends its command once at the press and latches nothing, so
    // its light lasts just as long as the key is held.
    EXPECT_THAT(Traced("command", [&] { desk.Press("global1.writecurrent"); }),
                ElementsAre("command ATWC 0 0 0 0 0 0 0 0"));
    EXPECT_TRUE(desk.IsLit("global1.writecurrent"));
    EXPECT_THAT(Traced("command", [&] { desk.Release("global1.writecurrent"); }), IsEmpty());
    EXPECT_FALSE(desk.IsLit("global1.writecurrent"));
}

TEST_F(FaderGlobalAutomationTest, SuspendKeysSuspendInVandraAndFlashWhileSuspended) {
    desk.Tap("global1.autosuspend");
    EXPECT_TRUE(State().IsAutoSuspended());
    EXPECT_TRUE(IsFlashing("global2.autosuspend"));
    // Automation is still suspended here. The two suspensions are separate states and can be on
    // together.
    desk.Tap("global1.suspendgroups");
    EXPECT_TRUE(State().IsMixGroupsSuspended());
    EXPECT_TRUE(IsFlashing("global1.suspendgroups"));
    desk.Tap("global2.autosuspend");
    desk.Tap("global2.suspendgroups");
    EXPECT_FALSE(State().IsAutoSuspended());
    EXPECT_FALSE(State().IsMixGroupsSuspended());
    EXPECT_FALSE(desk.IsLit("global1.autosuspend"));
    EXPECT_FALSE(desk.IsLit("global1.suspendgroups"));
}

TEST_F(FaderGlobalAutomationTest, SoloClearFlashesWhileATrackIsSoloedAndClearsThemAll) {
    EXPECT_FALSE(desk.IsLit("global1.soloclear"));
    SetTrack(2, ETrackValue::Solo, 1);
    SetTrack(40, ETrackValue::Solo, 1);
    EXPECT_EQ(State().GetSoloCount(), 2u);
    EXPECT_TRUE(IsFlashing("global1.soloclear"));
    // An open dialog makes the key do nothing, so the solos have to survive this tap and go only
    // with the one after the dialog has closed.
    Host().SetState("dialog", 1);
    desk.Tap("global1.soloclear");
    EXPECT_EQ(Value(2, ETrackValue::Solo), 1) << "not under a dialog";
    Host().SetState("dialog", 0);
    desk.Tap("global1.soloclear");
    EXPECT_EQ(Value(2, ETrackValue::Solo), 0);
    EXPECT_EQ(Value(40, ETrackValue::Solo), 0);
    EXPECT_FALSE(desk.IsLit("global1.soloclear"));
    EXPECT_FALSE(desk.IsLit("global2.soloclear"));
}

TEST_F(FaderGlobalAutomationTest, MuteClearLightsWhileATrackIsMutedAndClearsThemAtThePress) {
    for (const std::uint32_t track : {1u, 7u, 30u})
        SetMute(track, 1);
    EXPECT_EQ(State().GetMuteCount(), 3u);
    EXPECT_TRUE(IsSteady("global2.muteclear"));
    desk.Release("global2.muteclear");
    EXPECT_TRUE(desk.IsLit("global2.muteclear")) << "a release without a press leaves the light";
    desk.Press("global2.muteclear");
    // Each mute is 0 or 1, so a sum of 0 means that all three are off. It is checked before the
    // release because the press does the clearing.
    EXPECT_EQ(Mute(1) + Mute(7) + Mute(30), 0);
    desk.Release("global2.muteclear");
    EXPECT_FALSE(desk.IsLit("global2.muteclear"));
    EXPECT_FALSE(desk.IsLit("global1.muteclear"));

    // With no track muted the light stays dark even under a held key, so it follows the mutes and
    // not the finger.
    desk.Press("global1.muteclear");
    EXPECT_FALSE(desk.IsLit("global1.muteclear")) << "nothing to clear";
    desk.Release("global1.muteclear");
}

} // namespace
