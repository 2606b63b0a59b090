// The insert-name and insert views played as a person would: the names and lights of a track's inserts, bypass
// and safe state, the layout settings and the pan row, entering one insert, its controls turned, pressed, touched and
// paged, the fader on a flipped row, and what the view keeps in the strip's saved state.
#include "../core/UnitFixture.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Utils.h"
#include "platform/srx/TTokenTask.h"
#include "platform/srx/TTrackDataIf.h"
#include "strips/TQV4_StripCntlSect.h"
#include "strips/TQV4_StripCntlSectInsrtMode.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace {

using desk::Desk;

// Plays a desk with an open session through strip keys, encoders, touches and the fader, and
// compares cells, lights and rings with the inserts and the pan that the host's tracks report. The
// first fixture starts on strip 1's names, from where a select key enters an insert; tests of
// strip 4 first tap that strip's own insert key. Layout and mode settings go out as tokens
// broadcast from unit 0 and last until another token changes them, so the order of broadcasts
// within a test matters. The second fixture does without the desk: it starts a fader pack alone
// and passes hand-built records to the insert view's state reader.
constexpr std::int16_t kSwitchInfo = 0;
// Like kSwitchInfo, this is the number by which SSetGlobalSwitchDownToken names a held key; the
// token's second argument is 1 while the key is down and 0 when it is let go.
constexpr std::int16_t kDefault = 1;
// Kick's EQ lays its 27 continuous controls on five pages of six encoders.
constexpr int kEQPages = 5;

class InsertViewTest : public testing::Test {
protected:
    // Declared before the desk, which is built with a reference to it.
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override {
        desk.OpenSession();
        desk.Tap("strip1.edit.insert");
    }

    TTrackDataIf& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    TSRX_Controller& Pack1() { return *desk.GetUnit(1); }
    void Broadcast(const SZunSDSToken& token) { desk.GetUnit(0)->SendAllControllersToken(token); }
    // Reads the first track's main output. Position is 0 in the centre, and the same call with
    // Touched tells whether the pan is held.
    std::int32_t Pan(EPanValue value = EPanValue::Position) {
        return Track(1).GetOutput(true, 0)->GetPanValue(kPanPosition, true, value);
    }
    // Counts inserts from 0, so Bypass(1) is the compressor on row 2. The insert must be filled,
    // for GetInsert gives null for an emptied one.
    std::int32_t Bypass(std::int16_t insert) {
        return Track(1).GetInsert(insert)->GetInsertValue(EInsertValue::Bypass);
    }
    // A control of Kick's EQ by its number: the first encoder of page 0 is control 1, its first key control 4.
    std::int32_t Control(std::int32_t number, EPlugInControlValue value = EPlugInControlValue::Value) {
        return Track(1).GetInsert(0)->GetControlValue(0, number, value);
    }
};

TEST_F(InsertViewTest, TheNamesShowTheTracksPlugInsAndTheirCategories) {
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"EQ    \"");
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Comp  \"");
    EXPECT_EQ(desk.Value("strip1.control.display3"), "\"      \"");
    // The category lights go by row: the EQ lights only the first lamp of row 1, and the
    // compressor only the dynamics lamp of row 2.
    EXPECT_TRUE(desk.IsLit("strip1.control.eq1"));
    EXPECT_FALSE(desk.IsLit("strip1.control.dyn1"));
    EXPECT_TRUE(desk.IsLit("strip1.control.dyn2"));
    EXPECT_FALSE(desk.IsLit("strip1.control.eq2"));

    // Justified to the bottom, the first insert sits on the bottom row and the top row is empty.
    Broadcast(SSetGlobalBottomJustifySendsInsertsToken(1));
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"EQ    \"");
    EXPECT_EQ(desk.Value("strip1.control.display5"), "\"Comp  \"");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"      \"");
    // The keys must move with the names: counted from the bottom, insert 1 lies on row 6 - 1 = 5,
    // and the key of that row has to reach it.
    desk.Tap("strip1.control.function5");
    EXPECT_EQ(Bypass(1), kBypassOut);

    // A flop row swaps with the bottom row both ways.
    Broadcast(SSetGlobalBottomJustifySendsInsertsToken(0));
    // The token counts rows from 0, so 1 is the second row: its compressor goes to row 6, and the
    // empty bottom cell takes its place.
    Broadcast(SSetGlobalFaderFlopRowToken(1));
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Comp  \"");
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"      \"");
}

TEST_F(InsertViewTest, TheFunctionKeyBypassesTheInsertAndShowsIt) {
    desk.Tap("strip1.control.function2");
    EXPECT_EQ(Bypass(1), kBypassOut);
    EXPECT_TRUE(desk.IsLit("strip1.control.function2"));
    EXPECT_FALSE(desk.IsLit("strip1.control.function1"));

    struct Case {
        std::int16_t valueMode;
        const char* shown;
    };
    // While Switch Info is held, the cell tells about the key: value mode 0 shows what the key
    // does, mode 1 the present value, which is Out because the tap above bypassed the insert.
    for (const Case& c : {Case{0, "\"Bypass\""}, Case{1, "\"   Out\""}}) {
        Broadcast(SSetGlobalControlScribbleDisplayModeToken(c.valueMode));
        Broadcast(SSetGlobalSwitchDownToken(kSwitchInfo, 1));
        EXPECT_EQ(desk.Value("strip1.control.display2"), c.shown) << "value mode " << c.valueMode;
        Broadcast(SSetGlobalSwitchDownToken(kSwitchInfo, 0));
        EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Comp  \"");
    }

    // In safe-enable mode the key and its light are the insert's safe state.
    Broadcast(SSetGlobalSafeEnableModeToken(1));
    // The compressor is still bypassed, but it is not protected, so its light has to go dark as
    // soon as the key changes its meaning.
    EXPECT_FALSE(desk.IsLit("strip1.control.function2"));
    desk.Tap("strip1.control.function1");
    EXPECT_TRUE(Track(1).GetInsert(0)->IsRecordProtected());
    EXPECT_TRUE(desk.IsLit("strip1.control.function1"));
    EXPECT_EQ(Bypass(0), kBypassIn);

    // With the plug-in auto-enable mode, the bypass's automation enable.
    Broadcast(SSetGlobalSafeEnableModeToken(0));
    Broadcast(SSetGlobalPIAutoEnableModeToken(1));
    // The compressor is still out from the first tap. A tap that reached the bypass as well would
    // bring it back in, which the last check would show.
    desk.Tap("strip1.control.function2");
    EXPECT_EQ(Track(1).GetInsert(1)->GetInsertValue(EInsertValue::MasterBypassAutoEnable), 1);
    EXPECT_TRUE(desk.IsLit("strip1.control.function2"));
    EXPECT_EQ(Bypass(1), kBypassOut) << "unchanged";
}

TEST_F(InsertViewTest, TheSelectKeyOpensTheInsertClearsItOrTogglesItsWindow) {
    // With modifier 2 held, the select key works the plug-in's window and leaves the strip on the
    // names. It is let go again below, because the later taps need the key's other meanings.
    desk.Run("host modifier2 1");
    desk.Tap("strip1.control.select2");
    EXPECT_TRUE(Track(1).GetInsert(1)->IsWindowOpen(0));
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Comp  \"") << "still the names";
    desk.Tap("strip1.control.select2");
    EXPECT_FALSE(Track(1).GetInsert(1)->IsWindowOpen(0));
    desk.Run("host modifier2 0");

    // Holding Default turns the same key into one that empties the insert, so the name and the
    // category light have to go with it.
    Broadcast(SSetGlobalSwitchDownToken(kDefault, 1));
    desk.Tap("strip1.control.select2");
    Broadcast(SSetGlobalSwitchDownToken(kDefault, 0));
    EXPECT_EQ(Track(1).GetInsert(1), nullptr) << "the insert is emptied";
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"      \"");
    EXPECT_FALSE(desk.IsLit("strip1.control.dyn2"));

    desk.Tap("strip1.control.select1");
    // The strip is counted from 0, and the target names insert 0 and stream 0.
    EXPECT_EQ(Pack1().GetStripTarget(0), FloatingStripTarget::Insert(0, 0));
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Freq1 \"");
    EXPECT_EQ(desk.Value("strip1.control.display4"), "\"Freq2 \"");
    desk.Tap("strip1.control.select3");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Freq1 \"") << "an empty insert opens nothing";
}

TEST_F(InsertViewTest, AnInsertViewThatComesBackWithoutItsPlugInShowsTheNames) {
    // From the inserts-inactive view the EQ is made inactive under the insert view that shows it, then that view
    // comes back with the view key, or after a reopen.
    for (const char* back : {"tap global1.insertsinact", "session reopen"}) {
        desk.Tap("strip1.control.select1");
        ASSERT_EQ(desk.Value("strip1.control.display1"), "\"Freq1 \"");
        desk.Tap("global1.insertsinact");
        desk.Tap("strip1.control.function1");
        // Two ways back lead to the same check: a key tap that leaves the inactive view, and a
        // reopened session that has to restore the view from what was saved.
        desk.Run(back);
        EXPECT_EQ(desk.Value("strip1.control.display1"), "\"EQ    \"") << back;
        EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Comp  \"") << back;
        EXPECT_TRUE(desk.IsLit("strip1.edit.insert")) << back;
        // Undoes the round for the next one: the EQ is made active again from the inactive view,
        // and the last tap returns to the names, where select1 can open it.
        desk.Tap("global1.insertsinact");
        desk.Tap("strip1.control.function1");
        desk.Tap("global1.insertsinact");
    }
}

TEST_F(InsertViewTest, SwitchingSafeModeRedrawsTheCellsThatShowIt) {
    Broadcast(SSetGlobalControlScribbleDisplayModeToken(1));
    Broadcast(SSetGlobalSwitchDownToken(kSwitchInfo, 1));
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"    In\"");
    // No key of the strip is touched between the checks, so the cell has to be redrawn by the mode
    // switch itself: it changes from the bypass value to the safe state and back.
    desk.Tap("global1.safe");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Off   \"");
    desk.Tap("global1.safe");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"    In\"");
}

TEST_F(InsertViewTest, ControlsTurnPressAndShowTheirValues) {
    desk.Tap("strip1.control.select1");
    const std::int32_t before = Control(1);
    desk.Turn("strip1.control.rotary1", 8);
    EXPECT_GT(Control(1), before);
    Broadcast(SSetGlobalControlScribbleDisplayModeToken(1));
    // The controls start at 50.0%. Only the turned one may leave that value, and its neighbour
    // shows that the turn went to no other row.
    EXPECT_NE(desk.Value("strip1.control.display1"), "\" 50.0%\"");
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\" 50.0%\"");

    // A key drives the page's switch: its light shows it, and the presence light that there is one.
    EXPECT_TRUE(desk.IsLit("strip1.control.pre1"));
    desk.Tap("strip1.control.function1");
    // A switch that is off lies at kMinExtValue, so anything above it counts as on.
    EXPECT_GT(Control(4), TSRX_Utils::kMinExtValue);
    EXPECT_TRUE(desk.IsLit("strip1.control.function1"));
    Broadcast(SSetGlobalSwitchDownToken(kSwitchInfo, 1));
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"    On\"") << "Switch Info shows the key's control";

    // With all of modifiers 2, 3 and 4 held the key toggles the control's automation enable instead.
    Broadcast(SSetGlobalSwitchDownToken(kSwitchInfo, 0));
    // The three modifiers stay held to the end of the test, since the encoder check below depends
    // on them too.
    for (const char* modifier : {"host modifier2 1", "host modifier3 1", "host modifier4 1"})
        desk.Run(modifier);
    desk.Tap("strip1.control.function1");
    EXPECT_EQ(Control(4, EPlugInControlValue::AutoEnable), 1);
    EXPECT_GT(Control(4), TSRX_Utils::kMinExtValue) << "the switch stays";
    // Taken after the earlier turn, so that the comparison shows whether this second turn still
    // gets through.
    const std::int32_t turned = Control(1);
    desk.Turn("strip1.control.rotary1", 8);
    EXPECT_EQ(Control(1), turned) << "the encoders rest";
}

TEST_F(InsertViewTest, ATouchIsHeldUntilReleasedAndShowsTheValue) {
    desk.Tap("strip1.control.select1");
    desk.Press("strip1.control.rotary2");
    EXPECT_NE(Control(2, EPlugInControlValue::Touch), 0);
    // The display mode was not switched to values here, so it is the touch alone that brings the
    // value into the cell.
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\" 50.0%\"");
    desk.Release("strip1.control.rotary2");
    EXPECT_EQ(Control(2, EPlugInControlValue::Touch), 0);

    // Leaving the view lets go of what is held.
    desk.Press("strip1.control.rotary3");
    desk.Tap("strip1.edit.insert");
    EXPECT_EQ(Control(3, EPlugInControlValue::Touch), 0);
    EXPECT_EQ(Pack1().GetStripTarget(0).GetTargetType(), FloatingStripTarget::kNone) << "and of the insert";
}

TEST_F(InsertViewTest, ThePageKeysStepThroughThePlugInsPages) {
    desk.Tap("strip1.control.select1");
    EXPECT_TRUE(desk.IsLit("strip1.control.pageup"));
    EXPECT_FALSE(desk.IsLit("strip1.control.pagedown"));
    desk.Tap("strip1.control.pagedown");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Freq1 \"") << "no page below the first";

    desk.Tap("strip1.control.pageup");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Freq3 \"");
    EXPECT_TRUE(desk.IsLit("strip1.control.pagedown"));
    desk.Turn("strip1.control.rotary1", 4);
    // Page 0 takes control numbers 1 to 8, keys included, which puts the first encoder of page 1
    // at 9.
    EXPECT_GT(Control(9), 0) << "page 1's first encoder is the ninth control";
    // Starts on page 1 and sends four steps up: three reach page 4, the last of five, and the
    // fourth has to change nothing.
    for (int page = 1; page < kEQPages; ++page)
        Broadcast(SGlobalPageUpDownToken(1));
    EXPECT_FALSE(desk.IsLit("strip1.control.pageup")) << "the last page";
    // Four full pages take 4 * 6 = 24 of the 27 continuous controls, so the last page has three
    // and its fourth cell is blank.
    EXPECT_EQ(desk.Value("strip1.control.display4"), "\"      \"") << "the last page is not full";
    Broadcast(SGlobalPageUpDownToken(0));
    EXPECT_TRUE(desk.IsLit("strip1.control.pageup"));
}

TEST_F(InsertViewTest, TheFlippedRowsControlIsOnTheFaderAndLetGoUnderAHeldFader) {
    desk.Tap("strip1.control.select1");
    // Row 1 counted from 0 is the second encoder row, hence control 2 and its name on the fader's
    // display.
    Broadcast(SSetGlobalFaderFlipRowToken(1));
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Gain1 \"");
    const std::int32_t before = Control(2);
    desk.Press("strip1.fader.fader");
    desk.Move("strip1.fader.fader", 1023);
    EXPECT_GT(Control(2), before);
    EXPECT_NE(Control(2, EPlugInControlValue::Touch), 0);
    // The flip ends while the fader is still held, so the release arrives when the fader no longer
    // stands for this control. Without care for that order, the control would stay touched in the
    // host.
    Broadcast(SSetGlobalFaderFlipRowToken(-1));
    desk.Release("strip1.fader.fader");
    EXPECT_EQ(Control(2, EPlugInControlValue::Touch), 0) << "switching the flip off leaves nothing touched";
}

TEST_F(InsertViewTest, TheLayoutSettingsJustifyTheInsertsAndPutThePanOnTheBottomRow) {
    // The rows are listed from display 1 at the top to display 6 at the bottom.
    struct Case {
        std::uint8_t bottom;
        std::uint8_t pan;
        std::array<const char*, 6> rows;
    };
    constexpr const char* kBlank = "\"      \"";
    for (const Case& c : {
             Case{0, 1, {"\"EQ    \"", "\"Comp  \"", kBlank, kBlank, kBlank, "\"Pan   \""}},
             Case{1, 0, {kBlank, kBlank, kBlank, kBlank, "\"Comp  \"", "\"EQ    \""}},
             Case{1, 1, {kBlank, kBlank, kBlank, "\"Comp  \"", "\"EQ    \"", "\"Pan   \""}},
         }) {
        // Both settings are sent for every case because they last: the second case would otherwise
        // keep the pan row of the first.
        Broadcast(SSetGlobalBottomJustifySendsInsertsToken(c.bottom));
        Broadcast(SSetGlobalPanOnBottomEncoderToken(c.pan));
        for (std::size_t row = 0; row < c.rows.size(); ++row)
            EXPECT_EQ(desk.Value("strip1.control.display" + std::to_string(row + 1)), c.rows[row])
                << "bottom " << int(c.bottom) << " pan " << int(c.pan) << " row " << row + 1;
    }
    // The last case's settings still hold. The pan takes row 6, so insert n counted from the
    // bottom lies on row 5 - n: the EQ on 5, the compressor on 4.
    desk.Tap("strip1.control.function5");
    EXPECT_EQ(Bypass(0), kBypassOut) << "with both on, the first insert lies on row 5";

    // The stereo track's main output pans with a panner that this row does not drive: the cell stays empty.
    desk.Tap("strip4.edit.insert");
    EXPECT_EQ(desk.Value("strip4.control.display6"), kBlank);
    // An encoder under an empty cell must not move anything: the pan is read back as still 0.
    desk.Turn("strip4.control.rotary6", 10);
    EXPECT_EQ(Track(4).GetOutput(true, 0)->GetPanValue(kPanPosition, true, EPanValue::Position), 0);
}

TEST_F(InsertViewTest, ThePanRowPansTheMainOutputAndItsRingFollows) {
    Broadcast(SSetGlobalPanOnBottomEncoderToken(1));
    // The ring's value before the first turn, kept as the picture of a centred pan for the
    // comparison after the host moves it back.
    const std::string centred = desk.Value("strip1.control.rotary6");
    desk.Turn("strip1.control.rotary6", 10);
    EXPECT_GT(Pan(), 0);
    EXPECT_NE(desk.Value("strip1.control.rotary6"), centred) << "the ring shows the new pan";
    desk.Press("strip1.control.rotary6");
    EXPECT_EQ(Pan(EPanValue::Touched), 1);
    desk.Release("strip1.control.rotary6");
    EXPECT_EQ(Pan(EPanValue::Touched), 0);

    // The host moves the pan back: the ring follows the token, without a turn.
    {
        // The host's change is made inside this scope, which ends with the block and so before the
        // ring is read.
        TTokenTask::Scope scope(&desk.GetHost().GetTokenTask());
        desk.GetHost().SetPanValue(Track(1), true, 0, kPanPosition, true, EPanValue::Position, 0, kExtentThisTrack);
    }
    EXPECT_EQ(desk.Value("strip1.control.rotary6"), centred);

    desk.Tap("strip1.control.select6");
    // The select key of the pan row must leave the pan view as it was. The static_cast is not
    // checked at run time: it relies on the third subset level being the strip's control section.
    EXPECT_TRUE(
        static_cast<TQV4_StripCntlSect&>(*desk.GetUnit(1)->GetSubSet(0)->GetSubSet(0)->GetSubSet(0)).GetPanView())
        << "a mono track's panner has no second side to switch to";
    desk.Turn("strip1.control.rotary1", 10);
    EXPECT_EQ(Pan(), 0) << "an insert row's encoder leaves the pan alone";
}

TEST_F(InsertViewTest, AFlippedPanRowGoesOntoTheFaderAndLetsGoWhenTheFlipEnds) {
    Broadcast(SSetGlobalPanOnBottomEncoderToken(1));
    // Row 5 counted from 0 is the sixth, where the setting above has put the pan.
    Broadcast(SSetGlobalFaderFlipRowToken(5));
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Pan   \"");
    desk.Press("strip1.fader.fader");
    desk.Move("strip1.fader.fader", 1000);
    EXPECT_GT(Pan(), 0);
    EXPECT_EQ(Pan(EPanValue::Touched), 1);
    // A turn this far to the left would take the pan down from where the fader put it, if the
    // encoder still drove it.
    desk.Turn("strip1.control.rotary6", -50);
    EXPECT_GT(Pan(), 0) << "the flipped row's own encoder does nothing";

    Broadcast(SSetGlobalFaderFlipRowToken(-1));
    // Checked before the release: ending the flip has to let go of the pan by itself. The later
    // checks make sure that the release neither touches the pan again nor leaves the output level
    // held.
    EXPECT_EQ(Pan(EPanValue::Touched), 0);
    desk.Release("strip1.fader.fader");
    EXPECT_EQ(Pan(EPanValue::Touched), 0);
    EXPECT_FALSE(Track(1).GetOutput(true, 0)->IsLevelTouched(-1)) << "the fader's release finds nothing held";
}

TEST_F(InsertViewTest, TheViewComesBackWithTheSessionOnItsInsertStreamAndPage) {
    desk.Tap("strip4.edit.insert");
    desk.Tap("strip4.control.select1");
    desk.Tap("strip4.control.pageup");
    desk.Press("strip4.edit.insert");
    // Keeps the insert key down long enough to count as a hold, which opens the stream list; a
    // short tap would go back to the names, as it does elsewhere in these tests.
    desk.Wait(62);
    desk.Release("strip4.edit.insert");
    desk.Tap("strip4.control.select5");
    desk.Tap("strip4.edit.insert"); // leaving the stream list announces the strip's state, page and all
    // Confirms page and stream before the reopen; otherwise the same text afterwards would not
    // prove that they were restored.
    ASSERT_EQ(desk.Value("strip4.control.display1"), "\"Time3 \"");
    desk.ReopenSession();
    // Strip 4 is index 3, and the target has to carry insert 0 together with stream 1, the one
    // chosen from the list.
    EXPECT_EQ(Pack1().GetStripTarget(3), FloatingStripTarget::Insert(0, 1));
    EXPECT_EQ(desk.Value("strip4.control.display1"), "\"Time3 \"");
}

TEST_F(InsertViewTest, ATargetOtherThanAnInsertNamesNoInsert) {
    desk.Tap("strip1.control.select1");
    // The main output's side value lies where an insert target keeps its insert.
    Pack1().ChangeStripTarget(0, FloatingStripTarget::kMainOutput, Track(1).GetTrackID(), 1, 0, kWindowLeave, false);
    desk.Run("host modifier2 1");
    desk.Tap("strip1.edit.insert");
    const auto& commands = desk.GetHost().GetCommands();
    // Calling back() on an empty list is undefined, so the test has to stop here when no command
    // was sent.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().command.code, FourCC("OPEF"));
    // The command's argument 1 is the insert: 0 for the EQ, where a misread target would give 1.
    EXPECT_EQ(commands.back().command.Arg(1), 0) << "still the EQ's window";
}

TEST_F(InsertViewTest, AWholeStripInTheInsertViewFitsItsSavedState) {
    desk.Tap("strip4.edit.insert");
    desk.Tap("strip4.control.select1");
    desk.Press("strip4.edit.insert");
    desk.Wait(62);
    desk.Release("strip4.edit.insert");
    // Twice the capacity, so that a state which has grown too large can still be written and is
    // caught by the last check through its size.
    std::array<std::uint8_t, 2 * LocalStateBlock::kCapacity> bytes{};
    TSRX_ComponentSet& strip = *Pack1().GetSubSet(3);
    const std::size_t used = Pack1().SaveLocalState(strip, bytes);
    // A save that wrote nothing would meet the upper limit as well, so it is ruled out first.
    EXPECT_GT(used, 0u);
    EXPECT_LE(used, LocalStateBlock::kCapacity);
}

// The view's saved state, read straight from its record.
class InsertViewStateTest : public testing::Test {
protected:
    UnitFixture world;
    // The pack, its control section and the view are each taken from the member before, so their
    // order of declaration must stay.
    TQV4_FaderPack& pack = world.Start<TQV4_FaderPack>(kSRX_FaderPack);
    TSRX_ComponentSet& control = *pack.GetSubSet(0)->GetSubSet(0)->GetSubSet(0);
    TQV4_StripCntlSectInsrtMode& view =
        dynamic_cast<TQV4_StripCntlSectInsrtMode&>(*control.GetInterpreter(TQV4_StripCntlSect::kInsertMode));

    // Writes a record in the order in which the view reads it and passes it straight to the
    // reader. The view is not reset first, so a second call meets what the first one left.
    void Read(std::int16_t insert, std::int16_t page, std::int16_t stream, bool channelSelect) {
        std::vector<std::uint8_t> bytes;
        Cmn_VectorOutStream memory(bytes);
        Sys_CrossPlatformOutStream out(memory);
        {
            // The header writer lives only in this block, so it is done with the record before the
            // bytes are read.
            FF_StreamHeaderWriter record(nullptr, out, view.GetStreamID(), 3);
            out.Write(insert);
            out.Write(page);
            out.Write(stream);
            out.Write(channelSelect);
        }
        Cmn_MemBufferInStream source(bytes.data(), bytes.data() + bytes.size());
        Sys_CrossPlatformInStream in(source);
        view.StreamInLocalState(in);
    }
    // The page as the view writes it back.
    std::int16_t WrittenPage() {
        std::vector<std::uint8_t> bytes;
        Cmn_VectorOutStream memory(bytes);
        Sys_CrossPlatformOutStream out(memory);
        view.StreamOutLocalState(out);
        // The page comes after the two bytes of the insert and lies in bytes 10 and 11, low byte
        // first: page 4 is 4 | (0 << 8). at() throws if the record is too short to hold it.
        return static_cast<std::int16_t>(bytes.at(10) | (bytes.at(11) << 8));
    }
};

TEST_F(InsertViewStateTest, AStoredInsertThatCannotBeOneResetsTheView) {
    Read(3, 2, 1, true);
    EXPECT_EQ(view.GetInsert(), 3);
    EXPECT_EQ(view.GetStream(), 1);
    EXPECT_TRUE(view.IsChannelSelectMode());
    // Insert 7 is refused along with the rest of its record. The first read left insert 3, stream
    // 1 and channel select on, so the zeros below come from a reset and not from an untouched
    // view.
    Read(7, 2, 1, true);
    EXPECT_EQ(view.GetInsert(), 0);
    EXPECT_EQ(view.GetStream(), 0);
    EXPECT_FALSE(view.IsChannelSelectMode());
    EXPECT_EQ(WrittenPage(), 0);
}

TEST_F(InsertViewStateTest, AStoredPageBelowTheFirstIsTheFirst) {
    // Only the page is repaired here: the insert of the same record is kept, unlike the whole
    // reset that a wrong insert brings.
    Read(2, -3, 0, false);
    EXPECT_EQ(view.GetInsert(), 2);
    EXPECT_EQ(WrittenPage(), 0);
    // A page above 0 passes through unchanged, which shows that the 0 before was a repair and not
    // a page that is never stored.
    Read(2, 4, 0, false);
    EXPECT_EQ(WrittenPage(), 4);
}

} // namespace
