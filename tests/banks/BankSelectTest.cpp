// The bank-number keys, played on the desk: the groups and custom groups they bring into the superfader bank, the
// group commands that held modifiers and the group-enable display make of them, and Edit's single and double press.
#include "CenterDesk.h"

#include "banks/TQV4_BankSelectSessMode.h"
#include "core/TQV4_GlobalTokens.h"
#include "core/TQV4_GlobalValues.h"
#include "platform/tarnext/TarnExt.h"

#include <gmock/gmock.h>

namespace {

using banks::CenterDesk;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = TQV4_BankSelectSessMode;

constexpr std::int16_t kSuperfaderBank = TSRX_Controller::kSuperfaderBank;

class BankSelectTest : public CenterDesk {
protected:
    // One tick passes after the broadcast, so a test that enters two modes in a row lets two ticks
    // go by.
    void Enter(SuperfaderMode mode) {
        Broadcast(SSetGlobalSuperfaderModeToken(static_cast<std::int16_t>(mode), 0));
        desk.Wait(1);
    }
    // This is the first pack's copy of the bank state; unit 0 is not a pack.
    const TBankState& SuperfaderBank() { return desk.GetUnit(1)->GetBankState(kSuperfaderBank); }
};

// Each range covers twelve groups, so the key is the group less 12 times the range: 14 in range 1
// is key 2, and 26 in range 2 is 26 - 24 = 2. Group 27 would give key 3 but lies past the last
// group, 26. Negative groups and range 3 have no key either.
TEST(BankSelectKeys, AKeyStandsForAGroupOfItsRangeAndOnlyAGroupThatExistsHasAKey) {
    struct Case {
        std::int32_t group;
        std::uint32_t range;
        std::int32_t key;
    };
    const Case cases[] = {{0, 0, 0},
                          {11, 0, 11},
                          {12, 0, Mode::kNoKey},
                          {14, 1, 2},
                          {23, 1, 11},
                          {26, 2, 2},
                          {27, 2, Mode::kNoKey},
                          {40, 2, Mode::kNoKey},
                          {-1, 0, Mode::kNoKey},
                          {-5, 1, Mode::kNoKey},
                          {5, 3, Mode::kNoKey}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mode::SwitchForGroupIndex(c.group, c.range), c.key) << c.group << " in range " << c.range;
        // The way back is checked only for real keys, because kNoKey stands for no group. Key 2 in
        // range 2 gives 2 + 24 = 26 again.
        if (c.key != Mode::kNoKey) {
            EXPECT_EQ(Mode::GroupIndexForSwitch(c.key, c.range), c.group);
        }
    }
}

TEST_F(BankSelectTest, FromNormalAKeyEntersTheLastGroupModeWithItsGroup) {
    Broadcast(SSetGlobalSuperfaderLastGroupModeToken(static_cast<std::int16_t>(SuperfaderMode::Groups)));
    // Keys count from 0 in the tokens, so key6 is 5. Range 2 would make it 5 + 24 = 29, past the
    // last group, and the plain 5 is used instead.
    Broadcast(SSetGlobalSuperfaderGroupRangeToken(2));
    const std::uint32_t changes = Host().GetChangeCount();
    // Each unit then hears the bank that the superfader asked for, and names its group again.
    EXPECT_THAT(Broadcasts([&] { desk.Tap("bankselect.key6"); }),
                testing::IsSupersetOf({"broadcast SETV QNKG 05 00", "broadcast SETV QNSF 03 00 01 00"}))
        << "group 29 does not exist, so the key number is taken";
    EXPECT_EQ(SuperfaderBank().GetFilterType(), TBankState::kGroup);
    EXPECT_EQ(SuperfaderBank().GetFilterParam(), 5u);
    EXPECT_GT(Host().GetChangeCount(), changes);
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-1), nullptr);

    // The last group mode decides only when a key is pressed from Normal, so the test goes back
    // there before it tries custom groups. There key8 stands for custom group 7.
    Enter(SuperfaderMode::Normal);
    Broadcast(SSetGlobalSuperfaderLastGroupModeToken(static_cast<std::int16_t>(SuperfaderMode::CustomGroups)));
    EXPECT_THAT(Broadcasts([&] { desk.Tap("bankselect.key8"); }),
                testing::IsSupersetOf({"broadcast SETV QNCB 07 00", "broadcast SETV QNSF 04 00 01 00"}));
    EXPECT_EQ(SuperfaderBank().GetFilterType(), TBankState::kCustomGroup);
}

TEST_F(BankSelectTest, InGroupModeAKeyFillsTheSuperfaderBankWithTheGroupAcrossThePacks) {
    Enter(SuperfaderMode::Groups);
    // The key stands for group 1, which has two member tracks. The superfader bank is still eight
    // strips wide, and strips without a member stay blank.
    EXPECT_THAT(Traced("command", [&] { desk.Tap("bankselect.key2"); }), ElementsAre("command FBAB 1 8 2 2 4 1 0 0"));
    // Eight strips in the middle of the two packs: strips 13 to 20, across the boundary.
    EXPECT_EQ(SuperfaderBank().GetNumMembers(), 2);
    EXPECT_EQ(SuperfaderBank().GetNumStrips(), 8);
    // The 32 strips less 8 leave 12 on each side, so the bank starts on strip 13. Four of its
    // strips lie on each pack.
    EXPECT_EQ(TrackOnStrip(13), 1u);
    EXPECT_EQ(TrackOnStrip(14), 2u);
    EXPECT_EQ(TrackOnStrip(15), 0u);
    // Strip indexes count from 0 within a pack: index 3 on the second pack is strip 16 + 3 + 1 =
    // 20.
    EXPECT_EQ(desk.GetUnit(2)->GetBankIndex(3), kSuperfaderBank) << "strip 20";
    EXPECT_EQ(desk.GetUnit(2)->GetBankIndex(4), TSRX_Controller::kMainBank) << "strip 21";
    EXPECT_EQ(TrackOnStrip(12), 12u);
    EXPECT_EQ(TrackOnStrip(21), 13u) << "the main bank goes on past the superfader bank";
    EXPECT_TRUE(desk.IsLit("bankselect.key2")) << "the group index followed the bank";
    EXPECT_FALSE(desk.IsLit("bankselect.key1"));

    EXPECT_THAT(Broadcasts([&] { desk.Tap("bankselect.key2"); }), ElementsAre("broadcast SETV QNSF 00 00 01 00"))
        << "the group shown leaves group mode";
}

TEST_F(BankSelectTest, HeldModifiersAndTheEnableDisplayMakeGroupCommands) {
    Enter(SuperfaderMode::Groups);
    // Modifiers 2 and 4 together turn a key press into a toggle of that key's group. Holding
    // modifier 3 as well, further down, makes the same press send GRDG instead.
    Host().SetState("modifier2", 1);
    Host().SetState("modifier4", 1);
    // Group 3 is edit-only, so its toggle sends 0; the host switches it on, and the display follows.
    EXPECT_THAT(Traced("command", [&] { desk.Tap("bankselect.key4"); }), ElementsAre("command GRTA 3 0 1 0 0 0 0 0"));
    Host().SetState("modifier3", 1);
    EXPECT_THAT(Traced("command", [&] { desk.Tap("bankselect.key2"); }), ElementsAre("command GRDG 1 1 0 0 0 0 0 0"));
    // The modifiers are let go first, so that the presses below act through the enable display
    // alone.
    Host().SetState("modifier2", 0);
    Host().SetState("modifier3", 0);
    Host().SetState("modifier4", 0);

    Broadcast(SSetGlobalSuperfaderGroupEnableModeToken(1));
    desk.Wait(1);
    EXPECT_TRUE(desk.IsLit("bankselect.key2")) << "Drums is enabled";
    EXPECT_TRUE(desk.IsLit("bankselect.key3"));
    EXPECT_TRUE(desk.IsLit("bankselect.key4")) << "Vox was switched on above";
    // Each press switches the group: Music, a mix group, goes off and on again.
    for (const bool lit : {false, true}) {
        // The command is the same both times because it asks for a toggle and not for a given
        // state. Only the light tells which way the group went.
        EXPECT_THAT(Traced("command", [&] { desk.Tap("bankselect.key3"); }),
                    ElementsAre("command GRTA 2 1 1 0 0 0 0 0"));
        EXPECT_EQ(desk.IsLit("bankselect.key3"), lit);
    }

    Broadcast(SSetGlobalSuperfaderGroupRangeToken(2));
    desk.Wait(1);
    // Key4 in range 2 is 3 + 24 = 27, one past the last group, so the key sends nothing and stays
    // dark.
    EXPECT_THAT(Traced("command", [&] { desk.Tap("bankselect.key4"); }), IsEmpty()) << "group 27 does not exist";
    EXPECT_EQ(desk.Value("bankselect.key4"), "0");
}

TEST_F(BankSelectTest, EditTogglesAssignmentAndADoublePressCommits) {
    Enter(SuperfaderMode::Groups);
    desk.Tap("bankselect.key2");
    // The clock may stand anywhere: a first press close to tick 0 is still a single press.
    TarnSetTickCount(5);
    EXPECT_THAT(Broadcasts([&] { desk.Tap("bankselect.edit"); }), ElementsAre("broadcast SETV QNGG 01 00"));
    EXPECT_TRUE(IsFlashing("bankselect.edit"));

    // A second press 21 ticks after a single one is a single press again; one within 20 commits.
    desk.Tap("bankselect.edit");
    // The untraced tap just above has ended assignment, which is why the next press, 21 ticks
    // later, switches it on again with 01.
    desk.Wait(21);
    EXPECT_THAT(Broadcasts([&] { desk.Tap("bankselect.edit"); }), ElementsAre("broadcast SETV QNGG 01 00"));
    // The limit is inclusive: a press exactly 20 ticks after the last one still commits and ends
    // assignment.
    desk.Wait(20);
    EXPECT_THAT(Traced("", [&] { desk.Tap("bankselect.edit"); }),
                testing::IsSupersetOf(
                    {"broadcast SETV QNGG 00 00", "command GRSE 1 0 1 0 0 0 0 0", "command GRUP 1 1 0 0 0 0 0 0"}));
}

TEST_F(BankSelectTest, AChangeOfModeBetweenEditPressesMakesTheSecondASinglePress) {
    Enter(SuperfaderMode::CustomGroups);
    EXPECT_THAT(Broadcasts([&] { desk.Tap("bankselect.edit"); }), ElementsAre("broadcast SETV QNCG 01 00"));
    // Entering the two modes takes two ticks, well inside the double-press time. Only the change
    // of mode can make the next press a single one, and a single press sends no command.
    Enter(SuperfaderMode::Normal);
    Enter(SuperfaderMode::CustomGroups);
    EXPECT_THAT(Traced("command", [&] { desk.Tap("bankselect.edit"); }), IsEmpty());
}

TEST_F(BankSelectTest, SelectKeysEditTheCustomGroupThatTheBankShows) {
    Enter(SuperfaderMode::CustomGroups);
    desk.Tap("bankselect.key3");
    EXPECT_EQ(SuperfaderBank().GetFilterParam(), 2u);
    EXPECT_TRUE(desk.IsLit("bankselect.key3"));
    desk.Tap("bankselect.edit");
    // The empty custom group takes strips 13 to 20, so strips 1 and 3 still show tracks 1 and 3 of
    // the main bank. Select adds each to the group while Edit is on.
    desk.Tap("strip1.fader.select");
    desk.Tap("strip3.fader.select");
    EXPECT_EQ(SuperfaderBank().GetNumMembers(), 2);
    EXPECT_EQ(TrackOnStrip(13), 1u);
    EXPECT_EQ(TrackOnStrip(14), 3u);
    // Strip 13 now shows track 1 as a member, so its Select key removes that track and track 3
    // moves up from strip 14.
    desk.Tap("strip13.fader.select");
    EXPECT_EQ(SuperfaderBank().GetNumMembers(), 1) << "a member's own strip takes it out";
    EXPECT_EQ(TrackOnStrip(13), 3u);
    Host().SetState("modifier2", 1);
    Host().SetState("modifier3", 1);
    Host().SetState("modifier4", 1);
    // With modifiers 2, 3 and 4 held, the key sends FBDD for custom group 2 where a group key
    // would send GRDG, and the group loses its last member.
    EXPECT_THAT(Traced("command", [&] { desk.Tap("bankselect.key3"); }), ElementsAre("command FBDD 1 2 1 0 0 0 0 0"));
    EXPECT_EQ(SuperfaderBank().GetNumMembers(), 0);
}

} // namespace
