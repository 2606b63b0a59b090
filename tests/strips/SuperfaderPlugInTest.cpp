// The superfader bank in plug-in mode, played on the desk: the one plug-in of the focused track spread over the
// strips' rows by their place in the bank, paged, mapped and flipped onto the faders, its setup keys and streams,
// and what survives a reopen and a restart.
#include "../banks/CenterDesk.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTokenTask.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Passed as the strip index to ChangeStripTrack on unit 0, where it changes the focused track
// instead of the track of a numbered strip.
constexpr std::int16_t kFocusStrip = -1;
constexpr std::uint32_t kKick = 1, kKeys = 4;
// Keys' delay: 120 controls, named by role and group (Time1, Fdbk1, Mix1, Sync1, Time2 ...), 15 pages of eight.
constexpr std::int16_t kDelayInsert = 0;
// Controls count from 1 in groups of four, so the eleventh group starts at 4 * 10 + 1 = 41. In
// pages of eight that is page 5, index 0, the top row of the bank while the first page is 0.
constexpr std::int32_t kTime11 = 41;

class SuperfaderPlugInTest : public banks::CenterDesk {
protected:
    explicit SuperfaderPlugInTest(std::size_t packs = desk::Desk::kDefaultPacks)
        : CenterDesk(packs) {}

    // Unit 0 is the center section and unit 1 the first sixteen strips. The cast is unchecked, so
    // the index must name a unit that exists and is a TQV4_Controller.
    TQV4_Controller& Unit(std::size_t unit) { return static_cast<TQV4_Controller&>(*desk.GetUnit(unit)); }
    // Each unit keeps its own copy of the map block, and a change has to reach them all, which is
    // why some tests compare unit 0 with unit 1. The result is a reference: a test that needs an
    // earlier state must copy the block by value.
    const SuperfaderPlugInMapBlock& Block(std::size_t unit = 1) { return *Unit(unit).GetGlobalSuperfaderPlugInState(); }
    // The focus has to move first, because the bank shows the plug-in of the focused track. The
    // key is tapped rather than held, since a long hold opens the setup mode, and a tap during the
    // setup mode ends it.
    void ShowKeysDelay() {
        desk.GetUnit(0)->ChangeStripTrack(kFocusStrip, kKeys, true);
        desk.Tap("superfader.plugin");
    }
    const TInsertSectionDataIf& Delay() { return *Track(kKeys).GetInsert(kDelayInsert); }
    // A page and index from the map block become a control number by page * 8 + index + 1: page 0,
    // index 2 is control 3, Mix1. Stream 0 is the left side of the stereo delay.
    std::int32_t DelayValue(std::int32_t control, std::int16_t stream = 0) {
        return Delay().GetControlValue(stream, control, EPlugInControlValue::Value);
    }
    // Row 1 is the top row and shows the highest page: row r shows page firstPage + 6 - r. The
    // values keep their quotes and are padded to six characters, so both belong in an expected
    // text.
    std::vector<std::string> Rows(const std::string& strip) {
        std::vector<std::string> rows;
        for (int row = 1; row <= 6; ++row)
            rows.push_back(desk.Value(strip + ".control.display" + std::to_string(row)));
        return rows;
    }
    // Sets the state of the switch by token instead of through a desk key. The switch stays down
    // until a second call with false, so a test that goes on to normal key presses has to release
    // it.
    void HoldSwitch(GlobalSwitch key, bool down) {
        Broadcast(SSetGlobalSwitchDownToken(static_cast<std::int16_t>(key), down ? 1 : 0));
    }
};

// The superfader bank is eight strips (13 to 20) by default: one bank of eight, six pages at once.
TEST_F(SuperfaderPlugInTest, TheBankSpreadsThePlugInOverItsRowsAndPagesItByTheBank) {
    ShowKeysDelay();
    // With the first page at 0 the rows show pages 5 down to 0. Each page holds two groups of four
    // controls, so the first strip steps by two groups from row to row.
    EXPECT_THAT(Rows("strip13"),
                ElementsAre("\"Time11\"", "\"Time9 \"", "\"Time7 \"", "\"Time5 \"", "\"Time3 \"", "\"Time1 \""));
    EXPECT_EQ(desk.Value("strip14.control.display6"), "\"Fdbk1 \"") << "the next strip shows the next control";
    EXPECT_EQ(desk.Value("strip20.control.display6"), "\"Sync2 \"");
    EXPECT_EQ(desk.Value("strip21.control.display6"), "\"Pan   \"") << "past the bank the main bank's view stays";

    EXPECT_TRUE(desk.IsLit("strip13.control.pageup"));
    EXPECT_FALSE(desk.IsLit("strip13.control.pagedown"));
    desk.Tap("strip13.control.pageup");
    // A step is as large as the number of rows, six pages, so no page is shown twice: the bottom
    // row moves from page 0 to 6 and then to 12.
    EXPECT_EQ(Block().firstPage, 6);
    EXPECT_EQ(desk.Value("strip13.control.display6"), "\"Time13\"");
    EXPECT_EQ(desk.Value("strip20.control.display6"), "\"Sync14\"") << "every strip of the bank pages with it";
    desk.Tap("strip20.control.pageup");
    EXPECT_EQ(Block().firstPage, 12);
    // Row 6 shows page 12, row 5 page 13 and row 4 page 14, whose first control is 14 * 8 + 1 =
    // 113, Time29. The 120 controls end with this page.
    EXPECT_EQ(desk.Value("strip13.control.display4"), "\"Time29\"") << "page 14, the last";
    EXPECT_EQ(desk.Value("strip13.control.display3"), "\"      \"") << "past the last page a row maps nothing";
    EXPECT_FALSE(desk.IsLit("strip13.control.pageup"));
    desk.Tap("strip13.control.pageup");
    EXPECT_EQ(Block().firstPage, 12) << "no page past the plug-in's";

    // A first page between the steps pages down to the first page, not below it.
    SuperfaderPlugInMapBlock between = Block();
    // The keys alone reach only multiples of six, so the odd start is set by token. A full step
    // down from 3 would give -3, which has to stop at 0.
    between.firstPage = 3;
    Broadcast(SSetGlobalSuperfaderPlugInStateToken(kKeys, kDelayInsert, between));
    desk.Tap("strip13.control.pagedown");
    EXPECT_EQ(Block().firstPage, 0);
    EXPECT_EQ(Block(0).firstPage, 0);
    EXPECT_FALSE(desk.IsLit("strip13.control.pagedown"));
    desk.Tap("strip13.control.pagedown");
    EXPECT_EQ(Block().firstPage, 0);
}

TEST_F(SuperfaderPlugInTest, AFlippedFaderMovesThePlugInControlAndShowsWhatTheHostSendsBack) {
    ShowKeysDelay();
    EXPECT_EQ(desk.Value("strip13.fader.display"), "\"Keys :\"") << "without a map the bank names the plug-in";
    EXPECT_EQ(desk.Value("strip14.fader.display"), "\"Delay \"");
    desk.Tap("superfader.flip");
    // The mode is 0 without a map, 1 for the assigned map and 2 for the flip. The flip row counts
    // from 0 at the top, so flip row 0 is display row 1.
    ASSERT_EQ(Block().faderMapMode, 2u);
    ASSERT_EQ(Block().flipRow, 0) << "six pages or more: the flip starts on the top row";
    EXPECT_EQ(desk.Value("strip13.fader.display"), "\"Time11\"");
    EXPECT_EQ(Unit(0).GetGlobalSuperfaderPlugInState()->flipRow, 0);

    const std::int32_t before = DelayValue(kTime11);
    // The value is read after the release, so the fader is checked as it stands once the touch is
    // over and the host has answered.
    desk.Press("strip13.fader.fader");
    desk.Move("strip13.fader.fader", 900);
    desk.Release("strip13.fader.fader");
    EXPECT_NE(DelayValue(kTime11), before) << "the host's control moved";
    EXPECT_EQ(desk.Value("strip13.fader.fader"), "900") << "and its value came back to the motor";
    EXPECT_EQ(desk.Value("strip13.control.rotary1"), desk.Value("strip13.fader.rotary1"))
        << "the same control's ring follows";

    // Turning the row's rotary moves the same control, and the fader follows the host.
    desk.Turn("strip13.control.rotary1", -20);
    // Only the direction is checked, because the distance that twenty steps cover is not what this
    // test is about.
    EXPECT_LT(std::stoi(desk.Value("strip13.fader.fader")), 900);
}

TEST_F(SuperfaderPlugInTest, TheRowsShowTheFlipRowTheKeysControlsAndTheAutomationEnables) {
    ShowKeysDelay();
    const auto attribute = [&](const std::string& element) { return desk.StateOf(element)->cell->attribute; };
    // The first press turns the flip on at row 0 and each further one moves it down a row, so four
    // presses reach flip row 3, which is display row 4.
    for (int press = 0; press < 4; ++press)
        desk.Tap("superfader.flip");
    ASSERT_EQ(Block().flipRow, 3);
    for (const char* strip : {"strip13", "strip20"}) {
        EXPECT_NE(attribute(std::string(strip) + ".control.display4"),
                  attribute(std::string(strip) + ".control.display3"))
            << strip << ": the flip row in its own colour";
        // The rows on both sides of the flip row must look alike. Without this check a colour that
        // differs on every row would pass too.
        EXPECT_EQ(attribute(std::string(strip) + ".control.display3"),
                  attribute(std::string(strip) + ".control.display5"));
    }

    // The switch-info switch shows each row's key control: the delay's switches, blank over continuous controls.
    HoldSwitch(GlobalSwitch::SwitchInfo, true);
    // Strip 16 is the fourth of the bank, so its bottom row holds control 4, a switch. Strip 13
    // holds Time1, which is continuous and has no key control to show.
    EXPECT_EQ(desk.Value("strip16.control.display6"), "\"Sync1 \"");
    EXPECT_EQ(desk.Value("strip13.control.display6"), "\"      \"");
    HoldSwitch(GlobalSwitch::SwitchInfo, false);
    EXPECT_EQ(desk.Value("strip13.control.display6"), "\"Time1 \"");

    // With plug-in auto-enable on, a touch toggles the control's automation enable and the ring is dark.
    Broadcast(SSetGlobalPIAutoEnableModeToken(1));
    EXPECT_EQ(desk.Value("strip13.control.rotary6"), "0x0000");
    // The bottom row of the first strip is page 0, index 0, so the automation enable is read from
    // control 1.
    desk.Tap("strip13.control.rotary6");
    EXPECT_NE(Delay().GetControlValue(0, 1, EPlugInControlValue::AutoEnable), 0);
    EXPECT_TRUE(desk.IsLit("strip13.control.auto6"));
}

TEST_F(SuperfaderPlugInTest, MapAssignmentWritesAndRemovesAFadersControlAndIgnoresOffsetsPastTheBlock) {
    ShowKeysDelay();
    desk.Tap("superfader.map");
    ASSERT_EQ(Block().faderMapMode, 1u);
    EXPECT_EQ(desk.Value("strip14.fader.display"), "\"      \"") << "a mapped fader without a control shows nothing";

    // The select key only arms the assignment for its strip, here offset 1 counted from strip 13.
    // The next control touched in the rows completes it, so the order of the two taps matters.
    desk.Tap("strip14.fader.select");
    EXPECT_TRUE(Unit(1).GetGlobalSuperfaderPlugInMapAssignMode());
    EXPECT_TRUE(IsFlashing("strip14.fader.select"));
    desk.Tap("strip15.control.rotary6"); // a touch: Mix1, page 0 index 2
    EXPECT_FALSE(Unit(1).GetGlobalSuperfaderPlugInMapAssignMode()) << "an assignment ends the map assignment";
    // The entry holds the page and the index within it, not a row, so it keeps its control when
    // the bank is paged. A page of -1 marks an offset without an assignment.
    EXPECT_EQ(Block().faderPage[1], 0);
    EXPECT_EQ(Block().faderIndex[1], 2);
    EXPECT_EQ(desk.Value("strip14.fader.display"), "\"Mix1  \"");
    desk.Move("strip14.fader.fader", 100);
    EXPECT_NE(DelayValue(3), 0) << "the fader drives Mix1";
    EXPECT_EQ(desk.Value("strip15.control.rotary6"), "0xC000") << "and its ring follows";

    desk.Tap("strip14.fader.select");
    desk.Tap("strip15.control.rotary6");
    EXPECT_EQ(Block().faderPage[1], -1) << "a second assignment of the same control removes it";

    // An assignment for an offset that the block has no entry for writes nothing.
    const SuperfaderPlugInMapBlock before = Block();
    // The mode is armed by token because this bank has only offsets 0 to 7 and no select key could
    // ask for 48. The touch that follows must neither write the block nor broadcast anything.
    Broadcast(SSetGlobalSuperfaderPlugInMapAssignModeToken(1, 48));
    EXPECT_THAT(Broadcasts([&] { desk.Tap("strip15.control.rotary6"); }), IsEmpty());
    EXPECT_EQ(Block(), before);
}

TEST_F(SuperfaderPlugInTest, DefaultWithSelectClearsAssignmentsAndADroppedRequestChangesNoUnit) {
    ShowKeysDelay();
    desk.Tap("superfader.map");
    for (const char* strip : {"strip13", "strip14"}) {
        desk.Tap(std::string(strip) + ".fader.select");
        // A function key assigns the strip's switch, whereas a rotary touch assigns its fader. The
        // same key is used for both strips, so one control may stand at two offsets at once.
        desk.Tap("strip15.control.function6");
    }
    ASSERT_EQ(Block().switchPage[0], 0);
    ASSERT_EQ(Block().switchPage[1], 0);

    HoldSwitch(GlobalSwitch::Default, true);
    desk.Run("host transport 7"); // scrubbing: the request is dropped
    desk.Tap("strip13.fader.select");
    // Both units are checked because a unit that cleared its own copy before the request was
    // accepted would now differ from the other one.
    EXPECT_EQ(Block(0).switchPage[0], 0) << "the center section's copy is untouched";
    EXPECT_EQ(Block(1).switchPage[0], 0);
    desk.Run("host transport 0");

    desk.Tap("strip13.fader.select");
    EXPECT_EQ(Block().switchPage[0], -1);
    EXPECT_EQ(Block().switchPage[1], 0) << "only the pressed strip's";
    // Default is still held from above, and the clearing needs both switches. Strip 20 has no
    // assignment of its own, so the entry of strip 14 can only go through Do-To-All.
    HoldSwitch(GlobalSwitch::DoToAll, true);
    desk.Tap("strip20.fader.select");
    EXPECT_EQ(Block().switchPage[1], -1) << "with Do-To-All every strip's";
    EXPECT_EQ(Block(0), Block(1));
}

class SuperfaderPlugInWideTest : public SuperfaderPlugInTest {
protected:
    // Four packs give the 64 strips that the search below runs over, enough for a bank that
    // reaches offset 48.
    SuperfaderPlugInWideTest()
        : SuperfaderPlugInTest(4) {}
};

TEST_F(SuperfaderPlugInWideTest, AStripPastTheMapBlocksOffsetsStartsNoAssignment) {
    // The bank has to be allowed more than 48 strips before it is shown, or no strip would stand
    // at an offset that the map block lacks.
    Broadcast(SSetGlobalSuperfaderMaxBankSizeToken(56));
    ShowKeysDelay();
    desk.Tap("superfader.map");
    std::string past;
    // The strip is searched for by its offset, so the test does not depend on where the bank
    // begins. Strips count from 1 and sixteen make a unit: strip 50 is unit 4, index 1. The bank
    // index is compared as well, because another bank can have a strip at the same offset.
    for (std::size_t strip = 1; strip <= 64 && past.empty(); ++strip)
        if (desk.GetUnit((strip - 1) / 16 + 1)
                    ->GetBankStripRelBankOffset(static_cast<std::int16_t>((strip - 1) % 16)) == 48 &&
            desk.GetUnit((strip - 1) / 16 + 1)->GetBankIndex(static_cast<std::int16_t>((strip - 1) % 16)) == 1)
            past = "strip" + std::to_string(strip);
    // Without a match the name would be empty and the tap below would go to an element that does
    // not exist.
    ASSERT_FALSE(past.empty());
    EXPECT_THAT(Broadcasts([&] { desk.Tap(past + ".fader.select"); }), IsEmpty());
    EXPECT_FALSE(Unit(1).GetGlobalSuperfaderPlugInMapAssignMode());
}

TEST_F(SuperfaderPlugInTest, SetupKeysLabelTheMuteKeysAndChooseTheStreamTheBankShows) {
    ShowKeysDelay();
    // A hold opens the setup mode where a tap would not, so press, wait and release have to stay
    // separate steps.
    desk.Press("superfader.plugin");
    desk.Wait(61);
    desk.Release("superfader.plugin");
    ASSERT_TRUE(Unit(1).GetGlobalSFPISetupMode());
    std::vector<std::string> labels;
    for (int strip = 13; strip <= 20; ++strip)
        labels.push_back(desk.Value("strip" + std::to_string(strip) + ".fader.display"));
    EXPECT_THAT(labels, ElementsAre("\"Bypass\"", "\"Comp  \"", "\"Safe  \"", "\"AutoEn\"", "\"Link  \"", "\"TargtS\"",
                                    "\"GroupS\"", "\"BypS  \""));

    // Stream select: the bottom rows of the first two strips stand for the stereo delay's two streams.
    desk.Tap("strip18.fader.mute");
    EXPECT_EQ(Unit(1).GetGlobalSFPISetupModeValue(), 1u);
    EXPECT_TRUE(desk.IsLit("strip18.fader.mute"));
    EXPECT_EQ(desk.Value("strip13.control.display6"), "\"Left  \"");
    EXPECT_EQ(desk.Value("strip14.control.display6"), "\"Right \"");
    EXPECT_EQ(desk.Value("strip13.control.display5"), "\"      \"");
    EXPECT_TRUE(desk.IsLit("strip13.control.select6")) << "the stream shown";
    // Choosing the stream already shown must send nothing. The second tap proves that the key does
    // work when the stream differs.
    EXPECT_THAT(Broadcasts([&] { desk.Tap("strip13.control.select6"); }), IsEmpty());
    EXPECT_THAT(Broadcasts([&] { desk.Tap("strip14.control.select6"); }),
                Contains(StartsWith("broadcast SETV QNSI 01 00")));
    EXPECT_EQ(Block().stream, 1);
    // Strip indexes within a unit count from 0, so 14 is strip 15. No key was pressed on that
    // strip, which shows that the stream belongs to the whole bank.
    EXPECT_EQ(desk.GetUnit(1)->GetStripTarget(14).GetEffectTarget().GetEffectStream(), 1) << "strip 15 too";
    EXPECT_TRUE(desk.IsLit("strip14.control.select6"));

    // Stream bypass: a function key bypasses its row's stream; no release follows.
    desk.Tap("strip18.fader.mute");
    desk.Tap("strip20.fader.mute");
    EXPECT_EQ(Unit(1).GetGlobalSFPISetupModeValue(), 3u);
    desk.Tap("strip13.control.function6");
    EXPECT_TRUE(Delay().IsStreamBypassed(0));
    EXPECT_FALSE(Delay().IsStreamBypassed(1));
    EXPECT_TRUE(desk.IsLit("strip13.control.function6"));
    // Bypassing a stream does not select it: the bank still shows stream 1, chosen above.
    EXPECT_FALSE(desk.IsLit("strip13.control.select6"));

    // The Bypass key takes the whole plug-in out; the Safe key protects it.
    desk.Tap("strip13.fader.mute");
    EXPECT_EQ(Delay().GetCombinedBypassState(), kBypassOut);
    EXPECT_TRUE(desk.IsLit("strip13.fader.mute"));
    desk.Tap("strip15.fader.mute");
    EXPECT_TRUE(Delay().IsRecordProtected());
    EXPECT_TRUE(desk.IsLit("strip15.fader.mute"));
}

TEST_F(SuperfaderPlugInTest, TheSetupKeysFollowTheSetupValueAndReleaseWhatTheyPressed) {
    ShowKeysDelay();
    desk.Press("superfader.plugin");
    desk.Wait(61);
    desk.Release("superfader.plugin");
    EXPECT_THAT(Broadcasts([&] { desk.Tap("strip18.fader.mute"); }), Contains("broadcast SETV QNSU 01 00 01 00 00 00"));
    EXPECT_THAT(Broadcasts([&] { desk.Tap("strip18.fader.mute"); }), Contains("broadcast SETV QNSU 01 00 00 00 00 00"))
        << "the same key again clears the value";
    EXPECT_FALSE(desk.IsLit("strip18.fader.mute"));

    // A Bypass press is released with its insert even when the setup mode ended in between.
    desk.Press("strip13.fader.mute");
    EXPECT_EQ(Delay().GetCombinedBypassState(), kBypassOut);
    desk.Tap("superfader.plugin");
    ASSERT_FALSE(Unit(1).GetGlobalSFPISetupMode());
    desk.Release("strip13.fader.mute");
    EXPECT_EQ(Delay().GetCombinedBypassState(), kBypassOut) << "a release does not put it back";
    EXPECT_EQ(desk.Value("strip14.fader.display"), "\"DELAY \"") << "the bypassed plug-in's name is written large";
    EXPECT_EQ(desk.Value("strip13.fader.display"), "\"Keys :\"") << "but not its track's";

    // Outside the setup mode, with a map, the mute key drives its control; with auto-enable it only toggles the
    // control's automation enable.
    desk.Tap("superfader.flip");
    Broadcast(SSetGlobalPIAutoEnableModeToken(1));
    desk.Tap("strip16.fader.mute"); // the top row's key: Sync11
    EXPECT_EQ(DelayValue(44), TSRX_Utils::kMinExtValue);
    EXPECT_NE(Delay().GetControlValue(0, 44, EPlugInControlValue::AutoEnable), 0);
    // The value was still at its minimum after the first tap, so the jump to the maximum comes
    // from this second tap alone, with auto-enable off.
    Broadcast(SSetGlobalPIAutoEnableModeToken(0));
    desk.Tap("strip16.fader.mute");
    EXPECT_EQ(DelayValue(44), TSRX_Utils::kMaxExtValue);
    EXPECT_TRUE(desk.IsLit("strip16.fader.mute"));
}

TEST_F(SuperfaderPlugInTest, TheBankFollowsTheFocusUnlessLocked) {
    ShowKeysDelay();
    desk.GetUnit(0)->ChangeStripTrack(kFocusStrip, kKick, true);
    EXPECT_EQ(TrackOnStrip(13), kKick);
    // Kick's plug-ins belong to the dedicated sections: the bank names the track and says it shows none.
    EXPECT_EQ(desk.Value("strip13.fader.display"), "\"Kick :\"");
    EXPECT_EQ(desk.Value("strip14.fader.display"), "\"No Ins\"");
    EXPECT_EQ(desk.Value("strip13.control.display6"), "\"      \"");
    // Going back to Keys shows that the empty view was due to the focused track and that the bank
    // is still in plug-in mode. Only then is the lock set and the same change of focus repeated.
    desk.GetUnit(0)->ChangeStripTrack(kFocusStrip, kKeys, true);
    EXPECT_EQ(desk.Value("strip13.control.display6"), "\"Time1 \"");
    desk.Tap("superfader.lock");
    desk.GetUnit(0)->ChangeStripTrack(kFocusStrip, kKick, true);
    EXPECT_EQ(TrackOnStrip(13), kKeys) << "locked";
    EXPECT_EQ(desk.Value("strip13.control.display6"), "\"Time1 \"");
}

TEST_F(SuperfaderPlugInTest, TheEditBypassKeyBypassesTheStreamTheBankShows) {
    ShowKeysDelay();
    desk.Tap("strip16.edit.bypass");
    EXPECT_TRUE(Delay().IsStreamBypassed(0));
    EXPECT_FALSE(Delay().IsStreamBypassed(1));
    EXPECT_TRUE(desk.IsLit("strip13.edit.bypass")) << "every strip shows the one stream";
    EXPECT_EQ(desk.Value("strip14.fader.display"), "\"DELAY \"") << "a mixed bypass writes the name large";
    Broadcast(SSetGlobalPIAutoEnableModeToken(1));
    // With auto-enable on, the lamp shows the bypass's automation enable and no longer the bypass
    // itself. It goes dark although stream 0 is still bypassed, and lights again once the enable
    // is set.
    EXPECT_FALSE(desk.IsLit("strip13.edit.bypass"));
    desk.Tap("strip13.edit.bypass");
    EXPECT_NE(Delay().GetInsertValue(EInsertValue::MasterBypassAutoEnable), 0);
    EXPECT_TRUE(Delay().IsStreamBypassed(0)) << "auto-enable leaves the bypass";
    EXPECT_TRUE(desk.IsLit("strip13.edit.bypass"));
}

TEST_F(SuperfaderPlugInTest, BankPageAndMapSurviveReopen) {
    ShowKeysDelay();
    // Paging first makes the saved page differ from its default. The touch on the bottom row then
    // stores page 6, index 2, which is control 6 * 8 + 3 = 51, Mix13.
    desk.Tap("strip13.control.pageup");
    desk.Tap("superfader.map");
    desk.Tap("strip14.fader.select");
    desk.Tap("strip15.control.rotary6");
    const SuperfaderPlugInMapBlock saved = Block();
    ASSERT_EQ(saved.firstPage, 6);
    ASSERT_EQ(saved.faderPage[1], 6);

    desk.ReopenSession();
    // ShowKeysDelay is not called again after the reopen, so the mode, the track and the page must
    // all come from the session.
    EXPECT_EQ(Unit(1).GetGlobalSuperfaderMode(), SuperfaderMode::PlugIn);
    EXPECT_EQ(TrackOnStrip(13), kKeys);
    EXPECT_EQ(Block().firstPage, 6);
    EXPECT_EQ(Block().faderMapMode, 1u);
    EXPECT_EQ(Block().faderPage[1], 6);
    EXPECT_EQ(desk.Value("strip13.control.display6"), "\"Time13\"");
    EXPECT_EQ(desk.Value("strip14.fader.display"), "\"Mix13 \"");
}

TEST_F(SuperfaderPlugInTest, ThePlugInsMapComesBackFromTheApplicationsCopyAfterARestart) {
    ShowKeysDelay();
    desk.Tap("superfader.map");
    desk.Tap("strip14.fader.select");
    desk.Tap("strip15.control.rotary6");
    ASSERT_EQ(Block().faderPage[1], 0);

    // A new session without saved preferences: only the application's copy of the maps remains.
    desk.Restart();
    desk.OpenSession();
    // The normal mode proves that the session's own state is gone, so a map found after this line
    // cannot have come from it.
    EXPECT_EQ(Unit(1).GetGlobalSuperfaderMode(), SuperfaderMode::Normal);
    ShowKeysDelay();
    EXPECT_EQ(Block().faderPage[1], 0) << "the delay's map came back";
    EXPECT_EQ(Block().faderIndex[1], 2);
    EXPECT_EQ(Block().faderMapMode, 0u) << "the map mode is the track's and stayed with the session";
    // The map came back but is not in use while the map mode is 0, so the key has to be tapped
    // before the fader shows its control.
    desk.Tap("superfader.map");
    EXPECT_EQ(desk.Value("strip14.fader.display"), "\"Mix1  \"");
}

// Every key of the bank, pressed in turn, leaves the queue empty after a bounded number of messages: no key makes
// the host and the surface answer each other for ever.
TEST_F(SuperfaderPlugInTest, NoKeySequenceKeepsHostAndSurfaceAnsweringEachOther) {
    ShowKeysDelay();
    // The order matters, since the keys build on each other: a fader select arms an assignment and
    // the rotary or function key after it completes it.
    const std::vector<std::string> keys = {
        "superfader.flip",          "strip13.control.pageup",  "superfader.flip",      "superfader.map",
        "strip14.fader.select",     "strip15.control.rotary6", "strip13.fader.select", "strip16.control.function5",
        "strip13.control.pagedown", "strip14.fader.mute",      "strip16.edit.bypass",  "superfader.flip",
        "superfader.lock",          "superfader.plugin",       "superfader.plugin",    "strip13.control.select6",
    };
    for (const std::string& key : keys) {
        // Both checks are needed. The count catches a long exchange that does end, and the idle
        // check catches messages still waiting after the tap.
        const std::size_t messages = Traced("", [&] { desk.Tap(key); }).size();
        EXPECT_LT(messages, 2000u) << key;
        EXPECT_TRUE(Host().GetTokenTask().IsIdle()) << key;
    }
    desk.Press("superfader.plugin");
    desk.Wait(61);
    desk.Release("superfader.plugin");
    // The same keys have other meanings after the long hold. Strip 18 comes before the select key
    // and strip 20 before the function key because each chooses what the following key does.
    for (const char* key : {"strip18.fader.mute", "strip14.control.select6", "strip20.fader.mute",
                            "strip13.control.function6", "strip16.fader.mute", "strip13.fader.mute"}) {
        EXPECT_LT(Traced("", [&] { desk.Tap(key); }).size(), 2000u) << key;
        EXPECT_TRUE(Host().GetTokenTask().IsIdle()) << key;
    }
}

} // namespace
