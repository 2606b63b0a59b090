// What a strip shows comes back: after a session reopened in each superfader mode, and when bank 1 moves between
// groups, custom groups and masters. Played on the desk as a person would, and read from what the hardware shows
// and from the strips' own states.
#include "../banks/CenterDesk.h"

#include "core/TQV4_Controller.h"
#include "desk/SurfaceImage.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using banks::CenterDesk;
using Bytes = vandra::PreferenceStore::Bytes;

constexpr std::int16_t kStripsPerPack = 16;
constexpr std::int16_t kFocusStrip = -1;
constexpr std::int16_t kFocusChannelStrip = 2;

class StripStatesTest : public CenterDesk {
protected:
    void Play(const std::string& script) {
        std::ostringstream errors;
        ASSERT_EQ(desk.PlayScript(script, "states.desk", errors), 0) << errors.str();
    }

    // What one strip holds: its track, its bank, and its state as the unit would save it.
    struct StripState {
        std::uint32_t track = 0;
        std::int16_t bank = 0;
        std::vector<std::uint8_t> state;
        friend bool operator==(const StripState&, const StripState&) = default;
    };
    StripState StateOf(std::size_t unit, std::int16_t strip) {
        TSRX_Controller& controller = *desk.GetUnit(unit);
        StripState result;
        const TTrackDataIf* track = controller.GetTrackDataIf(strip);
        result.track = track != nullptr ? track->GetTrackID() : 0;
        result.bank = strip == kFocusStrip ? TSRX_Controller::kMainBank : controller.GetBankIndex(strip);
        TSRX_ComponentSet* set = controller.GetSubSet(strip == kFocusStrip ? kFocusChannelStrip : strip);
        std::array<std::uint8_t, LocalStateBlock::kCapacity> bytes{};
        result.state.assign(bytes.begin(),
                            bytes.begin() + static_cast<std::ptrdiff_t>(controller.SaveLocalState(*set, bytes)));
        return result;
    }
    // Every strip of the packs, and the focus strip, by (unit, strip).
    std::map<std::pair<std::size_t, std::int16_t>, StripState> AllStrips() {
        std::map<std::pair<std::size_t, std::int16_t>, StripState> strips;
        strips[{0, kFocusStrip}] = StateOf(0, kFocusStrip);
        for (std::size_t unit = 1; unit <= desk.GetNumPacks(); ++unit)
            for (std::int16_t strip = 0; strip < kStripsPerPack; ++strip)
                strips[{unit, strip}] = StateOf(unit, strip);
        return strips;
    }
    std::vector<Bytes> SessionRecords() {
        std::vector<Bytes> records;
        for (const char* unit : {"center", "pack1", "pack2"})
            records.push_back(*Host().GetPreferences().Find(unit, vandra::PreferenceStore::Kind::Session));
        return records;
    }
    const TQV4_Controller& Center() { return dynamic_cast<const TQV4_Controller&>(*desk.GetUnit(0)); }
    static bool SameShown(const desk::ElementState& a, const desk::ElementState& b) {
        return a.led == b.led && a.fader == b.fader && a.ring == b.ring && a.cell == b.cell && a.counter == b.counter;
    }
};

// ---- The three roads by which a saved state was lost ----------------------------------------------------------

struct LostState {
    const char* name;
    const char* script;
    const char* element;
};

class StripStatesLostTest : public StripStatesTest, public testing::WithParamInterface<LostState> {};

TEST_P(StripStatesLostTest, TheViewThatWasSavedComesBack) {
    // Each script first leaves the view lit, then plays what used to lose it.
    Play(GetParam().script);
    EXPECT_TRUE(desk.IsLit(GetParam().element));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, StripStatesLostTest,
    testing::Values(
        // The center asks for its bank while the packs are still opening.
        LostState{"ReopenedInMasters", "tap strip2.edit.sends\ntap superfader.masters\nsession reopen\n",
                  "strip2.edit.sends"},
        LostState{"ReopenedInGroups",
                  "tap superfader.groups\ntap bankselect.key2\ntap strip13.edit.sends\nsession reopen\n",
                  "strip13.edit.sends"},
        // Bank 1 leaves a group and comes back to it.
        LostState{"BackToAGroup",
                  "tap superfader.groups\ntap bankselect.key2\ntap strip13.edit.sends\ntap bankselect.key3\n"
                  "tap bankselect.key2\n",
                  "strip13.edit.sends"},
        LostState{"BackToAGroupFromMasters",
                  "tap superfader.groups\ntap bankselect.key2\ntap strip13.edit.sends\ntap superfader.masters\n"
                  "tap superfader.groups\n",
                  "strip13.edit.sends"},
        // A track that left a group and joins it again starts from what it shows in the main bank.
        LostState{"RejoinedAGroup",
                  "tap strip1.edit.insert\ntap superfader.groups\ntap bankselect.key2\ntap strip13.edit.sends\n"
                  "tap bankselect.edit\nwait 30\ntap strip13.fader.select\ntap strip1.fader.select\n",
                  "strip14.edit.insert"}),
    [](const testing::TestParamInfo<LostState>& param) { return param.param.name; });

TEST_F(StripStatesTest, VandraAnnouncesEachTrackThatLeavesOrJoinsAGroup) {
    Play("tap superfader.groups\ntap bankselect.key2\ntap strip13.edit.sends\ntap bankselect.edit\nwait 30\n");
    ASSERT_EQ(desk.Print("strip13.fader.display"), "strip13.fader.display = \"Kick  \"");
    Play("tap strip13.fader.select\n");
    EXPECT_EQ(desk.Print("strip13.fader.display"), "strip13.fader.display = \"Snare \"");
    EXPECT_FALSE(desk.IsLit("strip13.edit.sends")) << "Snare shows its own view";
    // Kick comes back, second now; what it showed there was forgotten when it left.
    Play("tap strip1.fader.select\n");
    EXPECT_EQ(desk.Print("strip14.fader.display"), "strip14.fader.display = \"Kick  \"");
    EXPECT_FALSE(desk.IsLit("strip14.edit.sends"));
    EXPECT_TRUE(desk.IsLit("strip14.edit.pan"));
}

TEST_F(StripStatesTest, APlugInOfferedOnAStreamThatItLacksIsTakenOnItsFirst) {
    // Snare's gate is mono: the strip saves the stream that it shows, and shows it again after a reopen.
    Play("tap strip2.edit.dyn\noffer strip2 2 insert 0 stream 1\n");
    EXPECT_EQ(desk.GetUnit(1)->GetStripTarget(1).GetEffectTarget().GetEffectStream(), 0);
    const StripState before = StateOf(1, 1);
    desk.ReopenSession();
    EXPECT_EQ(StateOf(1, 1), before);
}

// ---- A plug-in taken out from under the insert view ---------------------------------------------------------------

struct TakenOut {
    const char* name;
    const char* script;
    const char* strip; // the strip whose insert view showed the plug-in, as the desk names it
    std::size_t unit;
    std::int16_t index;
    const char* compressor; // the cell of the insert names that shows Kick's compressor
};

class PlugInTakenOutTest : public StripStatesTest, public testing::WithParamInterface<TakenOut> {
protected:
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* element : {"edit.insert", "edit.eq", "edit.dyn", "control.display1", "control.display2",
                                    "control.display3", "control.display4", "control.display5", "control.display6"})
            shown.push_back(desk.Print(std::string(GetParam().strip) + "." + element));
        return shown;
    }
};

TEST_P(PlugInTakenOutTest, TheStripGoesBackToTheInsertNamesAndAReopenBringsThemBack) {
    // Each script empties Kick's first insert, an EQ, from another strip's insert names with Default held, while
    // the strip shows that EQ in its insert view.
    Play(GetParam().script);
    const std::string strip = GetParam().strip;
    EXPECT_TRUE(desk.IsLit(strip + ".edit.insert"));
    EXPECT_EQ(desk.Value(strip + "." + GetParam().compressor), "\"Comp  \"");
    EXPECT_EQ(desk.GetUnit(GetParam().unit)->GetStripTarget(GetParam().index).GetTargetType(),
              FloatingStripTarget::kNone)
        << "the strip lets go of the empty insert";

    const StripState before = StateOf(GetParam().unit, GetParam().index);
    const std::vector<std::string> shown = Shown();
    desk.ReopenSession();
    EXPECT_EQ(StateOf(GetParam().unit, GetParam().index), before);
    EXPECT_EQ(Shown(), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Strips, PlugInTakenOutTest,
    testing::Values(
        // Kick's pack strip on the EQ; the focus strip empties it, with the inserts justified to the bottom.
        TakenOut{"PackStrip",
                 "session close\n"
                 "session open\ntap global2.selectmode\nsession close\n"
                 "session open\ntap global1.selectmode\ntap strip1.edit.eq\ntap strip1.fader.select\n"
                 "session reopen\nsession close\n"
                 "session open\ntap pages.setup2\ntap softkeys.key2\nsession close\n"
                 "session open\ntap focus.edit.insert\ntap global2.default\ntap focus.control.select6\n",
                 "strip1", 1, 0, "control.display5"},
        // The focus strip on the EQ; Kick's pack strip empties it.
        TakenOut{"FocusStrip",
                 "tap strip1.fader.select\ntap focus.edit.eq\ntap strip1.edit.insert\n"
                 "press global1.default\ntap strip1.control.select1\nrelease global1.default\n",
                 "focus", 0, kFocusStrip, "control.display2"}),
    [](const testing::TestParamInfo<TakenOut>& param) { return param.param.name; });

// ---- A session reopened in each superfader mode -----------------------------------------------------------------

struct ModeCase {
    const char* name;
    const char* enter;
};

class ReopenInModeTest : public StripStatesTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ReopenInModeTest, EveryStripComesBackAndTheSecondSaveIsTheFirst) {
    // The focus strip on Choir with the insert names; Keys' delay on the superfader strip.
    Play("offer focus 5 main\ntap focus.edit.insert\noffer focus 4 insert 0\n");
    Play(GetParam().enter);
    // Both banks: sends, the insert names, one insert on its second page.
    Play("tap strip2.edit.sends\ntap strip4.edit.insert\ntap strip4.control.select1\ntap strip4.control.pageup\n"
         "tap strip13.edit.sends\ntap strip14.edit.insert\n");
    const auto mode = Center().GetGlobalSuperfaderMode();
    const auto strips = AllStrips();
    std::vector<std::map<TSRX_ComponentID, desk::ElementState>> shown;
    for (std::size_t unit = 1; unit <= desk.GetNumPacks(); ++unit)
        shown.push_back(desk.GetImage(unit).GetStates());

    desk.ReopenSession();
    EXPECT_EQ(Center().GetGlobalSuperfaderMode(), mode);
    const auto reopened = AllStrips();
    for (const auto& [strip, state] : strips) {
        const StripState& now = reopened.at(strip);
        EXPECT_EQ(now.track, state.track) << "unit " << strip.first << " strip " << strip.second;
        EXPECT_EQ(now, state) << "unit " << strip.first << " strip " << strip.second;
    }
    for (std::size_t unit = 1; unit <= desk.GetNumPacks(); ++unit) {
        const auto& now = desk.GetImage(unit).GetStates();
        ASSERT_EQ(now.size(), shown[unit - 1].size());
        for (const auto& [id, was] : shown[unit - 1])
            EXPECT_TRUE(SameShown(now.at(id), was))
                << "pack" << unit << " element " << id.First() << "," << id.Second();
    }

    desk.ReopenSession();
    const auto first = SessionRecords();
    desk.ReopenSession();
    EXPECT_EQ(SessionRecords(), first);
    EXPECT_EQ(AllStrips(), strips);
}

INSTANTIATE_TEST_SUITE_P(
    SuperfaderModes, ReopenInModeTest,
    testing::Values(ModeCase{"Normal", ""}, ModeCase{"Masters", "tap superfader.masters\n"},
                    // The bank shows the delay from its second page on.
                    ModeCase{"PlugIn", "tap superfader.plugin\ntap strip13.control.pageup\n"},
                    // The group's map assigned, and its second row put on Kick's fader.
                    ModeCase{"Groups", "tap superfader.groups\ntap bankselect.key2\npress superfader.map\nwait 61\n"
                                       "release superfader.map\ntap strip13.control.select2\ntap superfader.map\n"},
                    ModeCase{"CustomGroups", "tap superfader.custom\ntap bankselect.edit\ntap strip1.fader.select\n"
                                             "tap strip3.fader.select\nwait 30\ntap bankselect.edit\n"},
                    ModeCase{"TrackArm", "tap transport.trackarm\n"}),
    [](const testing::TestParamInfo<ModeCase>& param) { return param.param.name; });

// ---- Bank 1 between groups, custom groups and masters ---------------------------------------------------------

// Where bank 1 goes, and the view that its first strip, strip 13, takes there.
struct BankView {
    const char* name;
    SuperfaderMode mode;
    std::int16_t index;
    const char* view;
};
constexpr BankView kDrums{"Drums", SuperfaderMode::Groups, 1, "sends"};           // Kick first
constexpr BankView kMusic{"Music", SuperfaderMode::Groups, 2, "insert"};          // Bass first
constexpr BankView kCustom1{"Cust 1", SuperfaderMode::CustomGroups, 0, "micpre"}; // Kick first
constexpr BankView kCustom2{"Cust 2", SuperfaderMode::CustomGroups, 1, "insert"}; // Snare first
constexpr BankView kMasters{"Mastrs", SuperfaderMode::Masters, 0, "sends"};       // Reverb first

class BankViewsTest : public StripStatesTest {
protected:
    void SetUp() override {
        StripStatesTest::SetUp();
        // Kick shows the insert names in the main bank; two custom groups get their members.
        Play("tap strip1.edit.insert\n"
             "tap superfader.custom\ntap bankselect.edit\ntap strip1.fader.select\ntap strip3.fader.select\n"
             "wait 30\ntap bankselect.edit\nwait 30\n"
             "tap bankselect.key2\ntap bankselect.edit\ntap strip2.fader.select\ntap strip4.fader.select\n"
             "wait 30\ntap bankselect.edit\nwait 30\n"
             "tap superfader.custom\n");
        ASSERT_EQ(Center().GetGlobalSuperfaderMode(), SuperfaderMode::Normal);
    }

    void Visit(const BankView& view) {
        const auto key = [](std::int16_t index) { return "tap bankselect.key" + std::to_string(index + 1) + "\n"; };
        switch (view.mode) {
        case SuperfaderMode::Groups:
            if (Center().GetGlobalSuperfaderMode() != SuperfaderMode::Groups) Play("tap superfader.groups\n");
            if (Center().GetGlobalSuperfaderGroupIndex() != view.index) Play(key(view.index));
            break;
        case SuperfaderMode::CustomGroups:
            if (Center().GetGlobalSuperfaderMode() != SuperfaderMode::CustomGroups) Play("tap superfader.custom\n");
            if (Center().GetGlobalSuperfaderCustomGroupIndex() != view.index) Play(key(view.index));
            break;
        default:
            if (Center().GetGlobalSuperfaderMode() != SuperfaderMode::Masters) Play("tap superfader.masters\n");
            break;
        }
        ASSERT_EQ(Center().GetGlobalSuperfaderMode(), view.mode) << view.name;
    }
    bool Shows(const char* view) { return desk.IsLit(std::string("strip13.edit.") + view); }
};

TEST_F(BankViewsTest, EachStripComesBackWithTheViewItHadInThatBank) {
    // Kick, shown in a group for the first time, starts from what it shows in the main bank.
    Visit(kDrums);
    EXPECT_TRUE(Shows("insert"));
    for (const BankView* view : {&kDrums, &kMusic, &kCustom1, &kCustom2, &kMasters}) {
        Visit(*view);
        Play(std::string("tap strip13.edit.") + view->view + "\n");
        ASSERT_TRUE(Shows(view->view)) << view->name;
    }
    const std::vector<std::vector<const BankView*>> orders = {
        {&kMusic, &kDrums, &kMasters, &kCustom2, &kCustom1},
        {&kCustom1, &kMasters, &kDrums, &kCustom2, &kMusic},
        {&kMasters, &kMusic, &kCustom1, &kDrums, &kCustom2},
    };
    for (const auto& order : orders) {
        for (const BankView* view : order) {
            Visit(*view);
            EXPECT_TRUE(Shows(view->view)) << view->name;
        }
        desk.ReopenSession();
    }
    // Kick in the main bank kept its own view throughout.
    EXPECT_TRUE(desk.IsLit("strip1.edit.insert"));
}

} // namespace
