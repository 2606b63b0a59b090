// The edit keys played as a person would: the views they switch, the lights that tell the view, the keys that act
// on a whole bank, the Insert key held over a multi-mono plug-in, bypass and mute, and the windows they open.
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "host/BuiltInSession.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TTrackDataIf.h"
#include "platform/tarnext/TarnExt.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using desk::Desk;

// Plays taps, presses and waits on a desk with a session open, then reads the result from
// displays, lights, strip targets, the host's track data and the commands it received. Each test
// gets a fresh desk, so nothing carries over between tests. The desk's own modifier keys are
// imitated by a switch-down token sent with 1 and later with 0; whatever is tapped in between
// counts as modified, so the closing token must not be dropped. Holds are timed by the desk's
// clock, which Wait moves on.
constexpr std::int16_t kDoToAll = 2;
constexpr std::int16_t kDoToSelected = 3;
// Ticks for Wait that outlast the Insert key's hold; the clock-wrap test shows that 30 are still
// too few.
constexpr std::uint32_t kMoreThanAHold = 62;

class EditKeysTest : public testing::Test {
protected:
    // Declared before desk, which is handed it, so that it is built first and destroyed last.
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override { desk.OpenSession(); }

    // The track must exist in the session, as the result of the search is dereferenced unchecked.
    TTrackDataIf& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    // Its strips count from 0, so strip4 on the desk is GetStripTarget(3).
    TSRX_Controller& Pack1() { return *desk.GetUnit(1); }
    void Broadcast(const SZunSDSToken& token) { desk.GetUnit(0)->SendAllControllersToken(token); }
    // The insert must be filled: an emptied one is null.
    std::int32_t InsertValue(std::uint32_t track, std::int16_t insert, EInsertValue value) {
        return Track(track).GetInsert(insert)->GetInsertValue(value);
    }
    // The last command of `code` that Vandra received, or null.
    const TSRX_Command* LastCommand(const char (&code)[5]) {
        const auto& commands = desk.GetHost().GetCommands();
        // Runs from the newest command back, so a repeated code gives its latest arguments.
        for (auto it = commands.rbegin(); it != commands.rend(); ++it)
            if (it->command.code == FourCC(code)) return &it->command;
        return nullptr;
    }
    // A light that flashes is seen both lit and dark within a flash period.
    bool Blinks(const char* element) {
        // One sample after each of 40 ticks. A steady light sets just one of the two flags,
        // whichever state it is in, and so does not count as blinking.
        bool lit = false;
        bool dark = false;
        for (int tick = 0; tick < 40; ++tick) {
            desk.Wait(1);
            (desk.IsLit(element) ? lit : dark) = true;
        }
        return lit && dark;
    }
    // Shows Keys' multi-mono delay in the insert view of strip 4.
    void ShowKeysDelay() {
        desk.Tap("strip4.edit.insert");
        desk.Tap("strip4.control.select1");
        // A failed ASSERT returns from this helper only; the calling test still runs on.
        ASSERT_EQ(desk.Value("strip4.control.display1"), "\"Time1 \"");
    }
};

TEST_F(EditKeysTest, EachKeySwitchesTheControlViewAndLightsItself) {
    struct Case {
        const char* key;
        const char* display; // a display of the view
        const char* shown;
    };
    // The keys are tapped in turn without a reset, so each pass also shows that the light of the
    // view before goes out.
    for (const Case& c : {Case{"strip1.edit.insert", "strip1.control.display1", "\"EQ    \""},
                          Case{"strip1.edit.sends", "strip1.control.display1", "\"Bus 1 \""},
                          Case{"strip1.edit.pan", "strip1.control.display6", "\"Pan   \""},
                          Case{"strip1.edit.micpre", "strip1.control.display2", "\"Phase \""}}) {
        desk.Tap(c.key);
        EXPECT_EQ(desk.Value(c.display), c.shown) << c.key;
        for (const char* other : {"strip1.edit.insert", "strip1.edit.sends", "strip1.edit.pan", "strip1.edit.micpre"}) {
            // Compared as text, since comparing the two pointers would compare addresses.
            EXPECT_EQ(desk.IsLit(other), std::string_view(other) == c.key) << c.key << ", " << other;
        }
    }
    // A MIDI track has no inserts: the key changes nothing.
    desk.Tap("strip7.edit.pan");
    // The pan view is up first, so a refused Insert key has a lit light to leave alone.
    desk.Tap("strip7.edit.insert");
    EXPECT_TRUE(desk.IsLit("strip7.edit.pan"));
    EXPECT_FALSE(desk.IsLit("strip7.edit.insert"));
}

TEST_F(EditKeysTest, TheInputKeySaysItHasNoViewOnTheBottomRow) {
    desk.Tap("strip1.edit.insert");
    // The message takes the bottom display alone; the insert names of the view before stay above
    // it.
    desk.Tap("strip1.edit.input");
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"N/A   \"");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"EQ    \"");
}

TEST_F(EditKeysTest, EQAndDynamicsKeysLightByTheTrackAndFindItsPlugIns) {
    // No key has been tapped yet, so these lights come from the tracks' plug-ins and not from a
    // view.
    EXPECT_TRUE(desk.IsLit("strip1.edit.eq"));
    EXPECT_TRUE(desk.IsLit("strip2.edit.dyn"));
    EXPECT_FALSE(desk.IsLit("strip3.edit.eq")) << "Bass has no plug-ins";
    EXPECT_FALSE(desk.IsLit("strip4.edit.dyn"));

    desk.Tap("strip2.edit.eq");
    EXPECT_EQ(desk.Value("strip2.control.display1"), "\"Freq1 \"") << "Snare's EQ, in its second insert";
    // The EQ key goes straight to the plug-in's controls, which belong to the insert view, so it
    // is the Insert key that tells the view.
    EXPECT_TRUE(desk.IsLit("strip2.edit.insert"));
    desk.Tap("strip2.edit.dyn");
    EXPECT_EQ(desk.Value("strip2.control.display1"), "\"Thr1  \"") << "its gate";
    desk.Tap("strip3.edit.eq");
    EXPECT_FALSE(desk.IsLit("strip3.edit.insert")) << "nothing to find, nothing shown";

    // Taking the EQ out with Default held puts its light out.
    desk.Tap("strip1.edit.insert");
    Broadcast(SSetGlobalSwitchDownToken(1, 1));
    // With Default held, the select key empties the insert instead of opening its controls.
    desk.Tap("strip1.control.select1");
    Broadcast(SSetGlobalSwitchDownToken(1, 0));
    EXPECT_EQ(Track(1).GetInsert(0), nullptr) << "the insert is emptied";
    EXPECT_FALSE(desk.IsLit("strip1.edit.eq"));
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"      \"");
}

TEST_F(EditKeysTest, EQAgainOnTheOnlyEQShowsItsFirstPageAndPagesOnFromThere) {
    desk.Tap("strip1.edit.eq");
    desk.Tap("strip1.control.pageup");
    ASSERT_EQ(desk.Value("strip1.control.display1"), "\"Freq3 \"");
    desk.Tap("strip1.edit.eq"); // Kick has one EQ: the same insert, from its first page
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Freq1 \"");
    // The dark page-down light tells the first page, and the tap that follows must not move below
    // it.
    EXPECT_FALSE(desk.IsLit("strip1.control.pagedown"));
    desk.Tap("strip1.control.pagedown");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Freq1 \"") << "no page below the first";
    // Up once more from the first page, so Freq3 is on show when the session is reopened. Had the
    // refused page down been counted, the page kept would not match the one shown.
    desk.Tap("strip1.control.pageup");
    desk.ReopenSession();
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Freq3 \"") << "the page shown is the page kept";
}

TEST_F(EditKeysTest, WithDoToAllAKeyShowsItsViewOnEveryStripOfTheBank) {
    Broadcast(SSetGlobalSwitchDownToken(kDoToAll, 1));
    desk.Tap("strip1.edit.insert");
    Broadcast(SSetGlobalSwitchDownToken(kDoToAll, 0));
    // Both ends of the bank and strips between them, though only strip 1 was tapped.
    for (const char* strip : {"strip1", "strip2", "strip17", "strip32"})
        EXPECT_TRUE(desk.IsLit(std::string(strip) + ".edit.insert")) << strip;
    // The view is common to the bank, but each strip lists its own track's inserts: this is
    // Snare's first.
    EXPECT_EQ(desk.Value("strip2.control.display1"), "\"Gate  \"");
    EXPECT_FALSE(desk.IsLit("focus.edit.insert")) << "the focus strip is in no bank";

    // The input view of the fader panels' keys has no view here: each strip of the bank says so.
    Broadcast(SSetChannelStripModeToken(3, 0, 0));
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"N/A   \"");
    EXPECT_EQ(desk.Value("strip32.control.display6"), "\"N/A   \"");
}

TEST_F(EditKeysTest, WithDoToSelectedOnlyTheSelectedTracksFollowThePressedStrip) {
    Broadcast(SSetGlobalSelectModeToken(0));
    desk.Tap("strip2.fader.select");
    Broadcast(SSetGlobalSwitchDownToken(kDoToSelected, 1));
    // Strip 1 follows because it is pressed and strip 2 because it is selected; strip 3 is
    // neither.
    desk.Tap("strip1.edit.sends");
    Broadcast(SSetGlobalSwitchDownToken(kDoToSelected, 0));
    EXPECT_TRUE(desk.IsLit("strip1.edit.sends")) << "the pressed strip";
    EXPECT_TRUE(desk.IsLit("strip2.edit.sends")) << "selected";
    EXPECT_FALSE(desk.IsLit("strip3.edit.sends"));
}

TEST_F(EditKeysTest, ABankWideEQPressMovesThePressedStripByOnePlugIn) {
    // Kick now has EQs in inserts 0 and 2 with the compressor between them. A press that acted
    // twice on the pressed strip would therefore end on 2, where one step ends on 0.
    desk.GetHost().GetSession().FindTrack(1)->PutInsert(
        2, std::make_unique<vandra::Insert>(vandra::DescribePlugIn(vandra::PlugIn::kEQ)));
    desk.Tap("strip1.edit.insert");
    Broadcast(SSetGlobalSwitchDownToken(kDoToAll, 1));
    desk.Tap("strip1.edit.eq");
    Broadcast(SSetGlobalSwitchDownToken(kDoToAll, 0));
    // A target names the insert and then the stream within it, both from 0.
    EXPECT_EQ(Pack1().GetStripTarget(0), FloatingStripTarget::Insert(0, 0)) << "Kick's first EQ, not its second";
    EXPECT_EQ(Pack1().GetStripTarget(1), FloatingStripTarget::Insert(1, 0)) << "Snare's EQ";
    // With Do To All released, the same key steps from insert 0 past the compressor to insert 2.
    desk.Tap("strip1.edit.eq");
    EXPECT_EQ(Pack1().GetStripTarget(0), FloatingStripTarget::Insert(2, 0)) << "the next EQ";
}

TEST_F(EditKeysTest, HoldingInsertOverAMultiMonoPlugInListsItsStreams) {
    ShowKeysDelay();
    desk.Press("strip4.edit.insert");
    // The key is still down when the list is read: the hold itself brings it up, not the release.
    desk.Wait(kMoreThanAHold);
    EXPECT_EQ(desk.Value("strip4.control.display6"), "\"Left  \"") << "the first stream at the bottom";
    EXPECT_EQ(desk.Value("strip4.control.display5"), "\"Right \"");
    // The delay has two streams, listed from the bottom up, so the third row from the bottom is
    // blank.
    EXPECT_EQ(desk.Value("strip4.control.display4"), "\"      \"");
    EXPECT_TRUE(desk.IsLit("strip4.control.select6")) << "the stream targeted";
    desk.Release("strip4.edit.insert");
    EXPECT_TRUE(Blinks("strip4.edit.insert")) << "the release leaves the list";

    // Row 5 holds the right stream, so the target becomes stream 1 of the same insert.
    desk.Tap("strip4.control.select5");
    EXPECT_EQ(Pack1().GetStripTarget(3), FloatingStripTarget::Insert(0, 1));
    EXPECT_TRUE(desk.IsLit("strip4.control.select5"));
    EXPECT_FALSE(desk.IsLit("strip4.control.select6"));

    // Short presses climb one level at a time: from the streams to the plug-in's controls, then to
    // the insert names.
    desk.Tap("strip4.edit.insert");
    EXPECT_EQ(desk.Value("strip4.control.display1"), "\"Time1 \"") << "a short press leaves the list";
    desk.Tap("strip4.edit.insert");
    EXPECT_EQ(desk.Value("strip4.control.display1"), "\"Delay \"") << "and another goes back to the names";
}

TEST_F(EditKeysTest, HoldingInsertOverAPlugInOfOneStreamIsAShortPress) {
    desk.Tap("strip1.edit.insert");
    desk.Tap("strip1.control.select1");
    desk.Press("strip1.edit.insert");
    desk.Wait(kMoreThanAHold);
    // With one stream there is nothing to list, so the controls stay while the key is down and the
    // release still goes back to the names.
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Freq1 \"");
    desk.Release("strip1.edit.insert");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"EQ    \"");
}

TEST_F(EditKeysTest, AHoldEndsWhenTheKeysModeIsLeft) {
    ShowKeysDelay();
    desk.Press("strip4.edit.insert");
    // The key is never released in this test, so leaving its mode has to end the hold. If it
    // survived, the wait below would put the stream list in place of the controls.
    Broadcast(SSetGlobalChannelStripModeToken(1));
    Broadcast(SSetGlobalChannelStripModeToken(0));
    desk.Tap("strip4.control.select1");
    desk.Wait(kMoreThanAHold);
    EXPECT_EQ(desk.Value("strip4.control.display1"), "\"Time1 \"") << "no hold survives the other mode";
}

TEST_F(EditKeysTest, AHoldCountsAcrossTheClocksWrap) {
    ShowKeysDelay();
    // 16 counts before a 32-bit clock wraps to 0. It is set before the press, so the hold begins
    // on a huge count and ends on a small one; the time held must come from an unsigned
    // difference.
    TarnSetTickCount(0xFFFFFFF0u);
    desk.Press("strip4.edit.insert");
    desk.Wait(30);
    EXPECT_EQ(desk.Value("strip4.control.display1"), "\"Time1 \"") << "not held long enough";
    // The two waits add up to the usual 62 ticks, so the list appears somewhere between 30 and 62.
    desk.Wait(kMoreThanAHold - 30);
    EXPECT_EQ(desk.Value("strip4.control.display6"), "\"Left  \"");
}

TEST_F(EditKeysTest, BypassMuteActsOnWhatTheViewShows) {
    desk.Tap("strip1.edit.insert");
    // Over the insert names the key acts on both of Kick's plug-ins, and a second press brings
    // them back.
    desk.Tap("strip1.edit.bypass");
    EXPECT_EQ(InsertValue(1, 0, EInsertValue::Bypass), kBypassOut);
    EXPECT_EQ(InsertValue(1, 1, EInsertValue::Bypass), kBypassOut);
    EXPECT_TRUE(desk.IsLit("strip1.edit.bypass"));
    desk.Tap("strip1.edit.bypass");
    EXPECT_EQ(InsertValue(1, 1, EInsertValue::Bypass), kBypassIn);

    // With the compressor's controls shown, the key bypasses insert 1 and leaves insert 0 playing.
    desk.Tap("strip1.control.select2");
    desk.Tap("strip1.edit.bypass");
    EXPECT_EQ(InsertValue(1, 1, EInsertValue::Bypass), kBypassOut) << "the compressor alone";
    EXPECT_EQ(InsertValue(1, 0, EInsertValue::Bypass), kBypassIn);
    EXPECT_TRUE(desk.IsLit("strip1.edit.bypass"));
    // EQ and DYN move the view to another insert, and the light tells that insert's bypass.
    desk.Tap("strip1.edit.eq");
    EXPECT_FALSE(desk.IsLit("strip1.edit.bypass")) << "the EQ plays";
    desk.Tap("strip1.edit.dyn");
    EXPECT_TRUE(desk.IsLit("strip1.edit.bypass"));

    desk.Tap("strip1.edit.sends");
    // The compressor is still bypassed, but in the sends view the light tells the sends' mutes.
    EXPECT_FALSE(desk.IsLit("strip1.edit.bypass"));
    desk.Tap("strip1.edit.bypass");
    // GetOutput takes false for a send and true for the main output.
    EXPECT_TRUE(Track(1).GetOutput(false, 0)->IsMuted());
    EXPECT_TRUE(Track(1).GetOutput(false, 1)->IsMuted());
    EXPECT_TRUE(desk.IsLit("strip1.edit.bypass"));
    desk.Tap("strip3.edit.sends");
    desk.Tap("strip3.edit.bypass");
    EXPECT_FALSE(desk.IsLit("strip3.edit.bypass")) << "no send in use";
}

TEST_F(EditKeysTest, WithTheSecondModifierTheKeysOpenAndCloseWindows) {
    desk.Tap("strip1.edit.insert");
    desk.Tap("strip1.control.select2");
    // Held to the end of the test, so each edit key below opens or closes a window instead of
    // changing the view.
    desk.Run("host modifier2 1");
    desk.Tap("strip1.edit.insert");
    // ASSERT rather than EXPECT, as the next line dereferences the command.
    ASSERT_NE(LastCommand("OPEF"), nullptr);
    EXPECT_EQ(LastCommand("OPEF")->Arg(1), 1) << "the compressor's window";
    EXPECT_TRUE(Track(1).GetInsert(1)->IsWindowOpen(0));
    desk.Tap("strip1.edit.insert");
    EXPECT_FALSE(Track(1).GetInsert(1)->IsWindowOpen(0));
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Thr1  \"") << "the view stays";

    desk.Tap("strip1.edit.pan");
    EXPECT_TRUE(Track(1).GetOutput(true, 0)->IsWindowOpen());
    EXPECT_TRUE(desk.IsLit("strip1.edit.insert")) << "the pan window opens without the pan view";
    desk.Tap("strip1.edit.micpre");
    EXPECT_TRUE(Track(1).IsMicPreWindowOpen());
    desk.Tap("strip1.edit.micpre");
    EXPECT_FALSE(Track(1).IsMicPreWindowOpen());
}

TEST_F(EditKeysTest, WithDefaultHeldTheMicPreKeyResetsThePreampInItsView) {
    desk.GetHost().SetTrackValue(Track(1), ETrackValue::MicPrePad, 1, kExtentThisTrack);
    desk.GetHost().SetTrackValue(Track(1), ETrackValue::MicPrePhantom, 1, kExtentThisTrack);
    // Default stays down over both taps, so what sets them apart is the view that the first one
    // brings up.
    Broadcast(SSetGlobalSwitchDownToken(1, 1));
    desk.Tap("strip1.edit.micpre");
    EXPECT_EQ(Track(1).GetTrackValue(ETrackValue::MicPrePad), 1) << "outside its view the key only shows it";
    desk.Tap("strip1.edit.micpre");
    Broadcast(SSetGlobalSwitchDownToken(1, 0));
    EXPECT_EQ(Track(1).GetTrackValue(ETrackValue::MicPrePad), 0);
    EXPECT_EQ(Track(1).GetTrackValue(ETrackValue::MicPrePhantom), 0);
}

TEST_F(EditKeysTest, WithOpenWindowsSetTheViewsOpenTheirWindows) {
    // No modifier is held here: switching the view is what opens the window.
    Broadcast(SSetGlobalOpenWindowsFromChannelStripToken(1));
    desk.Tap("strip2.edit.dyn");
    // Snare's gate is in insert 0, the one the dynamics key finds.
    EXPECT_TRUE(Track(2).GetInsert(0)->IsWindowOpen(0));
    desk.Tap("strip2.edit.pan");
    EXPECT_TRUE(Track(2).GetOutput(true, 0)->IsWindowOpen());
}

} // namespace
