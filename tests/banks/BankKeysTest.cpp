// The bank keys of the center section, played on the desk: the tracks they move across the packs, the lights they
// show while held, Home, and how the host lays out a bank with fewer tracks than strips.
#include "CenterDesk.h"

#include "core/TQV4_GlobalTokens.h"
#include "platform/srx/TSRX_BankBehaviours.h"

#include <gmock/gmock.h>

namespace {

using banks::CenterDesk;
using testing::ElementsAre;

// The session's track count doubles as the id of its last track. With 32 strips the last full
// window starts at 96 - 32 + 1 = 65, which is the furthest the bank can move right.
constexpr std::uint32_t kTracks = 96;
constexpr std::int16_t kMainBank = TSRX_Controller::kMainBank;

class BankKeysTest : public CenterDesk {};

// The rows form one walk, each starting where the row before it stopped, so their order matters.
// From 1 the bank goes to 2, 10, 9 and 41; 41 + 32 would be 73 but stops at 65, and a further page
// stays there. Then 65 - 8 is 57, 57 - 32 is 25, and 25 - 32 stops at 1.
TEST_F(BankKeysTest, StepKeysMoveTheTracksAcrossThePacksAndLightWhileHeld) {
    struct Step {
        const char* key;
        std::uint32_t firstTrack;
    };
    // Two packs show 32 tracks, so the bank stops with Trk65 on the first strip.
    const Step steps[] = {{"bank.right1", 2}, {"bank.right8", 10}, {"bank.left1", 9},  {"bank.right", 41},
                          {"bank.right", 65}, {"bank.right", 65},  {"bank.left8", 57}, {"bank.left", 25},
                          {"bank.left", 1},   {"bank.left1", 1}};
    for (const Step& step : steps) {
        desk.Press(step.key);
        EXPECT_TRUE(desk.IsLit(step.key)) << step.key;
        desk.Release(step.key);
        EXPECT_FALSE(desk.IsLit(step.key)) << step.key;
        EXPECT_EQ(TrackOnStrip(1), step.firstTrack) << step.key;
        EXPECT_EQ(TrackOnStrip(17), step.firstTrack + 16) << step.key << ": the second pack goes on from the first";
        EXPECT_EQ(TrackOnStrip(32), step.firstTrack + 31) << step.key;
    }
    // The walk ends on track 1, whose name the display pads with spaces to six characters.
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Kick  \"");
}

TEST_F(BankKeysTest, TheKeysLightBeforeTheBankMovesAndOnlyAPressMovesIt) {
    // The key's light goes out with the press, ahead of what the bank's move shows on the packs.
    EXPECT_THAT(Traced("frame", [&] { desk.Press("bank.right8"); }).front(), "frame center 00 05 25 03 01");
    // The second number is the signed step in tracks, 8 here. Each press asks for one move, and
    // the release only puts out the light.
    EXPECT_THAT(Traced("command", [&] { desk.Press("bank.right8"); }), ElementsAre("command FBMV 0 8 0 0 0 0 0 0"));
    EXPECT_TRUE(Traced("command", [&] { desk.Release("bank.right8"); }).empty());
    EXPECT_THAT(Traced("command", [&] { desk.Tap("bank.left"); }), ElementsAre("command FBMV 0 -32 0 0 0 0 0 0"))
        << "a page is the bank's width";
}

TEST_F(BankKeysTest, AMoveBeyondTheEdgeSendsThePacksNothing) {
    // The bank already stands at its left edge. Only the second tap is traced, and ElementsAre
    // leaves room for just the two light frames to the center section, on with the press and off
    // with the release.
    desk.Tap("bank.left1");
    EXPECT_THAT(Traced("frame", [&] { desk.Tap("bank.left1"); }),
                ElementsAre("frame center 00 05 25 00 01", "frame center 00 05 25 00 00"));
    EXPECT_EQ(TrackOnStrip(1), 1u);
}

TEST_F(BankKeysTest, EveryUnitHearsTheBankStateBeforeItsAnnouncement) {
    // What a unit's bank state holds when 'CURV' 'HCBS' reaches it.
    struct Tap : TSRX_TokenListenerBase {
        Tap(TSRX_Controller& unit, std::vector<std::int16_t>& members)
            : TSRX_TokenListenerBase(unit.GetSDSControllerName(), TokenClass::kCurrent, kBankStateHasChangedToken,
                                     kTokenVendor, kTokenProduct, 1, 1, 1000)
            , mUnit(unit)
            , mMembers(members) {}
        void HandleToken(const SZunSDSToken&) override {
            // The count is read inside the handler, so the vector keeps what the unit's state held
            // as the token arrived and not what it held later.
            mMembers.push_back(mUnit.GetBankState(kMainBank).GetNumMembers());
        }
        TSRX_Controller& mUnit;
        std::vector<std::int16_t>& mMembers;
    };
    std::vector<std::int16_t> members;
    // Unit 0 comes before the units of the packs, so the loop runs to GetNumPacks() inclusive. Two
    // packs make three listeners, and one announcement to each unit gives three entries.
    for (std::size_t unit = 0; unit <= desk.GetNumPacks(); ++unit)
        desk.GetUnit(unit)->GetTokenListenerMgr()->RegisterSRXListener(new Tap(*desk.GetUnit(unit), members));

    desk.Tap("bank.right8");
    EXPECT_THAT(members, ElementsAre(kTracks, kTracks, kTracks));
    for (std::size_t unit = 0; unit <= desk.GetNumPacks(); ++unit) {
        const TBankState& bank = desk.GetUnit(unit)->GetBankState(kMainBank);
        EXPECT_EQ(bank.GetNumStrips(), 32);
        EXPECT_EQ(bank.GetFilterType(), TBankState::kMain);
    }
    EXPECT_TRUE(Track(1).IsInBank(kMainBank));
    EXPECT_TRUE(Track(96).IsInBank(kMainBank));

    desk.CloseSession();
    // Three entries came from the move and three more come from closing.
    EXPECT_EQ(members.size(), 6u) << "closing empties the bank";
    EXPECT_EQ(desk.GetUnit(0)->GetBankState(kMainBank).GetNumMembers(), 0);
    EXPECT_FALSE(Track(1).IsInBank(kMainBank));
}

TEST_F(BankKeysTest, HomeBringsTheFirstSelectedTrackOrTheFirstTrackOntoTheFirstStrip) {
    desk.Tap("bank.right");
    // Two tracks are selected to show that the lower one, 40, wins. The bank stands at 33 before
    // the press.
    SetTrack(40, ETrackValue::Selected, 1);
    SetTrack(50, ETrackValue::Selected, 1);
    desk.Press("bank.home");
    EXPECT_TRUE(desk.IsLit("bank.home"));
    EXPECT_EQ(TrackOnStrip(1), 40u);
    EXPECT_TRUE(Traced("command", [&] { desk.Release("bank.home"); }).empty());
    EXPECT_FALSE(desk.IsLit("bank.home"));

    SetTrack(40, ETrackValue::Selected, 0);
    SetTrack(50, ETrackValue::Selected, 0);
    // Track 90 cannot reach the first strip, because the last window of 32 tracks starts at 65. It
    // is still in view, on strip 26.
    SetTrack(90, ETrackValue::Selected, 1);
    desk.Tap("bank.home");
    EXPECT_EQ(TrackOnStrip(1), 65u) << "as far as the bank goes";
    // With no track selected, Home falls back to track 1.
    SetTrack(90, ETrackValue::Selected, 0);
    EXPECT_THAT(Traced("command", [&] { desk.Tap("bank.home"); }), ElementsAre("command FBTS 1 0 0 0 0 0 0 0"));
    EXPECT_EQ(TrackOnStrip(1), 1u);
}

TEST_F(BankKeysTest, HomeStaysDarkAndSilentWhileTheMainBankHoldsNoTracks) {
    // Only unit 0's copy of the bank state is emptied, while the session keeps its tracks. The key
    // therefore has to decide from that copy.
    desk.GetUnit(0)->SetBankState(kMainBank, TBankState());
    EXPECT_TRUE(Traced("command", [&] { desk.Press("bank.home"); }).empty());
    EXPECT_FALSE(desk.IsLit("bank.home"));
    desk.Release("bank.home");
}

TEST_F(BankKeysTest, WithoutASessionTheKeysDoNothing) {
    desk.CloseSession();
    for (const char* key : {"bank.right8", "bank.home"}) {
        EXPECT_TRUE(Traced("", [&] { desk.Press(key); }).empty()) << key;
        // This is read before the release, because a working key is lit only while it is held.
        EXPECT_FALSE(desk.IsLit(key));
        desk.Release(key);
    }
}

// Eight packs have more strips than the session has tracks: the justification places them.
class JustifiedBankTest : public CenterDesk {
protected:
    JustifiedBankTest()
        : CenterDesk(8) {}
    // The session must stay closed here, since the test broadcasts each justification before it
    // opens the session.
    void SetUp() override {}
};

TEST_F(JustifiedBankTest, FewerTracksThanStripsLieAsTheJustificationSays) {
    struct Case {
        std::int32_t justification;
        std::size_t firstStrip;
    };
    // Eight packs have 128 strips, which leaves 32 spare for 96 tracks. Left puts all of them
    // after the tracks, center puts 16 on each side so that track 1 lies on strip 17, and right
    // puts all 32 in front so that it lies on strip 33.
    for (const Case& c : {Case{kJustifyLeft, 1}, Case{kJustifyCenter, 17}, Case{kJustifyRight, 33}}) {
        Broadcast(SSetGlobalMainBankJustificationToken(c.justification));
        desk.OpenSession();
        EXPECT_EQ(TrackOnStrip(c.firstStrip), 1u) << c.justification;
        EXPECT_EQ(TrackOnStrip(c.firstStrip + kTracks - 1), kTracks) << c.justification;
        // Left justification has no strip before the first. In the other cases that strip must be
        // blank, which reads as track 0.
        if (c.firstStrip > 1) {
            EXPECT_EQ(TrackOnStrip(c.firstStrip - 1), 0u) << c.justification;
        }
        desk.Tap("bank.right8");
        EXPECT_EQ(TrackOnStrip(c.firstStrip), 1u) << "nothing to move";
        // Closing lets the next case lay out the bank afresh under its own justification.
        desk.CloseSession();
    }
}

} // namespace
