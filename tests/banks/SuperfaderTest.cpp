// The superfader section, played on the desk: the bank that each mode fills, strip -2 following the focus unless
// locked, the plug-in state it keeps per track, its holds and its flip rows.
#include "CenterDesk.h"

#include "banks/SuperfaderFlip.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_GlobalValues.h"
#include "host/BuiltInSession.h"
#include "host/Insert.h"
#include "host/Session.h"
#include "host/Track.h"
#include "platform/tarnext/TarnExt.h"

#include <gmock/gmock.h>

namespace {

using banks::CenterDesk;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Negative strips lie outside the numbered strips that TrackOnStrip reads: strip -2 is the
// superfader's own strip and -1 the focus strip. Both are addressed on unit 0.
constexpr std::int16_t kSuperfaderStrip = -2;
constexpr std::int16_t kFocusStrip = -1;
// Track ids of the built-in session. In the plain layout strip 4 shows track 4, so a tap on
// "strip4.fader.select" selects kKeys.
constexpr std::uint32_t kKick = 1, kSnare = 2, kBass = 3, kKeys = 4;

TEST(SuperfaderFlipRows, TheLowestRowLeavesNoRowEmptyAndNeverDividesByNothing) {
    struct Case {
        // `pages` counts the plug-in's pages, `firstPage` is the zero-based page that the bank
        // starts from, and `banks` is how many pages one row shows. In the full cases `step` is
        // six rows of `banks` pages, such as 6 * 2 = 12.
        std::int32_t pages, firstPage, banks, step;
        std::int16_t lowest;
    };
    // The remaining pages, divided by the banks and rounded up, give the rows needed, and these
    // are counted down from top row 5. For 19 pages from page 12 on two banks, 7 remain, which
    // need 4 rows, so the lowest is 6 - 4 = 2. More than six rows stop at 0, and so does input
    // with nothing to divide.
    const Case cases[] = {
        {20, 0, 2, 12, 0},  // more pages than the bank shows: all six rows
        {7, 0, 2, 12, 2},   // four rows of two banks
        {19, 12, 2, 12, 2}, // seven remaining from the second page step
        {1, 0, 1, 6, 5},    // one page: the top row only
        {0, 0, 2, 12, 0},   // no pages
        {5, 0, 0, 0, 0},    // no superfader bank
        {5, 0, 0, 12, 0},   // no bank, whatever the step says
        {5, 0, -1, -6, 0},  // a bank count below zero
        {5, 7, 2, 12, 0},   // the first page past the last
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuperfaderFlip::LowestRow(c.pages, c.firstPage, c.banks, c.step), c.lowest)
            << c.pages << " pages from " << c.firstPage << " on " << c.banks << " banks";
}

TEST(SuperfaderFlipRows, FlipStepsFromTheLowestRowToTheTopAndLeavesThere) {
    using SuperfaderFlip::State;
    // Six presses cover the whole round with lowest row 2: the first enters, three climb to row 5,
    // the fifth leaves, and the sixth enters again.
    constexpr int kPresses = 6;
    std::vector<State> seen;
    seen.reserve(kPresses);
    // Each result is fed back as the next input, so the sequence also depends on the row left
    // behind. Leaving from the top puts the row back to the lowest, 2.
    State state{0, 0};
    for (int press = 0; press < kPresses; ++press)
        seen.push_back(state = SuperfaderFlip::Step(state, 2, false));
    EXPECT_THAT(seen, ElementsAre(State{2, 2}, State{2, 3}, State{2, 4}, State{2, 5}, State{0, 2}, State{2, 2}));
    // The extra parentheses around the expected state keep the macro from splitting its braces at
    // the comma. Row 7 cannot be stepped up, so it is treated like the top row. Leaving by the
    // modifier instead keeps row 3 as it was.
    EXPECT_EQ(SuperfaderFlip::Step({2, 7}, 0, false), (State{0, 0})) << "a row stored past the top leaves flip";
    EXPECT_EQ(SuperfaderFlip::Step({2, 3}, 0, true), (State{0, 3})) << "the modifier leaves at once";
}

class SuperfaderTest : public CenterDesk {
protected:
    // Moves the focus without a key press. Unless it is locked, strip -2 follows as a result, so
    // most tests use this to choose what the superfader shows.
    void Focus(std::uint32_t track) { desk.GetUnit(0)->ChangeStripTrack(kFocusStrip, track, true); }
    // Returns 0 when strip -2 has no track. No track constant used here is 0, so an empty strip
    // cannot pass for one of them.
    std::uint32_t SuperfaderTrack() {
        const TTrackDataIf* track = desk.GetUnit(0)->GetTrackDataIf(kSuperfaderStrip);
        return track != nullptr ? track->GetTrackID() : 0;
    }
    // The bank is read from unit 1, although strip -2 and the global values are read from unit 0.
    // The reference shows the bank's current state, so call this again after a key press instead
    // of keeping a copy.
    const TBankState& SuperfaderBank() { return desk.GetUnit(1)->GetBankState(TSRX_Controller::kSuperfaderBank); }
    // The cast is unchecked: it relies on the desk building unit 0 as a TQV4_Controller.
    TQV4_Controller& Unit0() { return static_cast<TQV4_Controller&>(*desk.GetUnit(0)); }
    // Sets the mode by broadcast, bypassing the mode keys and so their hold timing. The short wait
    // lets the desk run on before a test looks at the result.
    void Enter(SuperfaderMode mode, std::uint8_t flag = 1) {
        Broadcast(SSetGlobalSuperfaderModeToken(static_cast<std::int16_t>(mode), flag));
        desk.Wait(1);
    }
};

// The bank takes strips 13 to 20 out of the main layout. Tracks 1 to 12 stay to its left, and
// track 13 moves on to strip 21; after leaving, it is back on strip 13.
TEST_F(SuperfaderTest, MastersFillsTheBankAndLeavingGivesTheStripsBack) {
    EXPECT_THAT(Traced("command", [&] { desk.Tap("superfader.masters"); }),
                ElementsAre("command FBAB 1 8 2 2 2 0 1 0"));
    EXPECT_EQ(TrackOnStrip(13), 6u) << "Reverb";
    EXPECT_EQ(TrackOnStrip(14), 8u) << "Master";
    EXPECT_EQ(TrackOnStrip(21), 13u);
    EXPECT_TRUE(desk.IsLit("superfader.masters"));
    EXPECT_TRUE(desk.IsLit("superfader.masters2"));
    EXPECT_EQ(desk.Value("superfader.display"), "\"Mastrs\"");
    EXPECT_FALSE(desk.IsLit("superfader.bank")) << "two masters fit on the bank";

    EXPECT_THAT(Traced("command", [&] { desk.Tap("superfader.masters2"); }),
                ElementsAre("command FBRB 1 0 0 0 0 0 0 0"));
    EXPECT_EQ(TrackOnStrip(13), 13u);
    EXPECT_EQ(SuperfaderBank().GetNumStrips(), 0);
    EXPECT_FALSE(desk.IsLit("superfader.masters"));
}

TEST_F(SuperfaderTest, SizeAndJustificationPlaceTheBankAcrossThePacks) {
    // The size is kept even though no command follows in normal mode: once Masters is on, the bank
    // commands below carry 20 instead of the usual 8.
    EXPECT_THAT(Traced("command", [&] { Broadcast(SSetGlobalSuperfaderMaxBankSizeToken(20)); }), IsEmpty())
        << "the normal mode has no superfader bank to move";
    desk.Tap("superfader.masters");
    struct Case {
        std::int16_t justification;
        std::size_t firstStrip;
    };
    // Twenty strips leave twelve over. Justification 1 puts none of them left of the bank, 2 puts
    // six there and 3 puts twelve, so the bank starts at strip 1, 7 or 13. Case 3 has to come
    // last, because the checks after the loop read the layout it leaves.
    for (const Case& c : {Case{1, 1}, Case{2, 7}, Case{3, 13}}) {
        EXPECT_THAT(
            Traced("command", [&] { Broadcast(SSetGlobalSuperfaderBankBoundaryJustificationToken(c.justification)); }),
            Contains(testing::StartsWith("command FBAB 1 20")));
        EXPECT_EQ(SuperfaderBank().GetNumStrips(), 20);
        EXPECT_EQ(TrackOnStrip(c.firstStrip), 6u) << "justification " << c.justification;
        EXPECT_EQ(TrackOnStrip(c.firstStrip + 1), 8u);
        EXPECT_EQ(TrackOnStrip(c.firstStrip + 19), 0u) << "the rest of the bank is empty";
    }
    EXPECT_EQ(TrackOnStrip(1), 1u) << "the main bank takes the twelve strips left of the bank";
    EXPECT_EQ(TrackOnStrip(12), 12u);
}

TEST_F(SuperfaderTest, TrackArmPagesThroughItsTracks) {
    desk.Tap("transport.trackarm");
    EXPECT_EQ(SuperfaderBank().GetFilterType(), TBankState::kTrackArm);
    EXPECT_EQ(TrackOnStrip(13), 1u);
    EXPECT_TRUE(desk.IsLit("superfader.bank")) << "more armable tracks than strips";
    EXPECT_THAT(Traced("command", [&] { desk.Tap("superfader.bank"); }), ElementsAre("command FBNK 1 1 0 1 1 0 0 0"));
    // The first page holds eight tracks. Leaving out 6 (Reverb) and 8 (Master), these are 1 to 5,
    // 7, 9 and 10, so the next page begins with 11.
    EXPECT_EQ(TrackOnStrip(13), 11u) << "the second page: the aux and master tracks are not armed";
    EXPECT_EQ(desk.Value("superfader.display"), "\"TrkArm\"");
}

TEST_F(SuperfaderTest, StripTwoFollowsTheFocusUnlessLockedAndSkipsTheDedicatedPlugIns) {
    // Keys has a delay, which neither the EQ nor the compressor section handles, so it goes to
    // strip -2. Kick's two plug-ins belong to those sections, so strip -2 takes the track but no
    // insert.
    Focus(kKeys);
    EXPECT_EQ(SuperfaderTrack(), kKeys);
    EXPECT_EQ(desk.GetUnit(0)->GetStripTarget(kSuperfaderStrip).GetTargetType(), FloatingStripTarget::kInsert);
    Focus(kKick);
    EXPECT_EQ(desk.GetUnit(0)->GetStripTarget(kSuperfaderStrip).GetTargetType(), FloatingStripTarget::kNone)
        << "the EQ and the compressor are the dedicated sections'";

    desk.Tap("superfader.lock");
    EXPECT_TRUE(desk.IsLit("superfader.lock"));
    Focus(kBass);
    EXPECT_EQ(SuperfaderTrack(), kKick);
    // Unlocking just allows the next focus change to move the strip. The focus is already on Bass
    // here, so Kick stays until Snare is focused.
    desk.Tap("superfader.lock");
    EXPECT_EQ(SuperfaderTrack(), kKick) << "unlocking does not move the strip by itself";
    Focus(kSnare);
    EXPECT_EQ(SuperfaderTrack(), kSnare);

    Enter(SuperfaderMode::Masters);
    EXPECT_THAT(Traced("frame", [&] { desk.Tap("superfader.lock"); }), IsEmpty()) << "no lock outside modes 0 and 2";
}

TEST_F(SuperfaderTest, OnlyTheStateOfStripTwosOwnTrackIsKeptForIt) {
    Focus(kKeys);
    // This is a copy: the edits below reach the units through the broadcast and do not touch unit
    // 0's own state directly.
    SuperfaderPlugInMapBlock foreign = *Unit0().GetGlobalSuperfaderPlugInState();
    foreign.faderMapMode = SuperfaderFlip::kFlipOn;
    foreign.flipRow = 4;
    Broadcast(SSetGlobalSuperfaderPlugInStateToken(kBass, 0, foreign));
    desk.Wait(1);
    // Going to another track and back makes the desk store and restore the state. Without this
    // round trip, a state wrongly stored under Keys would not show.
    Focus(kSnare);
    Focus(kKeys);
    EXPECT_EQ(Unit0().GetGlobalSuperfaderPlugInTrackID(), kKeys);
    EXPECT_EQ(Unit0().GetGlobalSuperfaderPlugInState()->flipRow, 0) << "Bass's state was not stored for Keys";

    // Keys' own state is kept and comes back with it.
    Enter(SuperfaderMode::PlugIn);
    desk.Tap("superfader.flip");
    // The first tap enters flip on the lowest row and the second climbs one, so the row is at
    // least 1 and cannot be mistaken for the 0 of a fresh state. The number itself depends on the
    // plug-in's page count.
    desk.Tap("superfader.flip");
    const std::int16_t row = Unit0().GetGlobalSuperfaderPlugInState()->flipRow;
    Focus(kSnare);
    Focus(kKeys);
    EXPECT_EQ(Unit0().GetGlobalSuperfaderPlugInState()->flipRow, row);
    EXPECT_EQ(Unit0().GetGlobalSuperfaderPlugInState()->faderMapMode, SuperfaderFlip::kFlipOn);
}

TEST_F(SuperfaderTest, FlipWithoutTheInsertsInterfaceUsesEveryRow) {
    Focus(kBass);
    Enter(SuperfaderMode::PlugIn);
    // A state that names an insert Bass does not have.
    Broadcast(SSetGlobalSuperfaderPlugInStateToken(kBass, 2, SuperfaderPlugInMapBlock()));
    desk.Wait(1);
    desk.Tap("superfader.flip");
    EXPECT_EQ(Unit0().GetGlobalSuperfaderPlugInState()->faderMapMode, SuperfaderFlip::kFlipOn);
    EXPECT_EQ(Unit0().GetGlobalSuperfaderPlugInState()->flipRow, 0);
    EXPECT_TRUE(desk.IsLit("superfader.flip"));
}

TEST_F(SuperfaderTest, AModeChangeEndsTheMapHold) {
    Enter(SuperfaderMode::Groups);
    desk.Tap("bankselect.key2"); // Drums: two members
    desk.Press("superfader.map");
    EXPECT_TRUE(desk.IsLit("superfader.map"));
    Enter(SuperfaderMode::CustomGroups, 0);
    // The holds of the Groups and PlugIn keys run out at 61, so waiting 70 with the map key still
    // down gives a surviving hold time to act.
    EXPECT_THAT(Broadcasts([&] { desk.Wait(70); }), IsEmpty()) << "the hold of group mode does not act in another";
    desk.Release("superfader.map");
}

TEST_F(SuperfaderTest, HoldsRunOutAcrossTheClocksWrap) {
    // The count starts sixteen ticks before it returns to zero, so the hold begins before the wrap
    // and runs out after it. A deadline of start plus 60 would wrap to 0x2C, and comparing the
    // clock directly with that would end the hold at once.
    TarnSetTickCount(0xFFFFFFF0u);
    desk.Press("superfader.groups");
    EXPECT_EQ(Unit0().GetGlobalSuperfaderMode(), SuperfaderMode::Groups);
    EXPECT_THAT(Broadcasts([&] { desk.Wait(60); }), IsEmpty());
    // The hold acts when more than 60 have passed: nothing is sent at 60, and the group display is
    // turned on at 61.
    EXPECT_THAT(Broadcasts([&] { desk.Wait(1); }), ElementsAre("broadcast SETV BSGA 01 00"));
    desk.Release("superfader.groups");
    EXPECT_EQ(Unit0().GetGlobalSuperfaderMode(), SuperfaderMode::Groups) << "a held press does not leave";

    // A short press in group mode with the display on only turns the display off.
    desk.Tap("superfader.groups");
    EXPECT_FALSE(Unit0().GetGlobalSuperfaderGroupEnableMode());
    EXPECT_EQ(Unit0().GetGlobalSuperfaderMode(), SuperfaderMode::Groups);
    desk.Tap("superfader.groups");
    EXPECT_EQ(Unit0().GetGlobalSuperfaderMode(), SuperfaderMode::Normal);
}

TEST_F(SuperfaderTest, PlugInHeldTurnsTheSetupModeOnAndTheBankFollowsStripTwo) {
    Focus(kKeys);
    desk.Press("superfader.plugin");
    EXPECT_EQ(SuperfaderBank().GetFilterType(), TBankState::kPlugInTrack);
    EXPECT_EQ(TrackOnStrip(13), kKeys);
    EXPECT_EQ(TrackOnStrip(20), kKeys) << "every strip of the bank shows a page of the one plug-in";
    // Pressing the key already enters the mode; holding it past 60 adds the setup mode. The
    // release then changes nothing, and the two taps undo the setup mode and the mode in turn.
    desk.Wait(61);
    EXPECT_TRUE(Unit0().GetGlobalSFPISetupMode());
    desk.Release("superfader.plugin");
    EXPECT_EQ(Unit0().GetGlobalSuperfaderMode(), SuperfaderMode::PlugIn);
    desk.Tap("superfader.plugin");
    EXPECT_FALSE(Unit0().GetGlobalSFPISetupMode());
    desk.Tap("superfader.plugin");
    EXPECT_EQ(Unit0().GetGlobalSuperfaderMode(), SuperfaderMode::Normal);
}

TEST_F(SuperfaderTest, GroupModeNamesTheGroupWithItsLetter) {
    Enter(SuperfaderMode::Groups);
    desk.Tap("bankselect.key3"); // Music
    // The cell is six characters wide: letter, blank and the first four letters of Music. "<All>"
    // needs five, so it follows its letter without a blank.
    EXPECT_EQ(desk.Value("superfader.display"), "\"b Musi\"");
    desk.Tap("bankselect.key1"); // all tracks
    EXPECT_EQ(desk.Value("superfader.display2"), "\"a<All>\"");
}

TEST_F(SuperfaderTest, TheLockAndTheRememberedInsertsSurviveReopen) {
    Focus(kKeys);
    desk.Tap("superfader.lock");
    // No focus call follows the reopening, so the track and the lock checked below come from the
    // stored session.
    desk.ReopenSession();
    EXPECT_EQ(SuperfaderTrack(), kKeys);
    EXPECT_TRUE(desk.IsLit("superfader.lock"));
}

TEST_F(SuperfaderTest, ATrackComesBackToThePlugInItLastShowed) {
    Focus(kKick);
    desk.Tap("superfader.bank");
    EXPECT_EQ(desk.Value("superfader.display"), "\"EQ    \"");
    desk.Tap("superfader.bank");
    EXPECT_EQ(desk.Value("superfader.display"), "\"Comp  \"") << "the Bank key moves on from the insert shown";
    desk.Tap("superfader.bank");
    EXPECT_EQ(desk.Value("superfader.display"), "\"EQ    \"") << "and round again";
    // This fourth tap leaves Kick on the compressor. From an empty strip the Bank key brings the
    // EQ first, so "Comp" after the return must come from the remembered insert.
    desk.Tap("superfader.bank");
    Focus(kSnare);
    Focus(kKick);
    EXPECT_EQ(desk.Value("superfader.display"), "\"Comp  \"");
    desk.ReopenSession();
    EXPECT_EQ(desk.Value("superfader.display"), "\"Comp  \"");
}

TEST_F(SuperfaderTest, AWindowOpenedWithItsPlaceOpensThereAgain) {
    Focus(kKeys);
    const std::int32_t source = desk.GetUnit(0)->GetCommandSourceID();
    // The command is sent as if from the unit's own source, with 1 for open, 1 for beside the
    // others, and the place 70, 90. The later key press repeats the place but asks with 0, since
    // no modifier is held.
    desk.GetUnit(0)->SendCommandToken(FourCC("OPTW"), source, kSuperfaderStrip, 1, 1, 70, 90);
    EXPECT_TRUE(desk.IsLit("superfader.window"));
    desk.Tap("superfader.window");
    EXPECT_FALSE(desk.IsLit("superfader.window"));
    EXPECT_THAT(Traced("command", [&] { desk.Tap("superfader.window"); }),
                ElementsAre("command OPTW 1 -2 1 0 70 90 0 0"));
}

TEST_F(SuperfaderTest, ANewTracksPlugInTakesThePlaceOfAnOpenWindowOnly) {
    // Bass has no plug-in in the built-in session. It needs one here, so that there is a window
    // which Keys' plug-in can replace.
    Host().GetSession().FindTrack(kBass)->PutInsert(
        0, std::make_unique<vandra::Insert>(vandra::DescribePlugIn(vandra::PlugIn::kDelay)));
    // The modifier is released before the lines are returned, so that the plain key taps between
    // the calls are not changed by it.
    const auto focusWithModifier3 = [&](std::uint32_t track) {
        desk.Run("host modifier3 1");
        auto lines = Traced("command OPTW", [&] { Focus(track); });
        desk.Run("host modifier3 0");
        return lines;
    };
    Focus(kKeys);
    EXPECT_THAT(focusWithModifier3(kBass), IsEmpty()) << "no window was open";
    desk.Tap("superfader.window");
    ASSERT_TRUE(desk.IsLit("superfader.window"));
    EXPECT_THAT(focusWithModifier3(kKeys), ElementsAre("command OPTW 1 4 1 0 3 0"));
    EXPECT_TRUE(Track(kKeys).GetInsert(0)->IsWindowOpen(0));
    EXPECT_FALSE(Track(kBass).GetInsert(0)->IsWindowOpen(0)) << "the new window alone";
    EXPECT_TRUE(desk.IsLit("superfader.window"));
}

// With the channel strip opening windows ("ChanWn"), the plug-in that the Bank key or a stream choice brings to
// strip -2 shows its window beside those already open: never in their place, whatever the modifiers.
TEST_F(SuperfaderTest, APlugInThatTheBankKeyOrAStreamBringsOpensItsWindowBesideTheOthers) {
    // Gives the EQ section Snare's insert 1. The two locks below then keep the dedicated sections
    // where they are while other tracks are selected, so "eq.window" still reports Snare's window
    // at the end.
    desk.Run("offer eq 2 insert 1");
    desk.Tap("eq.window");
    ASSERT_TRUE(desk.IsLit("eq.window")) << "Snare's EQ window";
    desk.Tap("eq.lock");
    desk.Tap("dyn.lock");
    desk.Tap("strip1.fader.select");
    EXPECT_THAT(Traced("command OPTW", [&] { desk.Tap("superfader.bank"); }), IsEmpty()) << "\"ChanWn\" reads No";
    desk.Tap("pages.setup2");
    desk.Tap("softkeys.key5"); // "ChanWn" Yes

    // In this form of the command the numbers after the source are track, open, insert, way of
    // opening and stream. The way reads 1 without a modifier and 2 with modifier1; here both open
    // the window beside the others.
    EXPECT_THAT(Traced("command OPTW", [&] { desk.Tap("superfader.bank"); }), ElementsAre("command OPTW 1 1 1 1 1 0"));
    EXPECT_TRUE(Track(kKick).GetInsert(1)->IsWindowOpen(0)) << "the compressor's window";
    desk.Run("host modifier1 1");
    EXPECT_THAT(Traced("command OPTW", [&] { desk.Tap("superfader.bank"); }), ElementsAre("command OPTW 1 1 1 0 2 0"));
    desk.Run("host modifier1 0");
    EXPECT_TRUE(Track(kKick).GetInsert(0)->IsWindowOpen(0));
    EXPECT_TRUE(Track(kKick).GetInsert(1)->IsWindowOpen(0));
    EXPECT_TRUE(desk.IsLit("eq.window")) << "Snare's EQ window stays open";

    // The second stream of Keys' delay, chosen on the superfader bank's setup keys.
    desk.Tap("strip4.fader.select");
    desk.Tap("superfader.plugin");
    desk.Press("superfader.plugin");
    desk.Wait(61);
    desk.Release("superfader.plugin");
    desk.Tap("strip18.fader.mute"); // stream select
    // The last number is the zero-based stream, so 1 is the delay's second one. Insert 0 stays the
    // same, and the check after it asks for window 1 of that insert.
    EXPECT_THAT(Traced("command OPTW", [&] { desk.Tap("strip14.control.select6"); }),
                ElementsAre("command OPTW 1 4 1 0 1 1"));
    EXPECT_TRUE(Track(kKeys).GetInsert(0)->IsWindowOpen(1));
    EXPECT_TRUE(desk.IsLit("eq.window"));
    EXPECT_TRUE(Track(kKick).GetInsert(1)->IsWindowOpen(0));
}

// The window state is the shown plug-in's: strip -2 moved to another plug-in of its track asks for that one's window
// as for a window never opened.
TEST_F(SuperfaderTest, AnotherPlugInOfTheTrackStartsWithoutTheLastOnesWindowState) {
    desk.Tap("eq.lock");
    desk.Tap("dyn.lock");
    desk.Run("offer superfader 1 insert 0");
    desk.Run("host modifier1 1");
    desk.Tap("superfader.window"); // Kick's EQ window opened beside the others
    desk.Run("host modifier1 0");
    // Closing with the plain key also changes the EQ's stored flag to 0. The compressor's request
    // below carries 1, the value for a window never opened, which shows that it did not take over
    // the EQ's state.
    desk.Tap("superfader.window");
    desk.Run("offer superfader 1 insert 1");
    EXPECT_THAT(Traced("command OPTW", [&] { desk.Tap("windows.plugin"); }),
                ElementsAre("command OPTW 1 -2 1 1 0 0 0 0"));
    EXPECT_TRUE(Track(kKick).GetInsert(1)->IsWindowOpen(0));
    EXPECT_TRUE(desk.IsLit("superfader.window"));
}

// Following the focus, strip -2 passes the held modifier's window request with a plug-in it found, and none without.
TEST_F(SuperfaderTest, ATrackWithoutAPlugInAsksForNoWindow) {
    desk.Tap("eq.lock");
    desk.Tap("dyn.lock");
    // The modifier stays held through both selections, so the missing request on Bass comes from
    // the missing plug-in and not from a missing modifier.
    desk.Run("host modifier1 1");
    EXPECT_THAT(Traced("command OPTW", [&] { desk.Tap("strip3.fader.select"); }), IsEmpty());
    EXPECT_EQ(SuperfaderTrack(), kBass);
    EXPECT_EQ(desk.GetUnit(0)->GetStripTarget(kSuperfaderStrip).GetTargetType(), FloatingStripTarget::kNone);
    EXPECT_THAT(Traced("command OPTW", [&] { desk.Tap("strip4.fader.select"); }),
                ElementsAre("command OPTW 1 4 1 0 2 0"));
    EXPECT_TRUE(Track(kKeys).GetInsert(0)->IsWindowOpen(0));
}

TEST_F(SuperfaderTest, WindowOpensAndClosesThePlugInsWindowAndLightsFromTheHost) {
    Focus(kKeys);
    // The number after strip -2 is 1 to open and 0 to close. The key chooses between them by
    // whether the window is open, and both window keys act on the same one.
    EXPECT_THAT(Traced("command", [&] { desk.Tap("superfader.window"); }),
                ElementsAre("command OPTW 1 -2 1 0 0 0 0 0"));
    EXPECT_TRUE(desk.IsLit("superfader.window"));
    EXPECT_TRUE(desk.IsLit("superfader.window2"));
    EXPECT_THAT(Traced("command", [&] { desk.Tap("superfader.window2"); }),
                ElementsAre("command OPTW 1 -2 0 0 0 0 0 0"));
    EXPECT_FALSE(desk.IsLit("superfader.window"));
    Focus(kBass);
    EXPECT_THAT(Traced("command", [&] { desk.Tap("superfader.window"); }), IsEmpty()) << "Bass has no plug-in";
}

TEST_F(SuperfaderTest, AWindowRequestForgetsItsStoredFlagOnceAnotherPlugInComesToTheFront) {
    using SOpenOrCloseTargetWindowToken = SetToken<FourCC("OPNC"), std::uint8_t>;
    const auto request = [&] {
        return Traced("command", [&] {
            desk.GetUnit(0)->SendControllerStripToken(SOpenOrCloseTargetWindowToken(1), kSuperfaderStrip);
        });
    };
    Focus(kKeys);
    desk.Run("host modifier1 1");
    EXPECT_THAT(Traced("command", [&] { desk.Tap("superfader.window"); }),
                ElementsAre("command OPTW 1 -2 1 1 0 0 0 0"));
    desk.Run("host modifier1 0");
    // The plain tap closes the window and replaces the stored 1 with 0, which the next request
    // then repeats.
    desk.Tap("superfader.window");
    EXPECT_THAT(request(), ElementsAre("command OPTW 1 -2 1 0 0 0 0 0")) << "the stored flag asks for the window alone";
    desk.Tap("superfader.window");

    // Kick's EQ window comes to the front: the next request no longer holds the flag.
    desk.GetUnit(1)->SendCommandToken(FourCC("OPEF"), static_cast<std::int32_t>(kKick), 0, 0, 0, 1);
    EXPECT_THAT(request(), ElementsAre("command OPTW 1 -2 1 1 0 0 0 0"));
}

TEST_F(SuperfaderTest, TheCellsNameStripTwosPlugInInTheNormalAndPlugInModes) {
    Focus(kKeys);
    EXPECT_EQ(desk.Value("superfader.display"), "\"Delay \"");
    desk.Tap("superfader.plugin");
    EXPECT_EQ(desk.Value("superfader.display2"), "\"Delay \"");
    // Masters takes over the cell with the mode's own name; the second tap leaves the mode, and
    // the cell names strip -2's plug-in again.
    desk.Tap("superfader.masters");
    EXPECT_EQ(desk.Value("superfader.display"), "\"Mastrs\"");
    desk.Tap("superfader.masters");
    Focus(kBass);
    EXPECT_EQ(desk.Value("superfader.display"), "\"No Ins\"") << "a track without a plug-in";
}

} // namespace
