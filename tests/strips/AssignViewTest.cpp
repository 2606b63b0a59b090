// The assignment views played as a person would: stepping through the host's menus with an encoder, entering and
// leaving sub-menus, and committing from the select key or from the fader panels.
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "host/BuiltInSession.h"
#include "platform/srx/TSRX_Controller.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using desk::Desk;

// The values go out as they are in the channel-strip mode token that Show sends, so they must stay
// equal to the modes the surface knows.
enum View : std::int16_t { kInputAssign = 1, kOutputAssign = 2, kSendAssign = 3, kInsertAssign = 4 };

// Googletest builds a new fixture for each test, so every test starts from a newly opened session,
// and modifiers, settings or assignments left changed at its end do not reach the next one.
class AssignViewTest : public testing::Test {
protected:
    // Declared before desk, whose initializer takes it: members are built in order of declaration
    // and destroyed in reverse, so the stream outlives the desk.
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override { desk.OpenSession(); }

    // The id must be that of a track in the session, since the result of the lookup is
    // dereferenced without a check.
    vandra::Track& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    MenuChoice Input(std::uint32_t id) { return Track(id).GetInputAssignInfo().input; }
    // Sends count from 0, so send A is 0 and send B is 1; the calls for a main output pass 0.
    // Check numOutputs before reading outputs[0], as an output assigned to none has no entries.
    OutputAssignInfo Outputs(std::uint32_t id, bool main, std::int16_t send) {
        return Track(id).GetOutput(main, send)->GetOutputAssignInfo();
    }
    // Inserts count from 0 while rows count from 1: row 3 is insert 2. A result of 0 means either
    // an empty insert or none found at that index.
    std::uint32_t PlugIn(std::uint32_t id, std::int16_t insert) {
        const vandra::Insert* plugIn = Track(id).FindInsert(insert);
        return plugIn != nullptr ? plugIn->GetPlugInID() : 0;
    }
    void Broadcast(const SZunSDSToken& token) { desk.GetUnit(0)->SendAllControllersToken(token); }
    void Show(View view) { Broadcast(SSetGlobalChannelStripModeToken(view)); }
    // The commit that the fader panels send. It reaches every strip at once, whereas a select key
    // commits only its own row, and unlike that key it opens no window.
    void CommitAll() { Broadcast(SCommitPendingAssignmentsToken()); }
};

TEST_F(AssignViewTest, TheEncoderStepsThroughTheInputsAndTheSelectKeyCommitsTheChoice) {
    Show(kInputAssign);
    // Value gives a display's text inside quotes, padded with spaces to six characters, so the
    // expected strings must carry the padding too.
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"In 1  \"");
    EXPECT_TRUE(desk.IsLit("strip1.control.select6")) << "the current input";
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"      \"") << "only the bottom row is in use";

    desk.Turn("strip1.control.rotary6", 2);
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"In 3  \"");
    // A MenuChoice is the sub-menu's place in the root and then the item's place in it, both from
    // 0: In 1 is {1, 0}. The display already shows In 3, but the host keeps the old input until a
    // commit.
    EXPECT_EQ(Input(1), (MenuChoice{1, 0})) << "a turn alone changes nothing";
    // From index 2 a turn of 100 would reach 102; it stops at the last input, index 15, instead of
    // wrapping or running on into the next sub-menu.
    desk.Turn("strip1.control.rotary6", 100);
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"In 16 \"") << "the turn stays within the sub-menu";

    desk.Tap("strip1.control.select6");
    EXPECT_EQ(Input(1), (MenuChoice{1, 15}));
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"In 16 \"");
    EXPECT_TRUE(desk.IsLit("strip1.control.select6"));
}

TEST_F(AssignViewTest, CommittingWithoutATurnChangesNothingInAnyView) {
    for (View view : {kInputAssign, kOutputAssign, kSendAssign, kInsertAssign}) {
        Show(view);
        // Counted after the view is shown, so that only the commits and the select keys can raise
        // it.
        const std::uint32_t changes = desk.GetHost().GetChangeCount();
        CommitAll();
        // Goes through all six rows, including those that have nothing to assign in the current
        // view.
        for (std::int16_t row = 1; row <= 6; ++row)
            desk.Tap("strip1.control.select" + std::to_string(row));
        EXPECT_EQ(desk.GetHost().GetChangeCount(), changes) << "view " << view;
    }
    EXPECT_EQ(Input(1), (MenuChoice{1, 0}));
    EXPECT_EQ(Outputs(1, true, 0).numOutputs, 2);
    // Track 5 has eight outputs but its row shows a single one. If the commit took that one as a
    // new choice, the other seven would be lost.
    EXPECT_EQ(Outputs(5, true, 0).numOutputs, 8) << "the first of several outputs pending is no change";
    EXPECT_EQ(PlugIn(1, 0), vandra::PlugIn::kEQ);
}

TEST_F(AssignViewTest, SubMenusAreEnteredAndLeftAndRememberWhereTheHandWas) {
    Show(kInputAssign);
    // The function key leaves the sub-menu and the row lands on the entry it came from, so one
    // step further on is the next sub-menu, the busses.
    desk.Tap("strip1.control.function6");
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Input>\"") << "back on the sub-menu's entry in the root";
    desk.Tap("strip1.control.function6");
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Input>\"") << "nothing above the root";

    CommitAll();
    EXPECT_EQ(Input(1), (MenuChoice{1, 0})) << "a sub-menu is no choice";

    desk.Turn("strip1.control.rotary6", 1);
    // On a sub-menu's entry the select key enters it instead of committing, so the host's input is
    // still In 1 here.
    desk.Tap("strip1.control.select6");
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Bus 1 \"") << "first visit: the first entry";
    // Three steps from Bus 1 give Bus 4. Leaving and entering again must come back to it although
    // nothing has been committed yet.
    desk.Turn("strip1.control.rotary6", 3);
    desk.Tap("strip1.control.function6");
    desk.Tap("strip1.control.select6");
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Bus 4 \"") << "back where the hand left it";

    CommitAll();
    EXPECT_EQ(Input(1), (MenuChoice{2, 3}));

    // Showing another view and returning makes the row start afresh from the host's input, now {2,
    // 3}, so leaving and entering the sub-menu again leads to Bus 4.
    Show(kOutputAssign);
    Show(kInputAssign);
    desk.Tap("strip1.control.function6");
    desk.Tap("strip1.control.select6");
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Bus 4 \"") << "the host's input again";
}

TEST_F(AssignViewTest, ATrackWithoutAnInputHasADarkRowThatCommitsNothing) {
    Show(kInputAssign);
    EXPECT_EQ(Input(8).index, MenuChoice::kNoChoice);
    EXPECT_EQ(desk.Value("strip8.control.rotary6"), "0x0000");
    // The count covers the whole host, so it also shows that the broadcast commit changed nothing
    // on the other strips.
    const std::uint32_t changes = desk.GetHost().GetChangeCount();
    desk.Turn("strip8.control.rotary6", 1);
    desk.Tap("strip8.control.select6");
    CommitAll();
    EXPECT_EQ(Input(8).index, MenuChoice::kNoChoice);
    EXPECT_EQ(desk.GetHost().GetChangeCount(), changes);
}

TEST_F(AssignViewTest, TheOutputViewCommitsOneOutputOrNone) {
    Show(kOutputAssign);
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Out 1 \"");
    // Four steps from Out 1 give Out 5, which is {1, 4}. Track 1 had two outputs before, and the
    // commit replaces both with this one.
    desk.Turn("strip1.control.rotary6", 4);
    CommitAll();
    ASSERT_EQ(Outputs(1, true, 0).numOutputs, 1);
    EXPECT_EQ(Outputs(1, true, 0).outputs[0], (MenuChoice{1, 4}));
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Out 5 \"");

    // Leaving the sub-menu lands on its entry, item 1 of the root; one step back is item 0,
    // "none". That is an item and no sub-menu, so the select key commits it at once and the track
    // ends with no output.
    desk.Tap("strip1.control.function6");
    desk.Turn("strip1.control.rotary6", -1);
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"none  \"");
    desk.Tap("strip1.control.select6");
    EXPECT_EQ(Outputs(1, true, 0).numOutputs, 0);
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"none  \"");
}

TEST_F(AssignViewTest, SendRowsFollowTheBottomJustifySetting) {
    Show(kSendAssign);
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Bus 1 \"");
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Bus 2 \"");
    EXPECT_EQ(desk.Value("strip1.control.display3"), "\"      \"") << "Kick has no send C";
    // With the setting on, the rows are filled from the bottom up: send A moves from row 1 to row
    // 6 and send B from row 2 to row 5. The keys and encoders move with the displays.
    Broadcast(SSetGlobalBottomJustifySendsInsertsToken(1));
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Bus 1 \"") << "send A at the bottom";
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"      \"");

    // Row 5 is now send B, which fed bus 2, {2, 1}; two steps on is bus 4, {2, 3}.
    desk.Turn("strip1.control.rotary5", 2);
    desk.Tap("strip1.control.select5");
    EXPECT_EQ(Outputs(1, false, 1).outputs[0], (MenuChoice{2, 3})) << "send B now feeds bus 4";
}

TEST_F(AssignViewTest, ASendCommittedFromItsSelectKeyOpensItsWindowWhenAsked) {
    // A lambda, so that each expectation asks the host anew instead of reusing an earlier answer.
    const auto windowOpen = [&] { return Track(1).GetOutput(false, 0)->IsWindowOpen(nullptr, nullptr, nullptr); };
    Show(kSendAssign);
    // The three commits in this test move send A one bus at a time, from bus 1 to busses 2, 3 and
    // 4. Each ASSERT makes sure that the commit took place before the window is judged.
    desk.Turn("strip1.control.rotary1", 1);
    desk.Tap("strip1.control.select1");
    ASSERT_EQ(Outputs(1, false, 0).outputs[0], (MenuChoice{2, 1}));
    EXPECT_FALSE(windowOpen()) << "windows open only when the strip opens them";

    Broadcast(SSetGlobalOpenWindowsFromChannelStripToken(1));
    desk.Turn("strip1.control.rotary1", 1);
    CommitAll();
    ASSERT_EQ(Outputs(1, false, 0).outputs[0], (MenuChoice{2, 2}));
    EXPECT_FALSE(windowOpen()) << "the panels' commit opens none";
    desk.Turn("strip1.control.rotary1", 1);
    desk.Tap("strip1.control.select1");
    ASSERT_EQ(Outputs(1, false, 0).outputs[0], (MenuChoice{2, 3}));
    EXPECT_TRUE(windowOpen());

    // The sends view knows it open: its select key with modifier 2 closes it.
    desk.Tap("global1.sends");
    // The modifier is set in the host and not by a key of the desk; the surface has to take it
    // from there.
    ASSERT_TRUE(desk.GetHost().SetState("modifier2", 1));
    desk.Tap("strip1.control.select1");
    EXPECT_FALSE(windowOpen());
}

TEST_F(AssignViewTest, ASendAssignedToNoneIsOutOfUseUntilItFeedsABusAgain) {
    const auto level = [&] { return Track(1).GetOutput(false, 0)->GetOutputValue(EOutputValue::Level); };
    Show(kSendAssign);
    // Out of the busses' sub-menu to its root, where item 0 is "none".
    desk.Tap("strip1.control.function1");
    // The busses are item 2 of the root, so five steps back would pass the start; the turn stops
    // at item 0.
    desk.Turn("strip1.control.rotary1", -5);
    ASSERT_EQ(desk.Value("strip1.control.display1"), "\"none  \"");
    desk.Tap("strip1.control.select1");
    EXPECT_EQ(Outputs(1, false, 0).numOutputs, 0);

    // The sends view: send A's row is blank and dark, and its encoder and keys do nothing.
    desk.Tap("global1.sends");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"      \"");
    EXPECT_EQ(desk.Value("strip1.control.rotary1"), "0x0000");
    EXPECT_EQ(desk.Value("strip1.control.rotary2"), "0xFFE0") << "send B still feeds bus 2";
    // Read after the send was set to none, so that the comparison covers only what the encoder and
    // the function key do to a row out of use.
    const std::int32_t before = level();
    desk.Turn("strip1.control.rotary1", 5);
    desk.Tap("strip1.control.function1");
    EXPECT_EQ(level(), before);
    EXPECT_EQ(Track(1).GetOutput(false, 0)->GetOutputValue(EOutputValue::Mute), 0);

    // Fed again, it is back in use.
    desk.Tap("global1.sendassign");
    desk.Turn("strip1.control.rotary1", 1);
    // One step on from "none" is a sub-menu, so it takes two taps: the first enters it, the second
    // commits the entry that it shows.
    desk.Tap("strip1.control.select1");
    desk.Tap("strip1.control.select1");
    ASSERT_EQ(Outputs(1, false, 0).numOutputs, 1);
    desk.Tap("global1.sends");
    EXPECT_EQ(desk.Value("strip1.control.rotary1"), "0xFFE0");
    desk.Turn("strip1.control.rotary1", 5);
    EXPECT_NE(level(), before);
}

TEST_F(AssignViewTest, TheInsertViewPutsAPlugInIntoAnInsertAndOpensItsWindowWhenAsked) {
    const auto windowOpen = [&](std::int16_t insert) { return Track(1).FindInsert(insert)->IsWindowOpen(0); };
    Show(kInsertAssign);
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"EQ    \"");
    EXPECT_EQ(desk.Value("strip1.control.display3"), "\"none  \"");
    // Insert 3 is empty, so its row starts in the root at "none", and two steps lead to the
    // dynamics sub-menu. The first tap enters it; the second, now on Gate, commits.
    desk.Turn("strip1.control.rotary3", 2);
    EXPECT_EQ(desk.Value("strip1.control.display3"), "\"Dynam>\"");
    desk.Tap("strip1.control.select3");
    desk.Turn("strip1.control.rotary3", 1);
    EXPECT_EQ(desk.Value("strip1.control.display3"), "\"Gate  \"");
    desk.Tap("strip1.control.select3");
    EXPECT_EQ(PlugIn(1, 2), vandra::PlugIn::kGate);
    EXPECT_FALSE(windowOpen(2)) << "windows open only when the strip opens them";

    Broadcast(SSetGlobalOpenWindowsFromChannelStripToken(1));
    // Gate comes right after the compressor in the sub-menu: one step back and the panels' commit
    // put in the compressor, then one step forward and the select key bring Gate back and open its
    // window.
    desk.Turn("strip1.control.rotary3", -1);
    CommitAll();
    EXPECT_EQ(PlugIn(1, 2), vandra::PlugIn::kCompressor);
    EXPECT_FALSE(windowOpen(2)) << "the panels' commit opens none";
    desk.Turn("strip1.control.rotary3", 1);
    desk.Tap("strip1.control.select3");
    EXPECT_TRUE(windowOpen(2));

    // The window is Vandra's own: the dynamics panel, following the plug-in put into Kick's second insert, and
    // the window keys light for it.
    desk.Tap("strip1.fader.select");
    // Must be dark beforehand, or the lit key further down would not prove that the new plug-in's
    // window has opened.
    ASSERT_FALSE(desk.IsLit("dyn.window"));
    // Insert 2 stands one step before Gate in the same sub-menu, so no menu has to be entered
    // first. The setting to open windows is still on.
    desk.Turn("strip1.control.rotary2", 1);
    desk.Tap("strip1.control.select2");
    EXPECT_EQ(PlugIn(1, 1), vandra::PlugIn::kGate);
    EXPECT_EQ(desk.Value("dyn.top"), "\"Gate  \"");
    EXPECT_TRUE(desk.IsLit("dyn.window"));
    EXPECT_TRUE(desk.IsLit("windows.plugin"));
}

TEST_F(AssignViewTest, AFavouriteOfTheCurrentPlugInKeepsTheRowWhereItIs) {
    Show(kInsertAssign);
    // Through the favourites to the EQ that insert 1 already holds.
    desk.Tap("strip1.control.function1");
    // Three steps on from the entry of the EQ's own sub-menu is the favourites' entry; the tap
    // enters it, and one more step reaches the EQ.
    desk.Turn("strip1.control.rotary1", 3);
    desk.Tap("strip1.control.select1");
    desk.Turn("strip1.control.rotary1", 1);
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"EQ    \"");
    // The host announces the insert again (its state changed), and the row is re-read.
    desk.GetHost().SetInsertActive(Track(1), 0, false);
    desk.Tap("strip1.control.select1");
    EXPECT_EQ(PlugIn(1, 0), vandra::PlugIn::kEQ);
    // Leaving shows which menu the row was in. Had the re-read moved it to the EQ's usual place,
    // another entry would appear here.
    desk.Tap("strip1.control.function1");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"Favs >\"") << "still inside the favourites";
}

TEST_F(AssignViewTest, ModifiersAndDefaultTurnTheSelectKeyIntoOtherCommands) {
    Show(kInsertAssign);
    desk.GetHost().SetState("modifier4", 1);
    desk.Tap("strip1.control.select1");
    // Takes row 2 out to a sub-menu's entry, where the select key with modifier 4 must send no
    // favourite command.
    desk.Tap("strip1.control.function2");
    desk.Tap("strip1.control.select2");
    // Modifier 4 stays down, so row 4 is tapped with both modifiers held, and this tap sends FAVC
    // where modifier 4 alone sent FAVO.
    desk.GetHost().SetState("modifier3", 1);
    desk.Tap("strip1.control.select4");
    std::vector<std::uint32_t> codes;
    // The host records other commands as well; only these two codes are kept, in the order in
    // which they came.
    for (const auto& received : desk.GetHost().GetCommands())
        if (received.command.code == FourCC("FAVO") || received.command.code == FourCC("FAVC"))
            codes.push_back(received.command.code);
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{FourCC("FAVO"), FourCC("FAVC")}))
        << "a favourite only of an item, never of a sub-menu";
    EXPECT_EQ(PlugIn(1, 0), vandra::PlugIn::kEQ) << "nothing committed";

    // Both modifiers are released first, so that the next taps are changed by Default alone.
    desk.GetHost().SetState("modifier3", 0);
    desk.GetHost().SetState("modifier4", 0);
    Broadcast(SSetGlobalSwitchDownToken(1, 1));
    // Row 2 still stands on the sub-menu's entry from before. With Default down the select key
    // empties the insert instead of entering the sub-menu.
    desk.Tap("strip1.control.select2");
    EXPECT_EQ(PlugIn(1, 1), 0u) << "Default empties the insert";
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"none  \"");
    desk.Tap("strip1.control.select6");
    EXPECT_EQ(PlugIn(1, 0), vandra::PlugIn::kEQ) << "a row without an insert does nothing";
}

} // namespace
