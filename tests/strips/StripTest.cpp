// The channel strips played as a person would: what a hand on a strip does to the session, and what the strip
// shows of it.
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_FaderPack.h"
#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TTrackDataIf.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using desk::Desk;

// These tests act on the strips' faders and keys and on the bank keys, then compare the tracks in
// the host's session with the displays, lights and fader positions on the desk. Every test starts
// from an open session with tracks 1, 2, 3 and on lying on the strips in order. Many cover what
// happens while a hand is still on a control: a bank step, a flip or the end of the session can
// come between a press and its release, and no touch or stale text may remain.
class StripTest : public testing::Test {
protected:
    // Has to be declared before the desk, whose constructor takes it, as members are built in
    // order of declaration.
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override { desk.OpenSession(); }

    TTrackDataIf& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    // Reads the track's main output, where level, mute and touch are kept; solo, selection and
    // automation are values of the track itself. Both lookups are dereferenced unchecked, so the
    // track must exist and have a main output.
    std::int32_t Output(std::uint32_t id, EOutputValue value) {
        return Track(id).GetOutput(true, 0)->GetOutputValue(value);
    }
    // A global setting as a section would broadcast it.
    void Broadcast(const SZunSDSToken& token) { desk.GetUnit(0)->SendAllControllersToken(token); }
};

TEST_F(StripTest, EveryStripShowsItsTrackAcrossThePacks) {
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Kick  \"");
    EXPECT_EQ(desk.Value("strip2.fader.display"), "\"Snare \"");
    // A pack has 16 strips, so strip 17 is the first of the second pack and shows that the tracks
    // run on from one pack to the next.
    EXPECT_EQ(desk.Value("strip17.fader.display"), "\"Trk17 \"");
    EXPECT_EQ(desk.Value("strip1.fader.fader"), desk.Value("strip32.fader.fader")) << "all at unity";
    EXPECT_FALSE(desk.IsLit("strip1.fader.bank")) << "bank 0";
}

TEST_F(StripTest, WithoutASessionEveryStripLightsItsBankAndBlanksItsDisplay) {
    desk.CloseSession();
    EXPECT_TRUE(desk.IsLit("strip1.fader.bank"));
    EXPECT_TRUE(desk.IsLit("strip20.fader.bank"));
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"      \"");
}

TEST_F(StripTest, AHeldFaderChangesTheVolumeAndShowsItUntilLetGo) {
    desk.Press("strip1.fader.fader");
    EXPECT_EQ(Output(1, EOutputValue::LevelTouched), 1);
    desk.Move("strip1.fader.fader", 1023);
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"  12.0\"");
    // Three times as long as the volume stays after a release, so only the held touch can explain
    // why it is still showing.
    desk.Wait(90);
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"  12.0\"") << "held still, the hand is still on it";
    desk.Release("strip1.fader.fader");
    EXPECT_EQ(Output(1, EOutputValue::LevelTouched), 0);
    desk.Wait(20);
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"  12.0\"") << "the volume stays a moment after the hand";
    // 20 and 11 make 31 since the release: the volume is still there at 20 and the name is back by
    // 31.
    desk.Wait(11);
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Kick  \"");
    EXPECT_EQ(desk.Value("strip1.fader.fader"), "1023");
}

TEST_F(StripTest, ATrackChangeUnderAHeldFaderShowsTheNewTrackAtOnce) {
    desk.Press("strip1.fader.fader");
    desk.Move("strip1.fader.fader", 1023);
    // The bank moves by one track, so strip 1 now shows track 2. There is no wait before the
    // check, so the message for the old track has to end with the change and not with its time.
    desk.Tap("bank.right1");
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Snare \"");
    // Letting go must not bring up a volume message, for the old track or the new one.
    desk.Release("strip1.fader.fader");
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Snare \"");
}

TEST_F(StripTest, SelectKeysSelectATrackAloneUnlessTheyLatch) {
    Broadcast(SSetGlobalSelectModeToken(0)); // select keys select tracks rather than move the focus
    desk.Tap("strip1.fader.select");
    desk.Tap("strip2.fader.select");
    EXPECT_EQ(Track(1).GetTrackValue(ETrackValue::Selected), 0);
    EXPECT_FALSE(desk.IsLit("strip1.fader.select"));
    EXPECT_TRUE(desk.IsLit("strip2.fader.select"));
    // Without the latch a tap selects and never deselects, so tapping the only selected track
    // changes nothing.
    desk.Tap("strip2.fader.select");
    EXPECT_TRUE(desk.IsLit("strip2.fader.select")) << "the track stays the one selected";

    // With the latch each key switches its own track and leaves the others: strip 1 joins strip 2,
    // then strip 2 drops out alone.
    Broadcast(SSetGlobalLatchChannelSelectsToken(1));
    desk.Tap("strip1.fader.select");
    EXPECT_TRUE(desk.IsLit("strip1.fader.select"));
    EXPECT_TRUE(desk.IsLit("strip2.fader.select"));
    desk.Tap("strip2.fader.select");
    EXPECT_FALSE(desk.IsLit("strip2.fader.select"));
    EXPECT_EQ(Track(2).GetTrackValue(ETrackValue::Selected), 0);
    EXPECT_TRUE(desk.IsLit("strip1.fader.select"));
}

TEST_F(StripTest, KeysChangeTheTrackAndTheirLightsFollowVandra) {
    struct Case {
        const char* key;
        ETrackValue value;
    };
    Broadcast(SSetGlobalSelectModeToken(0)); // select keys select tracks rather than move the focus
    // Each key is tapped twice, so both directions are tried and the next case starts from a value
    // that is off again.
    for (const Case& c :
         {Case{"strip2.fader.solo", ETrackValue::Solo}, Case{"strip2.fader.input", ETrackValue::InputMonitor},
          Case{"strip2.fader.trim", ETrackValue::AutomationTrim}}) {
        desk.Tap(c.key);
        EXPECT_EQ(Track(2).GetTrackValue(c.value), 1) << c.key;
        EXPECT_TRUE(desk.IsLit(c.key)) << c.key;
        desk.Tap(c.key);
        EXPECT_FALSE(desk.IsLit(c.key)) << c.key;
    }
    // Tested apart from the table because the mute is a value of the main output and not of the
    // track.
    desk.Tap("strip3.fader.mute");
    EXPECT_EQ(Output(3, EOutputValue::Mute), 1);
    EXPECT_TRUE(desk.IsLit("strip3.fader.mute"));
}

TEST_F(StripTest, TheAutomationKeyStepsThroughTheModesAndLightsTheOneInForce) {
    // The modes come one step per tap, read and then touch, and the light of the mode left must go
    // out.
    desk.Tap("strip1.fader.automode");
    EXPECT_EQ(Track(1).GetTrackValue(ETrackValue::AutomationMode), kAutoRead);
    EXPECT_TRUE(desk.IsLit("strip1.fader.read"));
    desk.Tap("strip1.fader.automode");
    EXPECT_TRUE(desk.IsLit("strip1.fader.touch"));
    EXPECT_FALSE(desk.IsLit("strip1.fader.read"));
}

TEST_F(StripTest, AFlippedRowTakesTheVolumeAndTheFaderLeavesIt) {
    // Rows count from 0, so row 2 is reached through display3, rotary3 and function3: its encoder
    // takes the volume and its function key the mute.
    Broadcast(SSetGlobalFaderFlipRowToken(2));
    const std::int32_t before = Output(1, EOutputValue::Level);
    desk.Move("strip1.fader.fader", 100);
    EXPECT_EQ(Output(1, EOutputValue::Level), before) << "the fader belongs to the control row now";
    EXPECT_EQ(desk.Value("strip1.control.display3"), "\"Kick  \"");
    desk.Turn("strip1.control.rotary3", 10);
    EXPECT_GT(Output(1, EOutputValue::Level), before);
    desk.Tap("strip1.control.function3");
    EXPECT_EQ(Output(1, EOutputValue::Mute), 1);

    // -1 is no flip, and the fader must work on the volume again at once.
    Broadcast(SSetGlobalFaderFlipRowToken(-1));
    desk.Move("strip1.fader.fader", 100);
    EXPECT_NE(Output(1, EOutputValue::Level), before);
}

TEST_F(StripTest, AFlipRowOutsideTheRowsIsNoFlip) {
    // The six rows are 0 to 5, so 6 is the first number past the end and has to act like -1.
    Broadcast(SSetGlobalFaderFlipRowToken(6));
    desk.Move("strip1.fader.fader", 100);
    // All tracks start at the same level, so track 2, which nobody moves, serves as the starting
    // value to compare with.
    EXPECT_NE(Output(1, EOutputValue::Level), Output(2, EOutputValue::Level));
}

TEST_F(StripTest, ClosingTheSessionWithAHandOnAFaderLeavesNothingTouched) {
    desk.Press("strip1.fader.fader");
    desk.Press("strip2.fader.mute");
    // Both controls are still down here. Closing has to let go of the volume itself, since the
    // hand's release comes only later.
    desk.CloseSession();
    EXPECT_EQ(Output(1, EOutputValue::LevelTouched), 0);
    desk.OpenSession();
    // The late release arrives in a newly opened session that never saw the press, and must leave
    // the volume untouched.
    desk.Release("strip1.fader.fader");
    EXPECT_EQ(Output(1, EOutputValue::LevelTouched), 0);
}

TEST_F(StripTest, FadersOffClearsTheFadersAndIgnoresThem) {
    Broadcast(SSetGlobalFadersOffModeToken(1));
    EXPECT_EQ(desk.Value("strip1.fader.fader"), "0");
    // Read once the faders are off, so the comparison covers just the move that follows.
    const std::int32_t before = Output(1, EOutputValue::Level);
    desk.Move("strip1.fader.fader", 900);
    EXPECT_EQ(Output(1, EOutputValue::Level), before);
}

TEST_F(StripTest, InFocusSelectModeTheSelectKeyMovesTheFocus) {
    // No select mode is sent first, because moving the focus is what the select keys do from the
    // start; the tests of track selection send mode 0 for that reason.
    desk.Tap("strip2.fader.select");
    // Ends the test when there is no focus track, since the next line dereferences it.
    ASSERT_NE(desk.GetHost().GetFocusTrack(), nullptr);
    EXPECT_EQ(desk.GetHost().GetFocusTrack()->GetTrackID(), 2u);
    EXPECT_TRUE(desk.IsLit("strip2.fader.select"));
    EXPECT_FALSE(desk.IsLit("strip1.fader.select"));
    EXPECT_EQ(desk.Value("focus.fader.display"), "\"Snare \"");
    // A second tap on the focused track takes the focus away and leaves none in its place.
    desk.Tap("strip2.fader.select");
    EXPECT_EQ(desk.GetHost().GetFocusTrack(), nullptr);
    EXPECT_FALSE(desk.IsLit("strip2.fader.select"));
}

TEST_F(StripTest, TrackMetersAskForTheChannelsTheyShowAndStopWhenTheTrackGoes) {
    // Refers to the host's own list, not a copy, so the check after the session closes sees the
    // change.
    const auto& outputs = desk.GetHost().GetMeterSubscriptions().GetOutputs();
    // Comes to two entries for each of the 16 strips of a pack.
    EXPECT_EQ(outputs.size(), Desk::kDefaultPacks * 2 * 16);
    desk.CloseSession();
    EXPECT_TRUE(outputs.empty());
}

TEST_F(StripTest, TrackMetersMoveWhileTheTransportPlays) {
    desk.Run("host transport 1");
    desk.Wait(30);
    // The two packs show different tracks, so their bridges must differ once the meters run.
    EXPECT_NE(desk.Value("pack1.meters.bridge"), desk.Value("pack2.meters.bridge"));
    desk.Run("host transport 0");
    // The meters need time to fall after the stop; only then is a reading taken that has to hold
    // still.
    desk.Wait(4);
    const std::string silent = desk.Value("pack1.meters.bridge");
    desk.Wait(4);
    EXPECT_EQ(desk.Value("pack1.meters.bridge"), silent);
}

// Custom group n keeps its states under selector n + 2, so groups 0 to 11 use 2 to 13 and the
// group maps begin at 14. Group 12 does not exist, and 12 + 2 = 14 would hit the first group map.
// Both rounds leave a custom group by a tap on the select key and check that the state under 14
// survives; group 3 also shows that a real group's state, under 5, is dropped.
TEST_F(StripTest, LeavingACustomGroupThatDoesNotExistForgetsNoSavedState) {
    auto& pack = static_cast<TQV4_FaderPack&>(*desk.GetUnit(1));
    TTrackDataIf& kick = Track(1);
    const Sys_Umid instance = Sys_Umid::FromParts(7, 7);
    for (const std::uint32_t group : {3u, 12u}) {
        // The first group map sits next after the last custom group's, where an index of 12 would reach.
        constexpr std::uint32_t kFirstGroupSelector = 14;
        // Given one byte so that the state is not empty and can be told from none at all.
        LocalStateBlock state;
        state.data[0] = 1;
        state.SetSize(1);
        // For group 12 both selectors are 14, so the same state is simply stored twice.
        for (const std::uint32_t selector : {group + 2, kFirstGroupSelector})
            pack.StoreSavedChannelStripState(kick.GetUniqueID(), instance, selector, state);
        TBankState bank;
        bank.Set(16, 1, TBankState::kCustomGroup, group, "Custom");
        pack.SetBankState(TSRX_Controller::kSuperfaderBank, bank);
        pack.AssignStripTrack(0, &kick, instance, TSRX_Controller::kSuperfaderBank, true);
        // The superfader mode and the assign mode have to be on before the tap, so that the select
        // key takes the track out of the group instead of moving the focus.
        Broadcast(SSetGlobalSuperfaderModeToken(4, 0));
        Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(1));
        desk.Run("tap strip1.fader.select");

        // Must be made of the same track id and instance as the states were stored under, or the
        // search would find nothing in either case.
        const TQV4_SavedStripStates::Key key{kick.GetUniqueID(), instance};
        EXPECT_NE(pack.GetSavedStates(kFirstGroupSelector)->Find(key), nullptr) << "custom group " << group;
        if (group < 12) {
            EXPECT_EQ(pack.GetSavedStates(group + 2)->Find(key), nullptr) << "its own state is forgotten";
        }
    }
}

} // namespace
