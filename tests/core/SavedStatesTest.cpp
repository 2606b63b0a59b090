/*
 * Checks how strip states are stored and how the center section reads its saved preferences,
 * including records of older versions and damaged ones. Tests write a record field by field, hand
 * the bytes to a unit through an input stream, and then look at its getters, echoes and count of
 * changes. The order of the writes is the layout of the record, so a write that is added, dropped
 * or resized shifts all that follows it.
 */
#include "UnitFixture.h"

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"

#include <gtest/gtest.h>

namespace {

LocalStateBlock StateOf(std::initializer_list<std::uint8_t> bytes) {
    LocalStateBlock block;
    std::copy(bytes.begin(), bytes.end(), block.data.begin());
    // A fresh block reports its full size, so the size must be set even for an empty list. The
    // bytes must fit the block, as the copy does not check them.
    block.SetSize(static_cast<std::int16_t>(bytes.size()));
    return block;
}

const Sys_Umid kKick = Sys_Umid::FromParts(0, 1);
const Sys_Umid kSnare = Sys_Umid::FromParts(0, 2);
const Sys_Umid kInstance = Sys_Umid::FromParts(9, 9);

TEST(SavedStripStates, TheStoreRuleForgetsEmptiesAndIgnoresRepeats) {
    TQV4_SavedStripStates states;
    const LocalStateBlock empty = StateOf({});
    EXPECT_FALSE(states.Store({kKick, kInstance}, empty)) << "an empty state for an unknown key does nothing";
    // Store answers whether anything changed: true for a new key or a new value, false for the
    // repeat on the next line.
    EXPECT_TRUE(states.Store({kKick, kInstance}, StateOf({1, 2})));
    EXPECT_FALSE(states.Store({kKick, kInstance}, StateOf({1, 2})));
    EXPECT_TRUE(states.Store({kKick, kInstance}, StateOf({1, 3})));
    // One more byte of value zero is a change too, so the length counts as well as the contents.
    EXPECT_TRUE(states.Store({kKick, kInstance}, StateOf({1, 3, 0})));
    // An empty state for a known key removes the entry, which leaves the store empty.
    EXPECT_TRUE(states.Store({kKick, kInstance}, empty));
    EXPECT_TRUE(states.Empty());
}

class CenterStatesTest : public ::testing::Test {
protected:
    UnitFixture world;
    TQV4_CenterSection& center = world.Start<TQV4_CenterSection>(kSRX_CenterSection);

    void Announce(const Sys_Umid& track, std::uint32_t selector, const LocalStateBlock& state) {
        // The instance id is left at its default, so the track and the selector tell these entries
        // apart.
        center.SendAllControllersToken(SSetSavedChannelStripStateToken(track, Sys_Umid(), selector, state));
    }
};

TEST_F(CenterStatesTest, KeepsOnlyMainBankStatesAndCountsRealChanges) {
    Announce(kKick, 0, StateOf({1}));
    Announce(kKick, 0, StateOf({1}));
    Announce(kSnare, 14, StateOf({2}));
    // Of three announcements only the first counts: the second repeats it, and the third has
    // selector 14, which is not kept.
    EXPECT_EQ(world.host.changes, 1);
    EXPECT_EQ(center.GetAnnouncedStates().Size(), 1u);
    Announce(kKick, 0, StateOf({}));
    EXPECT_EQ(world.host.changes, 2);
    Announce(kKick, 0, StateOf({}));
    EXPECT_EQ(world.host.changes, 2) << "forgetting what is not there changes nothing";
}

TEST_F(CenterStatesTest, AStateLargerThanABlockIsIgnored) {
    LocalStateBlock tooLarge = StateOf({1});
    // Set directly to one more than the 460 bytes that a block can hold.
    tooLarge.size = 461;
    Announce(kKick, 0, tooLarge);
    EXPECT_EQ(center.GetAnnouncedStates().Size(), 0u);
    EXPECT_EQ(world.host.changes, 0);
}

// A session record of the center section, written field by field as an older version laid it out.
std::vector<std::uint8_t> CenterSessionRecord(std::int16_t version,
                                              const std::function<void(Sys_TypedOutStream&)>& body) {
    std::vector<std::uint8_t> bytes;
    Cmn_VectorOutStream memory(bytes);
    Sys_CrossPlatformOutStream stream(memory);
    {
        // The inner braces end the writer before the bytes are returned. The header includes the
        // length of the data, which is known only once the body has been written.
        FF_StreamHeaderWriter record(nullptr, stream, TQV4_CenterSection::kStreamID, version);
        body(stream);
    }
    return bytes;
}

void ReadSession(TSRX_Controller& unit, const std::vector<std::uint8_t>& bytes) {
    Cmn_MemBufferInStream memory(bytes.data(), bytes.data() + bytes.size());
    Sys_CrossPlatformInStream stream(memory);
    unit.LoadSessionPreferences(stream);
}

// Writes one saved state: 16 bytes of track id, 16 of instance id, a 32-bit size and then the
// data. A negative size is written as it stands, with no data after it.
void WriteEntry(Sys_TypedOutStream& out, const Sys_Umid& track, std::int32_t size) {
    out.WriteBlock(track.GetBytes().data(), 16);
    out.WriteBlock(kInstance.GetBytes().data(), 16);
    out.Write(size);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(std::max(size, 0)), 7);
    out.WriteBlock(data.data(), static_cast<std::int32_t>(data.size()));
}

TEST_F(CenterStatesTest, AVersionSixRecordReadsItsFieldsAndDropsItsOldStates) {
    std::vector<std::string> echoes;
    world.TapEchoes(center, echoes, {"QNCB", "QNXM", "QNKG", "BAGM"});
    const auto record = CenterSessionRecord(6, [](Sys_TypedOutStream& out) {
        out.WriteBlock(kKick.GetBytes().data(), 16);
        out.Write(std::int16_t{4});
        out.Write(std::int32_t{1}); // one entry with a 16-bit value in place of the instance id
        out.WriteBlock(kSnare.GetBytes().data(), 16);
        out.Write(std::int16_t{0});
        // The size of the old entry; the 16-bit value that follows is its two bytes of data.
        out.Write(std::int32_t{2});
        out.Write(std::int16_t{5});
        out.Write(std::int16_t{3}); // custom group index
        out.Write(std::int16_t{12});
        // One pair of mode and flip row for each of the twelve custom groups. The row equals the
        // group number, so the check on group 11 would show a pair read out of step.
        for (std::int16_t group = 0; group < 12; ++group) {
            out.Write(std::int16_t{1});
            out.Write(group);
        }
    });
    ReadSession(center, record);
    EXPECT_EQ(center.GetFocusTrackID(), kKick);
    EXPECT_EQ(center.GetSavedSuperfaderMode(), 4u);
    // The old entry has no instance id to be stored under, so it is dropped. Its bytes must still
    // be consumed, or the custom group index would be read from the wrong place.
    EXPECT_EQ(center.GetOwnStates().Size(), 0u);
    EXPECT_EQ(center.GetGlobalSuperfaderCustomGroupIndex(), 3);
    EXPECT_EQ(center.GetGlobalSuperfaderCustomGroupMapFlipRow(11), 11);
    EXPECT_EQ(std::count(echoes.begin(), echoes.end(), "CURV QNXM"), 12);
    // This version ends before the group index, so none may be announced.
    EXPECT_EQ(std::count(echoes.begin(), echoes.end(), "CURV QNKG"), 0);
}

TEST_F(CenterStatesTest, OversizedEntriesArePassedOverAndExtraMapEntriesKeepTheRestInStep) {
    const auto record = CenterSessionRecord(9, [](Sys_TypedOutStream& out) {
        out.WriteBlock(kKick.GetBytes().data(), 16);
        out.Write(std::int16_t{0});
        out.Write(std::int32_t{2});
        // 500 bytes exceed what a block holds. The entry is not stored, but its data must be
        // skipped in full to reach the next one.
        WriteEntry(out, kKick, 500);
        WriteEntry(out, kSnare, 3);
        out.Write(std::int16_t{0});
        // The extra pair has no group to go to, yet it must be read, or the group index 6 would be
        // taken from the wrong position.
        out.Write(std::int16_t{13}); // one more custom group than there are
        for (std::int16_t group = 0; group < 13; ++group) {
            out.Write(std::int16_t{0});
            out.Write(std::int16_t{0});
        }
        out.Write(std::int16_t{6});
        out.Write(std::int16_t{28});
        for (std::int16_t group = 0; group < 28; ++group) {
            // Only 26, the last valid group, gets values other than zero, so reading even one pair
            // out of step would show. Group 27 is the surplus entry here.
            out.Write(static_cast<std::int16_t>(group == 26 ? 2 : 0));
            out.Write(static_cast<std::int16_t>(group == 26 ? 5 : 0));
        }
        // The last group mode, followed by the announced states: a count of one and a single
        // entry.
        out.Write(std::int16_t{3});
        out.Write(std::int32_t{1});
        WriteEntry(out, kSnare, 2);
    });
    ReadSession(center, record);
    // Two entries were written, and only the one of 3 bytes is left.
    EXPECT_EQ(center.GetOwnStates().Size(), 1u);
    EXPECT_NE(center.GetOwnStates().Find({kSnare, kInstance}), nullptr);
    EXPECT_EQ(center.GetGlobalSuperfaderGroupIndex(), 6);
    EXPECT_EQ(center.GetGlobalSuperfaderGroupMapMode(26), 2u);
    EXPECT_EQ(center.GetGlobalSuperfaderLastGroupMode(), SuperfaderMode::Groups);
    EXPECT_EQ(center.GetAnnouncedStates().Size(), 1u);
}

TEST_F(CenterStatesTest, AnEntrySizeThatIsNegativeOrRunsPastTheRecordCostsOnlyItsRecord) {
    // One size is negative, the other far larger than the rest of the record.
    for (const std::int32_t size : {-4, 0x7FFFFFFF}) {
        const auto record = CenterSessionRecord(9, [size](Sys_TypedOutStream& out) {
            out.WriteBlock(kKick.GetBytes().data(), 16);
            out.Write(std::int16_t{0});
            out.Write(std::int32_t{1});
            // The large size is not passed on, because WriteEntry would allocate and write that
            // many bytes. It becomes 0 here, which writes no data and leaves the size as the last
            // four bytes, ready to be overwritten.
            WriteEntry(out, kKick, std::min(size, 0));
            if (size > 0) {
                // A size that no record could hold, in place of the empty entry's.
                out.SetPos(out.GetPos() - 4);
                out.Write(size);
            }
        });
        ReadSession(center, record);
        EXPECT_EQ(center.GetOwnStates().Size(), 0u) << size;
        // The focus track comes before the bad entry in the record, so it has already been read
        // and is kept.
        EXPECT_EQ(center.GetFocusTrackID(), kKick) << size;
    }
}

TEST_F(CenterStatesTest, ApplicationPreferencesRoundTripThroughAFreshUnit) {
    // Sends each setting as a broadcast token, the way the unit takes it in use, instead of
    // writing to its fields.
    const auto set = [this](const SZunSDSToken& token) { center.SendAllControllersToken(token); };
    set(SSetGlobalMainBankJustificationToken(3));
    set(SSetGlobalSuperfaderMaxBankSizeToken(24));
    set(SSetGlobalRotaryModeToken(2));
    set(SSetGlobalLatchChannelSelectsToken(1));
    set(SSetGlobalBottomJustifySendsInsertsToken(1));
    set(SSetGlobalPanOnBottomEncoderToken(1));
    set(SSetGlobalFadersOffModeToken(1));
    set(SSetGlobalSupressAppTargetingToken(1));
    set(SSetGlobalOpenWindowsFromChannelStripToken(1));
    set(SSetGlobalFaderScribbleDisplayModeToken(4));
    set(SSetGlobalControlScribbleDisplayModeToken(1));
    set(SSetGlobalMutePrePostModeToken(1));
    set(SSetGlobalSelectModeToken(0));
    set(SSetGlobalSelectionCounterModeToken(1));
    set(SSetGlobalSuperfaderBankBoundaryJustificationToken(1));
    set(SSetGlobalCenterSectionMeterModeToken(1));
    set(SSetGlobalChannelStripSendMetersToken(1));
    set(SSetGlobalChannelStripInsertMetersToken(1));
    set(SSetGlobalSwitchDownToken(0, 1));
    set(SSetGlobalRotaryVelocitySpeedToken(2));
    std::vector<std::uint8_t> saved;
    {
        Cmn_VectorOutStream memory(saved);
        Sys_CrossPlatformOutStream stream(memory);
        center.SaveAppPreferences(stream);
    }

    // A second world with its own unit, so the values checked below can reach it only through the
    // saved bytes.
    UnitFixture next;
    TQV4_CenterSection& fresh = next.Start<TQV4_CenterSection>(kSRX_CenterSection);
    Cmn_MemBufferInStream memory(saved.data(), saved.data() + saved.size());
    Sys_CrossPlatformInStream stream(memory);
    fresh.LoadAppPreferences(stream);
    // For justifications 1 is left, 2 is center and 3 is right, as this test and the next one
    // show.
    EXPECT_EQ(fresh.GetGlobalMainBankJustification(), Justification::Right);
    EXPECT_EQ(fresh.GetGlobalSuperfaderMaxBankSize(), 24);
    EXPECT_EQ(fresh.GetGlobalRotaryMode(), RotaryMode::Fine);
    EXPECT_TRUE(fresh.GetGlobalLatchChannelSelects());
    EXPECT_TRUE(fresh.GetGlobalBottomJustifySendsInserts());
    EXPECT_TRUE(fresh.GetGlobalPanOnBottomEncoder());
    EXPECT_TRUE(fresh.GetGlobalFadersOffMode());
    EXPECT_TRUE(fresh.GetGlobalSupressAppTargeting());
    EXPECT_TRUE(fresh.GetGlobalOpenWindowsFromChannelStrip());
    EXPECT_EQ(fresh.GetGlobalFaderScribbleDisplayMode(), 4u);
    EXPECT_EQ(fresh.GetGlobalControlScribbleDisplayMode(), 1u);
    EXPECT_EQ(fresh.GetGlobalMutePrePostMode(), 1u);
    EXPECT_EQ(fresh.GetGlobalSelectMode(), 0u);
    EXPECT_EQ(fresh.GetGlobalSelectionCounterMode(), 1u);
    EXPECT_EQ(fresh.GetGlobalSuperfaderBankBoundaryJustification(), Justification::Left);
    EXPECT_EQ(fresh.GetGlobalCenterSectionMeterMode(), 1u);
    EXPECT_TRUE(fresh.GetGlobalChannelStripSendMeters());
    EXPECT_TRUE(fresh.GetGlobalChannelStripInsertMeters());
    EXPECT_TRUE(fresh.IsGlobalSwitchDown(GlobalSwitch::SwitchInfo));
    EXPECT_EQ(fresh.GetGlobalRotaryVelocitySpeed(), 2u);
}

TEST_F(CenterStatesTest, AnOlderApplicationRecordChangesOnlyItsOwnFields) {
    std::vector<std::uint8_t> bytes;
    {
        Cmn_VectorOutStream memory(bytes);
        Sys_CrossPlatformOutStream out(memory);
        // Declared after both streams, so it is destroyed first and can still write to them when
        // the block ends.
        FF_StreamHeaderWriter record(nullptr, out, TQV4_CenterSection::kStreamID, 1);
        // The main bank justification (2, center), the largest bank size (16) and the rotary mode.
        for (std::int16_t value : {std::int16_t{2}, std::int16_t{16}, std::int16_t{1}})
            out.Write(value);
        for (int i = 0; i < 6; ++i)
            out.Write(false);
        for (int i = 0; i < 5; ++i)
            out.Write(std::int16_t{1});
    }
    std::vector<std::string> echoes;
    world.TapEchoes(center, echoes, {"QNSD", "BSFJ", "QNRS"});
    Cmn_MemBufferInStream memory(bytes.data(), bytes.data() + bytes.size());
    Sys_CrossPlatformInStream stream(memory);
    center.LoadAppPreferences(stream);
    EXPECT_EQ(center.GetGlobalMainBankJustification(), Justification::Center);
    EXPECT_EQ(center.GetGlobalSuperfaderMaxBankSize(), 16);
    EXPECT_EQ(center.GetGlobalSelectionCounterMode(), 1u);
    // The record does not hold this field, so it keeps its value; a 1 read by mistake would have
    // given Left.
    EXPECT_EQ(center.GetGlobalSuperfaderBankBoundaryJustification(), Justification::Center);
    // Loading a short record must not announce the tapped settings, since it brings no values for
    // them.
    EXPECT_TRUE(echoes.empty());
}

} // namespace
