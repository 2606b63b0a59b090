/*
 * Broadcasts set tokens to a running unit, then compares its getters and the short echo codes it
 * sends out with what each token should have done. Most tests share a fixture that starts a fader
 * pack; a test taps the codes it cares about, and later broadcasts or direct calls append to one
 * list. The tap comes after any setup whose echoes must not count. The last two tests start no
 * unit and pin down token layouts and the initial contents of the records.
 */
#include "UnitFixture.h"

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"

#include <gtest/gtest.h>

namespace {

class GlobalModesTest : public ::testing::Test {
protected:
    UnitFixture world;
    // Members are initialised in the order of declaration, so the world must stand above the
    // reference that is obtained from it.
    TQV4_FaderPack& pack = world.Start<TQV4_FaderPack>(kSRX_FaderPack);
    // Echoes pile up over a whole test, so a size check counts everything since the tap unless the
    // test clears the list first.
    std::vector<std::string> echoes;

    void Broadcast(const SZunSDSToken& token) { pack.SendAllControllersToken(token); }
};

TEST_F(GlobalModesTest, APlainModeEchoesOnlyAChange) {
    world.TapEchoes(pack, echoes, {"QNGM"});
    Broadcast(SSetGlobalChannelStripModeToken(3));
    // The second broadcast carries the value already held, so the list must still have its single
    // entry.
    Broadcast(SSetGlobalChannelStripModeToken(3));
    EXPECT_EQ(pack.GetGlobalChannelStripMode(), ChannelStripMode::SendAssign);
    EXPECT_EQ(echoes, std::vector<std::string>{"CURV QNGM"});
}

TEST_F(GlobalModesTest, DoToAllWinsOverDoToSelectedAndEveryPressEchoes) {
    world.TapEchoes(pack, echoes, {"QNSD"});
    Broadcast(SSetGlobalSwitchDownToken(3, 1));
    // Number 3 is the do-to-selected switch and 2 is do-to-all. Once 2 is down, do-to-selected
    // reads as up although it was pressed first, and pressing it again does not alter that.
    Broadcast(SSetGlobalSwitchDownToken(2, 1));
    EXPECT_TRUE(pack.IsGlobalSwitchDown(GlobalSwitch::DoToAll));
    EXPECT_FALSE(pack.IsGlobalSwitchDown(GlobalSwitch::DoToSelected));
    Broadcast(SSetGlobalSwitchDownToken(3, 1));
    EXPECT_FALSE(pack.IsGlobalSwitchDown(GlobalSwitch::DoToSelected));
    // Three presses give three echoes, even though the last one changes neither answer.
    EXPECT_EQ(echoes.size(), 3u);
}

TEST_F(GlobalModesTest, ASwitchOutsideTheMaskIsIgnored) {
    world.TapEchoes(pack, echoes, {"QNSD"});
    Broadcast(SSetGlobalSwitchDownToken(64, 1));
    Broadcast(SSetGlobalSwitchDownToken(-1, 1));
    EXPECT_TRUE(echoes.empty());
    // The query is bounded like the setter: asking for switch 64 answers false.
    EXPECT_FALSE(pack.IsGlobalSwitchDown(64));
}

TEST_F(GlobalModesTest, TheGroupIndexSetsTheRangeUnlessGroupsAreBeingEnabled) {
    world.TapEchoes(pack, echoes, {"QNKG"});
    // The cases run in order on one pack. The results fit whole division by twelve (13 gives 1, 25
    // gives 2, 11 gives 0), while -1 leaves the 2 from the case before it.
    const std::pair<std::int16_t, std::uint32_t> cases[] = {{13, 1}, {25, 2}, {-1, 2}, {11, 0}};
    for (const auto& [index, range] : cases) {
        Broadcast(SSetGlobalSuperfaderGroupIndexToken(index));
        EXPECT_EQ(pack.GetGlobalSuperfaderGroupRange(), range) << index;
    }
    Broadcast(SSetGlobalSuperfaderGroupEnableModeToken(1));
    // Index 20 would otherwise move the range to 1. It stays at the 0 left by index 11, because
    // enable mode is on.
    Broadcast(SSetGlobalSuperfaderGroupIndexToken(20));
    EXPECT_EQ(pack.GetGlobalSuperfaderGroupRange(), 0u);
    Broadcast(SSetGlobalSuperfaderGroupIndexToken(20));
    // Four cases and two repeats of index 20 make six echoes; turning on enable mode adds none
    // under this code.
    EXPECT_EQ(echoes.size(), 6u) << "the group index echoes even when unchanged";
}

TEST_F(GlobalModesTest, ANewSuperfaderModeFirstEndsTheAssignModes) {
    // Sent before the tap, so that only the echoes of the mode change are compared below.
    Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(1));
    world.TapEchoes(pack, echoes, {"QNGG", "QNSF", "QNLG"});
    Broadcast(SSetGlobalSuperfaderModeToken(3, 1));
    // The order matters: the end of the assign mode is told before the new mode. The last group
    // mode is updated too, but its tapped code QNLG does not appear.
    EXPECT_EQ(echoes, (std::vector<std::string>{"CURV QNGG", "CURV QNSF"}));
    EXPECT_EQ(pack.GetGlobalSuperfaderLastGroupMode(), SuperfaderMode::Groups);

    Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(1));
    // Drops the echoes of turning the assign mode on again, so that the list shows the next token
    // alone.
    echoes.clear();
    Broadcast(SSetGlobalSuperfaderModeToken(3, 0));
    EXPECT_TRUE(echoes.empty()) << "the same mode with another flag changes nothing";
    // Only the mode number decides whether something changed. Mode 3 is already set, so the step
    // that would end the assign mode is not reached.
    EXPECT_TRUE(pack.GetGlobalSuperfaderGroupAssignMode());
}

TEST_F(GlobalModesTest, TheLastGroupModeIsKeptSilently) {
    world.TapEchoes(pack, echoes, {"QNLG"});
    Broadcast(SSetGlobalSuperfaderLastGroupModeToken(3));
    EXPECT_EQ(pack.GetGlobalSuperfaderLastGroupMode(), SuperfaderMode::Groups);
    EXPECT_TRUE(echoes.empty());
}

TEST_F(GlobalModesTest, MapEntriesAreBoundedAndEndTheirAssignMode) {
    Broadcast(SSetGlobalSuperfaderGroupMapAssignModeToken(1));
    // 26 is the highest group index that is accepted, as 27 is refused below. Storing the entry
    // also switches the map assign mode off.
    Broadcast(SSetGlobalSuperfaderGroupMapModeToken(26, 2, 4));
    EXPECT_EQ(pack.GetGlobalSuperfaderGroupMapMode(26), 2u);
    EXPECT_EQ(pack.GetGlobalSuperfaderGroupMapFlipRow(26), 4);
    EXPECT_FALSE(pack.GetGlobalSuperfaderGroupMapAssignMode());

    Broadcast(SSetGlobalSuperfaderGroupMapModeToken(27, 1, 1));
    Broadcast(SSetGlobalSuperfaderCustomGroupMapModeToken(12, 1, 1));
    Broadcast(SSetGlobalSuperfaderCustomGroupMapModeToken(-1, 1, 1));
    // Each refused token carried mode 1, so a 0 here shows that nothing was stored under that
    // index.
    EXPECT_EQ(pack.GetGlobalSuperfaderGroupMapMode(27), 0u);
    EXPECT_EQ(pack.GetGlobalSuperfaderCustomGroupMapMode(12), 0u);
    EXPECT_EQ(pack.GetGlobalSuperfaderCustomGroupMapMode(-1), 0u);
}

TEST_F(GlobalModesTest, ClosingASessionResetsOnlyTheSessionModesAndSaysNothing) {
    pack.SetSessionOpen(true);
    Broadcast(SSetGlobalSuperfaderModeToken(2, 0));
    Broadcast(SSetGlobalSuperfaderGroupRangeToken(1));
    Broadcast(SSetGlobalSwitchDownToken(0, 1));
    Broadcast(SSetGlobalSuperfaderGroupMapModeToken(3, 1, 2));
    Broadcast(SSetGlobalJoystickCustomAssignModeToken(1, 0, 1));
    // Tapped only after the modes are set, so any entry in the list would come from closing the
    // session.
    world.TapEchoes(pack, echoes, {"QNSF", "QNGR", "QNSD", "BAGM", "QNGJ"});
    pack.SetSessionOpen(false);
    EXPECT_TRUE(echoes.empty());
    EXPECT_EQ(pack.GetGlobalSuperfaderMode(), SuperfaderMode::Normal);
    // The range is not a session mode and keeps its 1, while the superfader mode, the switch and
    // the map entry fall back.
    EXPECT_EQ(pack.GetGlobalSuperfaderGroupRange(), 1u);
    EXPECT_FALSE(pack.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo));
    EXPECT_EQ(pack.GetGlobalSuperfaderGroupMapMode(3), 0u);
    // Both locals start at the opposite of the expected values, so the checks fail if the getter
    // leaves them unwritten.
    std::uint8_t panner = 1;
    std::uint32_t axis = 0;
    EXPECT_FALSE(pack.GetGlobalJoystickCustomAssignModeAll(panner, axis));
    EXPECT_EQ(panner, 0) << "the panner flag and axis stay";
    EXPECT_EQ(axis, 1u);
}

TEST_F(GlobalModesTest, ATokenTooShortForItsFieldsIsDropped) {
    world.TapEchoes(pack, echoes, {"QNFR"});
    const SSetGlobalFaderFlipRowToken full(3);
    // Cuts the token one byte past its header, so the field is only partly there. The flip row
    // must stay at -1 instead of taking the 3 or half of it.
    Broadcast(SZunSDSToken(full.View().Bytes().first(TokenLayout::kHeaderSize + 1)));
    EXPECT_EQ(pack.GetGlobalFaderFlipRow(), -1);
    EXPECT_TRUE(echoes.empty());
}

TEST_F(GlobalModesTest, TheTrackExtentFollowsSwitchesThenModifiers) {
    struct Case {
        bool doToAll, doToSelected, mod1, mod2, mod3, ask;
        ETrackExtent extent;
    };
    // The rows follow the precedence: do-to-all, do-to-selected, the first modifier, then the
    // third. Only when none of these applies does the ask flag matter, and the second modifier
    // turns it off, as the last row shows.
    const Case cases[] = {
        {true, true, false, false, false, false, kExtentAllTracks},
        {false, true, false, false, false, false, kExtentSelectedTracks},
        {false, false, true, false, true, false, kExtentSelectedTracks},
        {false, false, false, false, true, false, kExtentAllTracks},
        {false, false, false, false, false, false, kExtentThisTrack},
        {false, false, false, false, false, true, kExtentThisOrSelection},
        {false, false, false, true, false, true, kExtentThisTrack},
    };
    for (const Case& c : cases) {
        // Both switches are sent for every row, since the pack carries them over. Switch 2 goes
        // first, so in the second row do-to-all is already released when do-to-selected is
        // pressed.
        Broadcast(SSetGlobalSwitchDownToken(2, c.doToAll ? 1 : 0));
        Broadcast(SSetGlobalSwitchDownToken(3, c.doToSelected ? 1 : 0));
        AppStateRecord state;
        state.modifiers = {c.mod1 ? 1u : 0u, c.mod2 ? 1u : 0u, c.mod3 ? 1u : 0u, 0u};
        pack.SetAppStateRecord(state);
        EXPECT_EQ(pack.GetTrackExtent(c.ask), c.extent);
    }
}

TEST_F(GlobalModesTest, AGroupBankBroadcastsItsIndexAndOtherBanksNothing) {
    world.TapEchoes(pack, echoes, {"QNKG", "QNCB"});
    TBankState state;
    state.Set(16, 5, TBankState::kGroup, 7, "");
    // The same state goes to bank 0 and then to bank 1; only bank 1 sets the group index.
    pack.SetBankState(0, state);
    EXPECT_TRUE(echoes.empty());
    pack.SetBankState(1, state);
    EXPECT_EQ(pack.GetGlobalSuperfaderGroupIndex(), 7);
    state.Set(16, 5, TBankState::kCustomGroup, 4, "");
    pack.SetBankState(1, state);
    EXPECT_EQ(pack.GetGlobalSuperfaderCustomGroupIndex(), 4);
    EXPECT_EQ(pack.GetSuperfaderBankCount(), 2);
    EXPECT_EQ(pack.GetSuperfaderPlugInPageStep(), 12);
    // A size of 16 gave a bank count of 2 and a page step of 12. Size 7 with the main kind gives 0
    // for both.
    state.Set(7, 5, TBankState::kMain, 0, "");
    pack.SetBankState(1, state);
    EXPECT_EQ(pack.GetSuperfaderBankCount(), 0);
    EXPECT_EQ(pack.GetSuperfaderPlugInPageStep(), 0);
}

TEST_F(GlobalModesTest, APlugInStateRequestWaitsOutTheHostsOwnScrub) {
    world.TapEchoes(pack, echoes, {"QNPS"});
    SuperfaderPlugInMapBlock block;
    block.plugInID = 77;
    AppStateRecord state;
    state.transportState = AppStateRecord::kScrub;
    state.masterMachine = AppStateRecord::kHost;
    pack.SetAppStateRecord(state);
    pack.RequestGlobalSuperfaderPlugInState(5, 1, &block);
    EXPECT_TRUE(echoes.empty());
    state.masterMachine = AppStateRecord::kSerial;
    pack.SetAppStateRecord(state);
    // The transport still scrubs, but the host is no longer its master, so this request goes
    // through. The effect index 0xFFFF is read back as the signed value -1.
    pack.RequestGlobalSuperfaderPlugInState(5, 0xFFFF, &block);
    // Two requests but one echo: the refused one was not kept to be sent later.
    EXPECT_EQ(echoes.size(), 1u);
    EXPECT_EQ(pack.GetGlobalSuperfaderPlugInTrackID(), 5u);
    EXPECT_EQ(pack.GetGlobalSuperfaderPlugInEffectIndex(), -1);
    EXPECT_EQ(pack.GetGlobalSuperfaderPlugInState()->plugInID, 77u);
}

TEST(GlobalTokens, LayoutsFollowTheirFields) {
    const SSetGlobalSuperfaderModeToken mode(2, 1);
    const auto bytes = mode.View().Bytes();
    // 38 bytes of header and two 16-bit fields make 42. The mode starts at byte 38, the flag at
    // byte 40, and byte 36 holds the low byte of the total size.
    ASSERT_EQ(bytes.size(), 42u);
    EXPECT_EQ(bytes[38], 2);
    EXPECT_EQ(bytes[40], 1);
    EXPECT_EQ(mode.View().GetWord0(), 0);
    EXPECT_EQ(mode.View().GetWord5(), 0);
    EXPECT_EQ(bytes[36], 42);
    EXPECT_EQ(SGlobalChannelStripModeHasChangedToken().View().Size(), 38u);
    EXPECT_EQ(SGlobalSwitchDownHasChangedToken(2).View().Size(), 40u);
    EXPECT_EQ(SGlobalSuperfaderModeHasChangedToken(1).View().Size(), 40u);

    const SSetGlobalSuperfaderGroupMapModeToken groupMapToken(9, 2, 3);
    const auto groupMap = groupMapToken.View().Bytes();
    ASSERT_EQ(groupMap.size(), 46u);
    EXPECT_EQ(groupMap[38], 9);
    // The index takes four bytes here, so the mode starts at 42. The custom map token below has a
    // two-byte index, which puts its mode at 40 and makes it two bytes shorter.
    EXPECT_EQ(groupMap[42], 2);
    const SSetGlobalSuperfaderCustomGroupMapModeToken customMapToken(9, 2, 3);
    const auto customMap = customMapToken.View().Bytes();
    ASSERT_EQ(customMap.size(), 44u);
    EXPECT_EQ(customMap[40], 2);

    EXPECT_EQ(SSetGlobalSuperfaderPlugInStateToken(1, 2, SuperfaderPlugInMapBlock()).View().Size(), 442u);
    EXPECT_EQ(SSetSavedChannelStripStateToken(Sys_Umid(), Sys_Umid(), 0, LocalStateBlock()).View().Size(), 538u);
    EXPECT_EQ(SSetGlobalSFPISetupModeToken(1, 2, 1).View().Size(), 44u);
    EXPECT_EQ(SSetGlobalJoystickCustomAssignModeToken(1, 1, 1).View().Size(), 44u);
    EXPECT_EQ(SStripMeterRequestToken(1, 0, 2, 0xFFFF).View().Size(), 44u);
    EXPECT_EQ(SEffectMeterRequestToken(1, 2, 0, 5).View().Size(), 46u);
    EXPECT_EQ(SSetChannelStripModeToken(7, 0, 1).View().Size(), 44u);
    EXPECT_EQ(SSetGlobalJoystickCustomAssignModeControlToken(JoystickAxisAssignment()).View().Size(), 58u);
}

TEST(Records, ClearedBlocksAndFreshStates) {
    SuperfaderPlugInMapBlock block;
    for (std::size_t i = 0; i < SuperfaderPlugInMapBlock::kOffsets; ++i) {
        // Pages start at -1 and indexes at 0, so a block that was merely filled with zeros would
        // fail.
        EXPECT_EQ(block.faderPage[i], -1);
        EXPECT_EQ(block.switchPage[i], -1);
        EXPECT_EQ(block.faderIndex[i], 0);
        EXPECT_EQ(block.switchIndex[i], 0);
    }
    LocalStateBlock state;
    // A fresh state reports its full 460 bytes, not zero; an empty state needs an explicit
    // SetSize(0).
    EXPECT_EQ(state.GetSize(), 460u);
    state.SetSize(0);
    EXPECT_EQ(state.GetSize(), 0u);
}

} // namespace
