/*
 * Whole units are run here without a desk: creation through the exported C functions, fader pack
 * and center section behaviour, and their resistance to damaged input. UnitFixture starts the
 * units; tests then send them packets, tokens or direct requests and read the effects from the
 * unit and from the recording host. Saved states are followed through a full save and load of the
 * session preferences. The helper track and insert let a test decide which plug-in the center
 * section sees.
 */
#include "RecordCuts.h"
#include "UnitFixture.h"

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "platform/cask/Cmn_Assert.h"
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/srx/TInsertSectionDataIf.h"
#include "platform/srx/TOutputSectionDataIf.h"

#include <gtest/gtest.h>

#include <random>

// Declared by hand with C linkage, so the linker does not check the parameters; they must be kept
// equal to the definitions.
extern "C" std::int32_t SOCCreateObject(std::int32_t unitType, void** outObject);
extern "C" std::int32_t SOCDeleteObject(std::int32_t unitType, void* object);

namespace {

TEST(Exports, CreateByUnitType) {
    struct Case {
        std::int32_t type;
        std::int32_t result;
        bool created;
    };
    // Known types create a unit and answer 0. Other positive types answer -1, zero and negative
    // ones 0, both without an object.
    for (const Case& c : {Case{1001, 0, true}, Case{1, 0, true}, Case{1000, -1, false}, Case{2, -1, false},
                          Case{0, 0, false}, Case{-5, 0, false}}) {
        // Starts as a non-null value, its own address, so a null afterwards must have been written
        // by the call.
        void* object = &object;
        EXPECT_EQ(SOCCreateObject(c.type, &object), c.result) << c.type;
        EXPECT_EQ(object != nullptr, c.created) << c.type;
        // For the types that create nothing the object is null, and deleting null answers 0 even
        // for a type that is otherwise refused, such as 1000.
        EXPECT_EQ(SOCDeleteObject(c.type, object), 0);
    }
    void* center = nullptr;
    SOCCreateObject(1001, &center);
    // The exported pointer is a TSRX_Controller behind void*, so it has to be cast back to exactly
    // that before the dynamic cast.
    EXPECT_NE(dynamic_cast<TQV4_CenterSection*>(static_cast<TSRX_Controller*>(center)), nullptr);
    EXPECT_EQ(SOCDeleteObject(7, center), -1) << "an unknown unit type leaves the object";
    // A negative type answers 0 but deletes nothing; the next line still uses the object.
    EXPECT_EQ(SOCDeleteObject(-1, center), 0);
    EXPECT_EQ(static_cast<TSRX_Controller*>(center)->GetNumVirtualStrips(), 10);
    EXPECT_EQ(SOCDeleteObject(1, center), 0) << "either known code destroys either kind of unit";
    EXPECT_EQ(SOCDeleteObject(1001, nullptr), 0);
}

TEST(Exports, ANullResultPointerIsReportedAndNotWrittenThrough) {
    std::string reported;
    std::int32_t line = 0;
    // The reporter writes to locals of this test, so the previous one must be back in place before
    // they go.
    const auto previous = Cmn_Assert::SetReporter([&](const char* text, std::int32_t at) {
        reported = text;
        line = at;
    });
    EXPECT_EQ(SOCCreateObject(1001, nullptr), -1);
    Cmn_Assert::SetReporter(previous);
    EXPECT_EQ(reported, Cmn_Assert::JoinText("outObject!=NULL", "src/core/UQV4_Exports"));
    EXPECT_EQ(line, 33);
}

class FaderPackTest : public ::testing::Test {
protected:
    UnitFixture world;
    // Declared after world, which must exist before a unit can be started in it.
    TQV4_FaderPack& pack = world.Start<TQV4_FaderPack>(kSRX_FaderPack);

    // Sends the token from the pack to all controllers, the pack included; the selector picks the
    // view the state is stored under.
    void Announce(std::uint32_t selector, const LocalStateBlock& state) {
        pack.SendAllControllersToken(
            SSetSavedChannelStripStateToken(Sys_Umid::FromParts(0, 1), Sys_Umid(), selector, state));
    }
};

// A size of 1 is enough to tell a stored state from an empty one.
LocalStateBlock SmallState() {
    LocalStateBlock state;
    state.data[0] = 5;
    state.SetSize(1);
    return state;
}

TEST_F(FaderPackTest, ModifierKeysSendTheirCodesNotTheirNames) {
    // Three messages of five bytes, each with its length in the second byte. The component 16, 1
    // sends CMND and 16, 0 sends SHFT; the last byte is 1 for the first command and 0 for the
    // second.
    const std::uint8_t packet[] = {0, 5, 16, 1, 1, 0, 5, 16, 1, 0, 0, 5, 16, 0, 0x7F};
    pack.ReceivePacket(packet);
    ASSERT_EQ(world.host.commands.size(), 3u);
    EXPECT_EQ(world.host.commands[0].kind, TSRX_Command::kModifierKeys);
    EXPECT_EQ(world.host.commands[0].code, FourCC("CMND"));
    EXPECT_EQ(world.host.commands[0].Arg(0), 1);
    EXPECT_EQ(world.host.commands[1].Arg(0), 0);
    EXPECT_EQ(world.host.commands[2].code, FourCC("SHFT"));
}

TEST_F(FaderPackTest, StoresAnnouncedStatesByViewAndCountsChangesOnce) {
    Announce(14, SmallState());
    // The same state again is no change, so the count stays at 1.
    Announce(14, SmallState());
    EXPECT_EQ(world.host.changes, 1);
    ASSERT_NE(pack.GetSavedStates(14), nullptr);
    EXPECT_EQ(pack.GetSavedStates(14)->Size(), 1u);
    // 40 is the highest selector these tests store under; 41 has no view at all, so the answer is
    // null rather than an empty state.
    Announce(41, SmallState());
    EXPECT_EQ(pack.GetSavedStates(41), nullptr);
    LocalStateBlock tooLarge = SmallState();
    // Written straight to the field, past SetSize, to get a block that claims too much. It is
    // refused: the view exists but stays empty, and no change is counted.
    tooLarge.size = 461;
    Announce(0, tooLarge);
    EXPECT_EQ(world.host.changes, 1);
    EXPECT_TRUE(pack.GetSavedStates(0)->Empty());
}

TEST_F(FaderPackTest, ATrackLeavingAGroupForgetsItsGroupState) {
    // Group views start at 14, so 14 + 3 belongs to group 3, the one whose name the token below is
    // delivered under.
    pack.SendAllControllersToken(
        SSetSavedChannelStripStateToken(Sys_Umid::FromParts(0, 1), Sys_Umid(), 14 + 3, SmallState()));
    using GroupMember = CurrentToken<FourCC("GPMA"), std::uint8_t, std::uint32_t, Sys_Umid>;
    // Carries the same track id as the stored state, which ties the leaving track to it.
    const GroupMember left(0, 0, Sys_Umid::FromParts(0, 1));
    pack.DeliverToken(TSRX_Controller::GetSDSGroupName(3), left);
    EXPECT_TRUE(pack.GetSavedStates(14 + 3)->Empty());
    EXPECT_EQ(world.host.changes, 1) << "forgetting a group state is no change of the session";
}

std::vector<std::uint8_t> SaveSession(TSRX_Controller& unit) {
    std::vector<std::uint8_t> bytes;
    Cmn_VectorOutStream memory(bytes);
    Sys_CrossPlatformOutStream stream(memory);
    unit.SaveSessionPreferences(stream);
    return bytes;
}

void LoadSession(TSRX_Controller& unit, std::span<const std::uint8_t> bytes) {
    // The stream is bounded by both ends of the span, so a shortened span is a shortened record.
    Cmn_MemBufferInStream memory(bytes.data(), bytes.data() + bytes.size());
    Sys_CrossPlatformInStream stream(memory);
    unit.LoadSessionPreferences(stream);
}

TEST_F(FaderPackTest, SessionPreferencesRoundTripAndEveryTruncationIsSafe) {
    // Selectors 0 and 1, then both ends of the runs 2 to 13 and 14 to 40, so a run saved or loaded
    // one entry short would be noticed.
    Announce(0, SmallState());
    Announce(1, SmallState());
    Announce(2, SmallState());
    Announce(2 + 11, SmallState());
    Announce(14, SmallState());
    Announce(14 + 26, SmallState());
    const auto saved = SaveSession(pack);

    // A second world, so what the new pack holds can only come from the saved bytes.
    UnitFixture next;
    TQV4_FaderPack& fresh = next.Start<TQV4_FaderPack>(kSRX_FaderPack);
    LoadSession(fresh, saved);
    for (std::uint32_t selector : {0u, 1u, 2u, 13u, 14u, 40u})
        EXPECT_EQ(fresh.GetSavedStates(selector)->Size(), 1u) << selector;
    EXPECT_EQ(SaveSession(fresh), saved) << "save, load and save again give the same bytes";

    // A record cut short is passed over whole: reading it is reading no record at all.
    LoadSession(fresh, {});
    // The yardstick for the cuts below: what a pack saves after loading an empty record over a
    // full one.
    const auto nothingRead = SaveSession(fresh);
    UnitFixture other;
    TQV4_FaderPack& cut = other.Start<TQV4_FaderPack>(kSRX_FaderPack);
    for (std::size_t length : records::CutLengths(saved)) {
        // The full record is loaded before each cut one, so states left standing by a cut record
        // would show up in the comparison.
        LoadSession(cut, saved);
        LoadSession(cut, std::span(saved).first(length));
        ASSERT_EQ(SaveSession(cut), nothingRead) << "cut at " << length;
    }
}

// A track of the test's own, with one insert.
class TestInsert : public TInsertSectionDataIf {
public:
    bool HasPlugIn() const override { return true; }
    bool IsActive() const override { return active; }
    std::uint32_t GetPlugInID() const override { return 1; }
    // The insert claims a page table for a single code; changing table turns the EQ into another
    // kind of plug-in.
    bool HasPageTable(std::uint32_t code, std::int16_t) const override { return code == table; }
    std::int16_t GetNumStreamMeters(std::int16_t) const override { return 0; }
    std::int16_t GetMeterKind(std::int16_t, std::int16_t) const override { return 0; }
    void GetMeterData(std::int16_t, std::int16_t, MeterDataRecord*) const override {}
    bool active = true;
    std::uint32_t table = FourCC("TrEQ");
};

class TestTrack : public TTrackDataIf {
public:
    std::uint32_t GetTrackID() const override { return 1; }
    Sys_Umid GetUniqueID() const override { return Sys_Umid::FromParts(0, 1); }
    bool IsTargetable() const override { return targetable; }
    TInsertSectionDataIf* GetInsert(std::int16_t index) const override {
        // Only the first insert exists. The cast is needed because a const method must return a
        // pointer to non-const.
        return index == 0 ? const_cast<TestInsert*>(&insert) : nullptr;
    }
    TOutputSectionDataIf* GetOutput(bool, std::int16_t) const override { return nullptr; }
    void GetName(char* buffer) const override { buffer[0] = '\0'; }
    std::int16_t GetTrackNumber() const override { return 1; }
    std::int32_t GetTrackType() const override { return 0; }
    std::int16_t GetNumChannels() const override { return 1; }
    bool IsInBank(std::int16_t) const override { return false; }
    std::int32_t GetTrackValue(ETrackValue) const override { return 0; }
    void GetOutputMeterData(bool, std::int16_t, std::int16_t, MeterDataRecord*) const override {}
    InputAssignInfo GetInputAssignInfo() const override { return {}; }
    bool HasInserts() const override { return true; }
    InsertAssignInfo GetInsertAssignInfo(std::int16_t) const override { return {}; }
    bool IsMicPreConnected() const override { return false; }
    bool targetable = true;
    TestInsert insert;
};

TEST(CenterSection, RefusesRetargetsThatNoSectionCanShow) {
    UnitFixture world;
    TQV4_CenterSection& center = world.Start<TQV4_CenterSection>(kSRX_CenterSection);
    TestTrack track;
    // Without a track these strips refuse the request themselves.
    for (std::int16_t strip : {std::int16_t{-9}, std::int16_t{-10}, std::int16_t{-2}})
        EXPECT_FALSE(center.RequestToChangeStripTarget(strip, nullptr, 1, 0, 0, true)) << strip;
    EXPECT_FALSE(center.RequestToChangeStripTarget(-1, nullptr, 1, 0, 0, true));
    EXPECT_TRUE(world.host.requests.empty()) << "no track, no focus change";

    // The EQ panel takes an EQ, the superfader another plug-in; the focus strip keeps what it shows.
    EXPECT_FALSE(center.RequestToChangeStripTarget(-1, &track, 1, 0, 0, true));
    EXPECT_EQ(center.GetStripTarget(-9).GetTargetType(), FloatingStripTarget::kInsert);
    track.insert.table = FourCC("PgTL");
    EXPECT_FALSE(center.RequestToChangeStripTarget(-1, &track, 1, 0, 0, true));
    EXPECT_EQ(center.GetStripTarget(-2).GetTargetType(), FloatingStripTarget::kInsert);
    EXPECT_TRUE(world.host.requests.empty());

    // An inactive plug-in is no one's to show, so the request ends as a focus change.
    track.insert.active = false;
    EXPECT_FALSE(center.RequestToChangeStripTarget(-1, &track, 1, 0, 0, true));
    // Fatal, because the next line reads the first request.
    ASSERT_EQ(world.host.requests.size(), 1u);
    EXPECT_EQ(world.host.requests[0].strip, -1);

    center.SendAllControllersToken(SSetGlobalSupressAppTargetingToken(1));
    // With targeting suppressed the same request no longer reaches the host, so the count stays at
    // 1.
    EXPECT_FALSE(center.RequestToChangeStripTarget(-1, &track, 1, 0, 0, true));
    EXPECT_EQ(world.host.requests.size(), 1u);
    EXPECT_EQ(world.host.changes, 2) << "only the two takings changed the session";
}

TEST(CenterSection, AnswersThePerStripQuestions) {
    UnitFixture world;
    TQV4_CenterSection& center = world.Start<TQV4_CenterSection>(kSRX_CenterSection);
    EXPECT_EQ(center.GetStripNumPlugInControls(-9), 36);
    // Strips -9 and -10 have plug-in controls of their own; an ordinary strip such as 3 has none.
    EXPECT_EQ(center.GetStripNumPlugInControls(-10), 20);
    EXPECT_EQ(center.GetStripNumPlugInControls(3), 0);
    EXPECT_TRUE(center.IsStripTargetTypeSupported(-2, 1));
    EXPECT_FALSE(center.IsStripTargetTypeSupported(-3, 0)) << "no pan section on this unit";
    EXPECT_FALSE(center.IsStripTargetTypeSupported(0, 0));
    EXPECT_TRUE(center.HighlightStripPlugInControls(-1));
    EXPECT_FALSE(center.HighlightStripPlugInControls(-2));
    // The ten virtual strips are numbered -1 to -10, so -10 is the last, and 0 is already an
    // ordinary strip.
    EXPECT_TRUE(center.IsVirtualStrip(-10));
    EXPECT_FALSE(center.IsVirtualStrip(-11));
    EXPECT_FALSE(center.IsVirtualStrip(0));
}

TEST(CenterSection, OpeningASessionRebroadcastsTheSavedSuperfaderMode) {
    UnitFixture world;
    TQV4_CenterSection& center = world.Start<TQV4_CenterSection>(kSRX_CenterSection);
    std::vector<std::string> echoes;
    // The tap must be in place before the session opens, or an echo would pass unseen.
    world.TapEchoes(center, echoes, {"QNSF"});
    center.SetSessionOpen(true);
    EXPECT_TRUE(echoes.empty()) << "mode 0 is no change";
    EXPECT_TRUE(world.host.requests.empty()) << "no stored focus, no focus change";
}

TEST(Robustness, DamagedPacketsAndTokensNeverHurt) {
    UnitFixture world;
    TQV4_FaderPack& pack = world.Start<TQV4_FaderPack>(kSRX_FaderPack);
    TQV4_CenterSection& center = world.Start<TQV4_CenterSection>(kSRX_CenterSection);
    // A fixed seed, and the raw numbers instead of a library distribution, give the same damage on
    // each run and platform.
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(600);
    for (int round = 0; round < 2000; ++round) {
        // From 0 to 599 bytes, so empty input is tried too.
        const std::size_t size = random() % bytes.size();
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(random());
        // Comes before the header is patched, so the pack gets the bytes fully random.
        pack.ReceivePacket(std::span(bytes).first(size));
        // A token of any length and content, under the broadcast name, with a known class and id.
        if (size >= TokenLayout::kHeaderSize) {
            // The patched fields get a random token past the first checks and into the handlers,
            // with random contents behind them. Odd rounds set, even rounds announce a current
            // value. Shorter tokens have no whole header and go out unpatched.
            Cmn_ByteWriter header(bytes);
            header.PokeLE(TokenLayout::kClass, round % 2 ? TokenClass::kSet : TokenClass::kCurrent);
            header.PokeLE(TokenLayout::kVendor, kTokenVendor);
            header.PokeLE(TokenLayout::kProduct, kTokenProduct);
            static const std::uint32_t kIds[] = {FourCC("QNPS"), FourCC("QNCS"), FourCC("QNSF"), FourCC("BAGM"),
                                                 FourCC("QNXM"), FourCC("QNSD"), FourCC("QNFT"), FourCC("QNGJ")};
            // The 8 must match the number of ids in the table.
            header.PokeLE(TokenLayout::kId, kIds[random() % 8]);
        }
        center.DeliverToken(TSDSName::AllControllers(), SZunSDSToken(std::span(bytes).first(size)));
    }
    // After all rounds no token may be left waiting in the task.
    EXPECT_TRUE(world.task.IsIdle());
}

} // namespace
