/*
 * Checks how a host starts its units, opens and closes a session, hands out tracks, announces
 * state changes and runs its tick loop. Recording units take the place of control surfaces: each
 * notification they get goes into one log shared by all of them, so the order between units can be
 * compared as well as the content. A test acts on the host or lets a unit ask for something, often
 * from inside a callback, and then reads the log or what the units recorded. The clock is set by
 * hand, which makes flash and meter ticks exact. The built-in session and the meter levels are
 * also tested alone, without units.
 */
#include "TestUnit.h"

#include "host/BuiltInSession.h"
#include "host/Host.h"
#include "host/MeterLevels.h"
#include "platform/cask/Cmn_Assert.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_BankBehaviours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testunit::TestUnit;
using vandra::Host;

// A multiple of the flash period, so that the phases turn at known ticks.
constexpr std::uint32_t kStartTick = 1600;

// A host with a center section and two packs of test units, all writing into one log.
class HostTest : public testing::Test {
protected:
    // The tick count is set through a free function and not on the host, so each test sets it anew
    // before any unit starts.
    HostTest() {
        TarnSetTickCount(kStartTick);
        StartUnits();
    }

    // The order of `kinds` fixes the unit numbers: 0 is the center section, 1 and 2 are the packs.
    // `Center()` and `Pack(n)` rely on it.
    void StartUnits() {
        const std::vector<std::pair<ESRX_UnitType, std::string>> kinds{
            {kSRX_CenterSection, "center"}, {kSRX_FaderPack, "pack1"}, {kSRX_FaderPack, "pack2"}};
        std::vector<Host::UnitStart> starts;
        // This destroys the former units. The host was given plain pointers to them, so `Restart`
        // has it drop them before calling this.
        units.clear();
        for (const auto& [kind, name] : kinds) {
            auto& unit = units.emplace_back(std::make_unique<TestUnit>(kind));
            unit->log = &log;
            unit->logName = name;
            starts.push_back({unit.get(), kind, name, nullptr, nullptr});
        }
        host.StartUnits(starts);
    }

    // What a restart of Vandra does to its units.
    void Restart() {
        // The order matters: preferences are saved while the units still exist, and the session
        // closes while they can still hear it. The units started afterwards are new objects, so a
        // value found in them must have come from the host. References from before the restart are
        // dead, but the log runs on.
        host.SaveAppPreferences();
        host.CloseSession();
        host.RemoveAllUnits();
        StartUnits();
    }

    TestUnit& Center() { return *units[0]; }
    TestUnit& Pack(std::size_t n) { return *units[n]; }

    // The entries of the log that begin with `prefix` after the unit's name, "pack1 track" for instance.
    std::vector<std::string> Log(const std::string& what) const {
        // The entries come back in the order they were logged, across units. The search is for a
        // part of the entry, so "session" also finds "session-prefs".
        std::vector<std::string> found;
        for (const auto& entry : log)
            if (entry.find(" " + what) != std::string::npos) found.push_back(entry);
        return found;
    }
    std::ptrdiff_t Position(const std::string& entry) const {
        // This is the first match, so tests clear the log before the step they look at. A missing
        // entry is recorded as a failure, and the returned position is then the log's length.
        const auto found = std::find(log.begin(), log.end(), entry);
        EXPECT_NE(found, log.end()) << entry;
        return found - log.begin();
    }

    Host host;
    // The fixture owns the units; the host works on plain pointers to them.
    std::vector<std::unique_ptr<TestUnit>> units;
    std::vector<std::string> log;
};

// Bank 0 of one pack: strip s gets track first + s.
std::vector<std::string> Bank(const std::string& pack, std::uint32_t first) {
    // `Bank("pack2", 17)` runs from "pack2 track 0 17 true" to "pack2 track 15 32 true".
    std::vector<std::string> tracks;
    for (std::uint32_t s = 0; s < 16; ++s)
        tracks.push_back(pack + " track " + std::to_string(s) + " " + std::to_string(first + s) + " true");
    return tracks;
}

// Other tests count on these tracks and plug-ins, for instance on Kick being mono or on Reverb and
// Master being the first tracks of their kinds, so a change to the built-in session has to keep to
// this table.
TEST(BuiltInSession, TracksOfEveryKindAndTheirPlugIns) {
    const auto session = vandra::MakeBuiltInSession();
    ASSERT_EQ(session->GetNumTracks(), vandra::kBuiltInTracks);
    struct Row {
        std::uint32_t id;
        const char* name;
        vandra::TrackType type;
        std::int16_t channels;
        std::int16_t sends;
        bool preamp;
    };
    using vandra::TrackType;
    const Row rows[] = {
        {1, "Kick", TrackType::Audio, 1, 2, true},   {2, "Snare", TrackType::Audio, 1, 0, false},
        {3, "Bass", TrackType::Audio, 1, 0, false},  {4, "Keys", TrackType::Audio, 2, 0, false},
        {5, "Choir", TrackType::Audio, 6, 1, false}, {6, "Reverb", TrackType::Aux, 2, 0, false},
        {7, "Synth", TrackType::Midi, 0, 0, false},  {8, "Master", TrackType::Master, 2, 0, false},
        {9, "Trk9", TrackType::Audio, 1, 0, false},  {96, "Trk96", TrackType::Audio, 1, 0, false},
    };
    for (const Row& row : rows) {
        const vandra::Track* track = session->FindTrack(row.id);
        ASSERT_NE(track, nullptr) << row.name;
        EXPECT_EQ(track->GetName(), row.name);
        EXPECT_EQ(track->GetType(), row.type) << row.name;
        EXPECT_EQ(track->GetNumChannels(), row.channels) << row.name;
        EXPECT_EQ(track->HasMicPreamp(), row.preamp) << row.name;
        EXPECT_TRUE(track->IsTargetable());
        // Sends are counted by the outputs that exist; a send that is not there is a null output.
        // The sum is done in `int`, hence the cast back.
        std::int16_t sends = 0;
        for (std::int16_t s = 0; s < TTrackDataIf::kNumSends; ++s)
            sends = static_cast<std::int16_t>(sends + (track->GetOutput(false, s) != nullptr));
        EXPECT_EQ(sends, row.sends) << row.name;
        // A main output exists even on Synth, which has no channels.
        ASSERT_NE(track->GetOutput(true, 0), nullptr);
        EXPECT_EQ(session->FindTrack(track->GetUniqueID()), track);
    }

    // The answer is true only for an insert that is filled, active and has the page table. A null
    // insert gives false instead of a crash.
    const auto pageTableOf = [&](std::uint32_t id, std::int16_t insert, std::uint32_t code) {
        const TInsertSectionDataIf* plugIn = session->FindTrack(id)->GetInsert(insert);
        return plugIn != nullptr && plugIn->HasPlugIn() && plugIn->IsActive() && plugIn->HasPageTable(code, 4);
    };
    EXPECT_TRUE(pageTableOf(1, 0, vandra::PageTable::kEQ));
    EXPECT_TRUE(pageTableOf(1, 1, vandra::PageTable::kCompressor));
    EXPECT_TRUE(pageTableOf(2, 0, vandra::PageTable::kGate));
    EXPECT_TRUE(pageTableOf(2, 1, vandra::PageTable::kEQ));
    // The EQ must not pass as a compressor too, or the panels couldn't tell which of them it
    // belongs to.
    EXPECT_FALSE(pageTableOf(1, 0, vandra::PageTable::kCompressor));
    EXPECT_EQ(session->FindTrack(3)->GetInsert(0), nullptr);
    const vandra::Insert* delay = session->FindTrack(4)->FindInsert(0);
    ASSERT_NE(delay, nullptr);
    EXPECT_TRUE(delay->IsMultiMono());
    EXPECT_GT(delay->GetNumControls(), 100);
    EXPECT_EQ(session->FindTrack(97), nullptr);
    EXPECT_EQ(session->FindTrack(1)->GetInsert(5), nullptr);
}

// Menu items are found by the id of their group, and the root itself has id 0.
TEST(BuiltInSession, GroupMenuHasTheAllGroupAndLetteredGroups) {
    const auto session = vandra::MakeBuiltInSession();
    const SDSMenuData* root = session->GetGroupMenu();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetID(), 0);
    const SDSMenuData* all = root->FindItem(vandra::Group::kAllTracksId, SDSMenuData::kItem, nullptr);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->GetFlags(), vandra::Group::kEnabled | vandra::Group::kMix | vandra::Group::kEdit);
    const SDSMenuData* drums = root->FindItem(1, SDSMenuData::kItem, nullptr);
    ASSERT_NE(drums, nullptr);
    // `GetName` writes into the caller's buffer, which needs one place more than the longest name
    // for the closing zero.
    char name[SDSMenuData::kMaxNameLength + 1];
    drums->GetName(name);
    EXPECT_STREQ(name, "Drums");
    // An id of 27 is out of range and 1 is taken by Drums; both are refused by the return value.
    EXPECT_FALSE(session->AddGroup({27, "Too far", 0, {}}));
    EXPECT_FALSE(session->AddGroup({1, "Twice", 0, {}}));
}

// All units share one token task, which is how a token sent by one reaches the others. Their
// command source ids differ, so that two packs of the same type can still be told apart.
TEST_F(HostTest, StartsEachUnitWithItsNameAndTheSharedQueue) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->GetName(), host.GetUnitName(i));
        EXPECT_EQ(units[i]->GetHost(), &host);
        EXPECT_EQ(units[i]->GetTokenTask(), &host.GetTokenTask());
        EXPECT_EQ(units[i]->GetUnitNumber(), static_cast<std::int16_t>(i));
    }
    EXPECT_EQ(Center().GetUnitType(), kSRX_CenterSection);
    EXPECT_EQ(Pack(2).GetUnitType(), kSRX_FaderPack);
    EXPECT_NE(Pack(1).GetCommandSourceID(), Pack(2).GetCommandSourceID());
    EXPECT_EQ(host.FindUnit("pack2"), &Pack(2));
    EXPECT_EQ(host.GetFocusTrack(), nullptr);
    EXPECT_FALSE(host.IsSessionOpen());
    EXPECT_EQ(host.FindTrack(1), nullptr) << "no tracks without a session";
}

TEST_F(HostTest, OpeningGivesPreferencesThenSessionFlagThenBankZero) {
    // Something must have been saved first, since a unit without saved data is not asked to read
    // any.
    host.SaveSessionPreferences();
    log.clear();
    host.OpenSession();

    // Every unit reads its preferences before any unit opens, and every unit is open before any track arrives.
    const auto lastPrefs = Position("pack2 session-prefs");
    // Comparing the last unit's read with the first unit's opening covers all the units between
    // them.
    EXPECT_LT(lastPrefs, Position("center session 1"));
    EXPECT_LT(Position("pack2 session 1"), Position("pack1 about 0"));
    // The two packs form one row of 32 strips: tracks 1 to 16 on the first, 17 to 32 on the
    // second.
    std::vector<std::string> expected = Bank("pack1", 1);
    const auto second = Bank("pack2", 17);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(Log("track"), expected);
    EXPECT_TRUE(Center().EventsOf("track").empty()) << "no focus in the built-in session";
    EXPECT_TRUE(host.IsSessionOpen());
    EXPECT_FALSE(host.HasUnsavedChanges());
    EXPECT_EQ(Pack(1).GetBankIndex(3), TSRX_Controller::kMainBank);
    EXPECT_TRUE(Pack(1).GetBankStripInstanceID(3).IsNull());
    EXPECT_EQ(host.GetGroupMenu(), host.GetSession().GetGroupMenu());
}

// Strip -1 is the focus, shared by all units. Whichever unit asks, the change goes to each of
// them, and the flag arrives as false although it was sent as true.
TEST_F(HostTest, FocusReachesEveryUnitWithFlagFalse) {
    host.OpenSession();
    log.clear();
    Pack(2).ChangeStripTrack(-1, 4u, true);
    EXPECT_THAT(Log("track"),
                ElementsAre("center track -1 4 false", "pack1 track -1 4 false", "pack2 track -1 4 false"));
    EXPECT_EQ(Center().GetTrackDataIf(-1), Pack(1).GetTrackDataIf(-1)) << "one track interface for all";
    EXPECT_EQ(host.GetFocusTrack(), host.FindTrack(4));

    log.clear();
    // An ordinary strip belongs to its unit: no other unit hears of the change, and the flag
    // arrives as it was given.
    Pack(1).ChangeStripTrack(3, 40u, true);
    Pack(1).ChangeStripTrack(4, 41u, false);
    EXPECT_THAT(Log("track"), ElementsAre("pack1 track 3 40 true", "pack1 track 4 41 false"));
}

// Units must let go of their tracks while the session still counts as open, so the last withdrawal
// has to come before the first session flag.
TEST_F(HostTest, ClosingWithdrawsEveryTrackBeforeTheSessionFlag) {
    host.OpenSession();
    Center().ChangeStripTrack(-1, 2u, true);
    log.clear();
    host.CloseSession();

    const auto withdrawn = Log("track");
    // The sum follows the order of the units: one focus for the center, then a focus and 16 strips
    // for each pack, 35 in all. A withdrawal shows as track 0 with the flag true, for the focus as
    // well.
    EXPECT_EQ(withdrawn.size(), 1 + 1 + 16 + 1 + 16u) << "the focus on every unit and both banks";
    EXPECT_TRUE(std::all_of(withdrawn.begin(), withdrawn.end(),
                            [](const std::string& e) { return e.find(" 0 true") != std::string::npos; }));
    EXPECT_LT(Position("pack2 track 15 0 true"), Position("center session 0"));
    // The search would find "session-prefs" too, so the exact list also shows that closing reads
    // no preferences.
    EXPECT_EQ(Log("session"), (std::vector<std::string>{"center session 0", "pack1 session 0", "pack2 session 0"}));
    EXPECT_EQ(host.GetFocusTrack(), nullptr);
    EXPECT_EQ(Pack(1).GetTrackDataIf(0), nullptr);
}

// The callback wipes the value on closing, so the 9 at the end can't be a leftover in the unit. It
// also means that saving has to come before closing: the other way round a 0 would be saved.
TEST_F(HostTest, ReopenSavesClosesAndOpensWhatWasSaved) {
    host.OpenSession();
    Pack(1).prefs.session = 9;
    // Closing forgets; opening must bring it back from what was saved.
    Pack(1).onOpenSession = [&](bool open) {
        if (!open) Pack(1).prefs.session = 0;
    };
    log.clear();
    host.ReopenSession();
    EXPECT_EQ(Pack(1).prefs.session, 9);
    EXPECT_LT(Position("pack2 session 0"), Position("pack1 session-prefs"));
    EXPECT_LT(Position("pack1 session-prefs"), Position("pack1 session 1"));
    EXPECT_TRUE(host.IsSessionOpen());
}

// The center opens first and asks at once, before any pack is open. The host holds the request
// back until the whole bank is laid, whose last entry is track 32 on the second pack.
TEST_F(HostTest, ATrackChangeAskedForWhileOpeningWaitsForTheBank) {
    Center().onOpenSession = [&](bool open) {
        if (open) Center().ChangeStripTrack(-1, 5u, true);
    };
    host.OpenSession();
    EXPECT_LT(Position("pack2 track 15 32 true"), Position("center track -1 5 false"));
    EXPECT_EQ(host.GetFocusTrack(), host.FindTrack(5));
}

TEST_F(HostTest, ABankAskedForWhileOpeningIsLaidOnceEveryUnitHasOpened) {
    // The center asks for the masters while the packs have not opened yet.
    Center().onOpenSession = [&](bool open) {
        // Bank 1 gets eight strips in the middle of 32, so it starts at (32 - 8) / 2 = 12: strips
        // 12 to 15 of the first pack and 0 to 3 of the second.
        if (open) Center().SendCommandToken(BankCommand::kAddBank, 1, 8, kJustifyCenter, kJustifyCenter, 2, 0, 1, 0);
    };
    host.OpenSession();
    // Bank 1 takes the eight middle strips: the aux and the master track first, then nothing.
    const auto reverb = Position("pack1 track 12 6 true");
    EXPECT_LT(Position("pack2 session 1"), reverb);
    EXPECT_LT(reverb, Position("pack1 track 0 1 true")) << "the main bank follows over the strips that are left";
    EXPECT_EQ(Pack(1).GetBankIndex(12), TSRX_Controller::kSuperfaderBank);
    EXPECT_EQ(Pack(2).GetBankIndex(4), TSRX_Controller::kMainBank);
    // The main bank fills what is left: tracks 1 to 12 go to strips 0 to 11 of the first pack, and
    // it goes on with track 13 on strip 4 of the second.
    EXPECT_EQ(TestUnit::IdOf(Pack(2).GetTrackDataIf(4)), 13u);
    EXPECT_FALSE(host.HasUnsavedChanges()) << "laying the opened session changes nothing in it";
}

// A unit may read its bank's state from inside a track notification, so the host must store the
// new filter and size before it sends the first track. The callback writes down what it reads at
// that very moment.
TEST_F(HostTest, ABanksNewStateStandsBeforeItsFirstTrack) {
    host.OpenSession();
    std::vector<std::string> seen;
    for (std::size_t pack : {1u, 2u})
        Pack(pack).onTrackChanged = [&, pack](std::int16_t strip, bool) {
            const TBankState& bank = Pack(pack).GetBankState(Pack(pack).GetBankIndex(strip));
            seen.push_back(std::to_string(bank.GetFilterType()) + " " + std::to_string(bank.GetFilterParam()) + " " +
                           std::to_string(bank.GetNumStrips()));
        };
    // The second round replaces one group by another on the same strips, where a late update would
    // show as the old group's number.
    for (std::int32_t group : {1, 2}) {
        seen.clear();
        Center().SendCommandToken(BankCommand::kAddBank, 1, 8, kJustifyCenter, kJustifyCenter, 4, group, 0, 0);
        const std::string expected = "4 " + std::to_string(group) + " 8";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), expected), 8) << "every strip of bank 1 reads its new state";
        // The main bank is read by the notifications that remain: 32 strips less the 8 of bank 1
        // leave 24.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "1 0 24"), static_cast<std::ptrdiff_t>(seen.size()) - 8);
    }
}

// Writes down each change of group 1's members that a unit hears: the flag, the track's number, its unique id.
class GroupMembersListener : public TSRX_TokenListener<TestUnit> {
public:
    // The listener registers under the name of group 1, so announcements for other groups don't
    // come to it.
    GroupMembersListener(TestUnit* unit, Host& host, std::vector<std::string>& heard)
        : TSRX_TokenListener<TestUnit>(TSRX_Controller::GetSDSGroupName(1), unit,
                                       SAppGroupMemberHasChangedToken::kClass, SAppGroupMemberHasChangedToken::kId, 0)
        , mHost(host)
        , mHeard(heard) {}

protected:
    void Notify(const SZunSDSToken& token) override {
        const auto fields = SAppGroupMemberHasChangedToken::Read(token);
        ASSERT_TRUE(fields.has_value());
        const auto& [member, number, id] = *fields;
        // The unique id is turned back into a number through the host. In "1 5 5" the two fives
        // come by different ways, so they agree only if number and id mean the same track.
        const TTrackDataIf* track = mHost.FindTrack(id);
        mHeard.push_back(std::to_string(member) + " " + std::to_string(number) + " " +
                         std::to_string(TestUnit::IdOf(track)));
    }

private:
    Host& mHost;
    std::vector<std::string>& mHeard;
};

// Each command is sent twice and heard once, since the second finds the track already in or out.
// The change to group 2 is not heard at all, being announced under another name. Track 1 is a
// member from the start, or its removal would go unheard.
TEST_F(HostTest, EveryChangeOfAGroupsMembersIsAnnouncedUnderItsName) {
    host.OpenSession();
    std::vector<std::string> heard;
    Pack(2).GetTokenListenerMgr()->RegisterGNEListener(new GroupMembersListener(&Pack(2), host, heard));
    Pack(1).SendCommandToken(GroupCommand::kAddTrack, 1, 5);
    Pack(1).SendCommandToken(GroupCommand::kAddTrack, 1, 5);
    Pack(1).SendCommandToken(GroupCommand::kRemoveTrack, 1, 1);
    Pack(1).SendCommandToken(GroupCommand::kRemoveTrack, 1, 1);
    Pack(1).SendCommandToken(GroupCommand::kAddTrack, 2, 6);
    EXPECT_THAT(heard, ElementsAre("1 5 5", "0 1 1")) << "a change that changes nothing is no change";
}

// The first pack asks for track 2 while the host is still handing out track 1. The second pack
// must hear of track 1 first; if the request were answered on the spot, it would get 2 and then
// the outdated 1.
TEST_F(HostTest, ARequestFromANotificationIsAnsweredAfterTheCurrentOne) {
    host.OpenSession();
    bool redirected = false;
    Pack(1).onTrackChanged = [&](std::int16_t strip, bool) {
        if (strip == -1 && !redirected) {
            // The flag is set before the request, so the notification for track 2 doesn't ask
            // again.
            redirected = true;
            Pack(1).ChangeStripTrack(-1, 2u, true);
        }
    };
    log.clear();
    Center().ChangeStripTrack(-1, 1u, true);
    EXPECT_THAT(Log("track"),
                ElementsAre("center track -1 1 false", "pack1 track -1 1 false", "pack2 track -1 1 false",
                            "center track -1 2 false", "pack1 track -1 2 false", "pack2 track -1 2 false"));
}

// The callback answers track 1 with 2 and 2 with 1, a chain without an end. The host has to break
// it and report once, or the outer call would never return.
TEST_F(HostTest, RequestsThatNeverEndAreCutOff) {
    host.OpenSession();
    std::vector<std::string> reports;
    const auto previous = Cmn_Assert::SetReporter([&](const char* text, std::int32_t) { reports.emplace_back(text); });
    Pack(1).onTrackChanged = [&](std::int16_t strip, bool) {
        if (strip == -1) Pack(1).ChangeStripTrack(-1, TestUnit::IdOf(Pack(1).GetTrackDataIf(-1)) == 1 ? 2u : 1u, true);
    };
    Center().ChangeStripTrack(-1, 1u, true);
    // The reporter refers to a local list, so the former one must be back in place before the test
    // ends.
    Cmn_Assert::SetReporter(previous);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_LE(Log("pack1 track -1").size(), Host::kMaxStripRequests + 1);
}

// Values are kept per unit: 42 and 7 return to their own units, and the first pack, which saved 0,
// doesn't pick up a neighbour's.
TEST_F(HostTest, PreferencesComeBackThroughARestart) {
    Center().prefs.app = 42;
    Pack(2).prefs.app = 7;
    host.OpenSession();
    Restart();

    EXPECT_EQ(Center().prefs.app, 42);
    EXPECT_EQ(Pack(1).prefs.app, 0);
    EXPECT_EQ(Pack(2).prefs.app, 7);
    EXPECT_FALSE(host.IsSessionOpen());
    // Every unit is started before any reads its preferences.
    EXPECT_LT(Position("pack2 start"), Position("center app-prefs"));
    // Restarting leaves the session closed, and the new units are not told of any session.
    EXPECT_TRUE(Center().EventsOf("session").empty());
}

// With nothing saved, a unit keeps its defaults and the read is skipped, not made with empty data.
TEST_F(HostTest, AUnitThatNeverSavedReadsNothing) {
    EXPECT_TRUE(Center().EventsOf("app-prefs").empty());
    host.OpenSession();
    EXPECT_TRUE(Center().EventsOf("session-prefs").empty());
}

// A state token is nothing but a header, so a listener has to take the value from the record. That
// works only if the record is written first, which the copy in `heard.record` shows, having been
// taken as the token arrived.
TEST_F(HostTest, EachFieldReachesTheRecordBeforeItsTokenIsHeard) {
    for (const vandra::HostStateField& field : vandra::HostStateFields()) {
        // The value is at most 3 and never above the field's limit, so a field that allows up to 1
        // is set to 1.
        const std::uint32_t value = std::min<std::uint32_t>(field.maxValue, 3);
        for (auto& unit : units)
            unit->heard.clear();
        ASSERT_TRUE(host.SetState(field.name, value)) << field.name;
        EXPECT_EQ(host.GetState(field.name), value) << field.name;
        for (auto& unit : units) {
            ASSERT_EQ(unit->heard.size(), 1u) << field.name;
            const TestUnit::Heard& heard = unit->heard.front();
            EXPECT_EQ(heard.tokenClass, field.tokenClass) << field.name;
            EXPECT_EQ(heard.tokenId, field.tokenId) << field.name;
            EXPECT_EQ(heard.size, TokenLayout::kHeaderSize) << field.name;
            EXPECT_EQ(field.get(heard.record), value) << field.name;
        }
    }
    EXPECT_EQ(Center().GetAppStateRecord()->GetTransportState(), 3u);
    EXPECT_TRUE(Center().GetAppStateRecord()->IsModifier4Down());
    EXPECT_TRUE(Center().GetAppStateRecord()->IsModalDialogUp());
    EXPECT_EQ(Center().GetAppStateRecord()->GetModalDialogType(), 2);

    // An unknown name and a value over the limit are both refused, and the refused value leaves
    // the former one standing.
    EXPECT_FALSE(host.SetState("tempo", 1));
    EXPECT_FALSE(host.SetState("modifier1", 2));
    EXPECT_EQ(host.GetState("modifier1"), 1u);
}

// Both changes are counted, but just the first turns the state to unsaved, so a single token goes
// out.
TEST_F(HostTest, ChangesMarkTheSessionUnsavedOnce) {
    host.OpenSession();
    Center().heard.clear();
    Pack(1).IncChangeCount();
    Pack(2).IncChangeCount();
    EXPECT_TRUE(host.HasUnsavedChanges());
    EXPECT_EQ(host.GetChangeCount(), 2u);
    ASSERT_EQ(Center().heard.size(), 1u);
    EXPECT_EQ(Center().heard[0].tokenId, FourCC("SAVE"));
    EXPECT_EQ(Center().heard[0].record.GetSaveState(), Host::kSaveStateUnsaved);

    host.ReopenSession();
    EXPECT_FALSE(host.HasUnsavedChanges()) << "saving the session saves its changes";
}

// Arguments are counted from 0 after the code, so `Arg(1)` is the 8. Transport commands land in
// the same list and differ by their kind.
TEST_F(HostTest, CommandsAreLoggedWithTheirUnit) {
    Pack(2).SendCommandToken(FourCC("FBAB"), 1, 8, 2, 2, 2, 0, 1, 0);
    Center().SendTransportCommand(FourCC("NXMM"));
    ASSERT_EQ(host.GetCommands().size(), 2u);
    EXPECT_EQ(host.GetCommands()[0].unit, "pack2");
    EXPECT_EQ(host.GetCommands()[0].command.code, FourCC("FBAB"));
    EXPECT_EQ(host.GetCommands()[0].command.Arg(1), 8);
    EXPECT_EQ(host.GetCommands()[1].command.kind, TSRX_Command::kTransport);
}

// From tick 1600, the flash turns on at 1616 and off at 1632. The quick flash turns every 4 ticks,
// 32 / 4 = 8 times, first at 1604. The idle loop runs on each tick and needs no open session.
TEST_F(HostTest, TicksRunTheIdleLoopAndTurnTheFlashPhases) {
    host.RunTicks(32);
    EXPECT_EQ(Pack(1).idles.size(), 32u);
    EXPECT_EQ(Pack(1).idles.back(), kStartTick + 32);
    EXPECT_THAT(Pack(1).flashes, ElementsAre(std::pair{kStartTick + 16, true}, std::pair{kStartTick + 32, false}));
    ASSERT_EQ(Center().quickFlashes.size(), 8u);
    EXPECT_EQ(Center().quickFlashes.front(), std::pair(kStartTick + 4, true));
    EXPECT_TRUE(Center().meterPasses.empty()) << "no meters while the transport stands";
}

// Meters run on every other tick, so 6 ticks give 3 passes, the last at 1606. The 32 samples are
// two for each of 16 strips: sample 0 and 1 are Kick's channels, sample 2 is Snare's first.
TEST_F(HostTest, MetersFollowTheTickWhilePlayingAndFallWhenStopped) {
    host.OpenSession();
    host.SetState("transport", AppStateRecord::kPlaying);
    host.RunTicks(6);
    ASSERT_EQ(Pack(1).meterPasses.size(), 3u);
    const auto& pass = Pack(1).meterPasses.back();
    EXPECT_EQ(pass.tick, kStartTick + 6);
    ASSERT_EQ(pass.samples.size(), 32u);
    // The expected level is worked out for the tick of the pass itself, so the test holds no level
    // numbers of its own.
    const auto kick = vandra::MeterLevels::Sample(host.GetSession().FindTrack(1), 0, pass.tick);
    EXPECT_EQ(pass.samples[0].value1, kick.value1);
    EXPECT_GT(kick.value1, 0u);
    EXPECT_EQ(pass.samples[1].value1, 0u) << "Kick is mono";
    EXPECT_NE(pass.samples[2].value1, pass.samples[0].value1) << "Snare is out of step with Kick";

    const auto& master = Center().meterPasses.back();
    const auto expected = vandra::MeterLevels::Sample(host.GetSession().FindTrack(8), 1, master.tick);
    EXPECT_EQ(master.samples[1].value1, expected.value1);
    EXPECT_EQ(master.samples[2].value1, 0u) << "Master is stereo";

    host.SetState("transport", AppStateRecord::kStopped);
    // Of the 6 ticks after the stop, one pass is sent with levels of 0, which makes 3 + 1 = 4.
    // Without it the last levels would stay on the meters.
    host.RunTicks(6);
    ASSERT_EQ(Pack(1).meterPasses.size(), 4u) << "one pass of silence, then none";
    EXPECT_EQ(Pack(1).meterPasses.back().samples[0].value1, 0u);
}

// The level depends on nothing but track, channel and tick, and repeats after `kPeriod`. Within
// one period it reaches full scale and clips on a single tick.
TEST(MeterLevels, SwellAndClipAtFullScale) {
    const vandra::Track mono(3, "Bass", vandra::TrackType::Audio, 1);
    std::uint32_t clips = 0;
    std::uint32_t highest = 0;
    for (std::uint32_t tick = 0; tick < vandra::MeterLevels::kPeriod; ++tick) {
        const auto sample = vandra::MeterLevels::Sample(&mono, 0, tick);
        clips += sample.clip != 0 ? 1 : 0;
        highest = std::max(highest, sample.value1);
        EXPECT_EQ(sample.value1, vandra::MeterLevels::Sample(&mono, 0, tick + vandra::MeterLevels::kPeriod).value1);
    }
    EXPECT_EQ(clips, 1u);
    EXPECT_EQ(highest, vandra::MeterLevels::kFullScale);
    // A channel beyond the track's own and a null track both read 0, so strips without a track
    // need no check before they are sampled.
    EXPECT_EQ(vandra::MeterLevels::Sample(&mono, 1, 30).value1, 0u);
    EXPECT_EQ(vandra::MeterLevels::Sample(nullptr, 0, 30).value1, 0u);
}

} // namespace
