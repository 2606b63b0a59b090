// The EQ panel played as a person would: it follows the focus to each track's EQ and stays when locked, its knobs
// and a strip's encoders move the same control, its keys and lights act on the plug-in in Vandra, and its choices
// and lock come back with the session, also from the records that older versions wrote.
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "host/BuiltInSession.h"
#include "host/Insert.h"
#include "host/Track.h"
#include "platform/cask/Cmn_Assert.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/srx/TSRX_Controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using desk::Desk;

// The center unit answers for the EQ panel under this strip number, so the tests read the panel's
// target, page and control numbers through it.
constexpr std::int16_t kEQStrip = -9;
// Record type that OpenWith puts in the stream header, ahead of whatever the test writes.
constexpr std::int16_t kModeRecord = 402;
// Track ids of the session, not strip or insert numbers. The tests reach Bass through strip 3 and
// Keys through strip 4; Bass starts out without an EQ.
constexpr std::uint32_t kBass = 3;
constexpr std::uint32_t kKeys = 4;

class EQSectionTest : public testing::Test {
protected:
    // Must stay declared before the desk, which takes it in its constructor: members are built in
    // this order and destroyed in reverse, so the stream outlives the desk.
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override { desk.OpenSession(); }

    // The track is looked up anew at each call, so no reference is carried across a session
    // reopen. The result isn't checked: the id must be one that the session knows.
    vandra::Track& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    TSRX_Controller& Center() { return *desk.GetUnit(0); }
    // Insert numbers count from 0, so -1 can stand for a panel that targets no insert. Kick's EQ
    // gives 0, Snare's gives 1 and Bass, as the session comes, gives -1.
    std::int16_t ShownInsert() {
        const FloatingStripTarget& target = Center().GetStripTarget(kEQStrip);
        return target.GetTargetType() == FloatingStripTarget::kInsert ? target.GetEffectTarget().GetEffectIndex()
                                                                      : std::int16_t{-1};
    }
    std::int32_t InsertValue(std::uint32_t track, std::int16_t insert, EInsertValue value) {
        return Track(track).GetInsert(insert)->GetInsertValue(value);
    }
    // Keys, a stereo track, gets an EQ of one stream per channel in insert 1.
    vandra::Insert& GiveKeysAMultiMonoEQ() {
        // The track takes the insert over; what comes back is a reference for reading its values
        // later in the test.
        return Track(kKeys).PutInsert(
            1, std::make_unique<vandra::Insert>(vandra::DescribePlugIn(vandra::PlugIn::kEQ), 2, kStemStereo));
    }
    // Picks the commands whose line begins with the given code, such as "command OPTW". The whole
    // trace is taken for this, so lines of another code are used up too: ask once per step.
    std::vector<std::string> Commands(const char* code) {
        std::vector<std::string> found;
        for (const std::string& line : desk.TakeTrace())
            if (line.rfind(std::string("command ") + code, 0) == 0) found.push_back(line);
        return found;
    }
    // Bass gets two EQs, in inserts 1 and 3.
    void GiveBassTwoEQs() {
        // The inserts aren't neighbours, so the second EQ is insert 3 and an insert number can't
        // be mistaken for a count of EQs.
        for (const std::int16_t insert : {std::int16_t{1}, std::int16_t{3}})
            Track(kBass).PutInsert(insert,
                                   std::make_unique<vandra::Insert>(vandra::DescribePlugIn(vandra::PlugIn::kEQ)));
    }
    // Opens the session from nothing but the panel's record, written by `write`.
    void OpenWith(std::int16_t version, const std::function<void(Sys_TypedOutStream&)>& write) {
        // The record has to be in the preferences before the session opens, since opening is when
        // the panel reads it. `write` therefore runs while the session is closed, and WriteTrack
        // relies on the host still finding its tracks then.
        desk.CloseSession();
        std::vector<std::uint8_t> bytes;
        Cmn_VectorOutStream memory(bytes);
        Sys_CrossPlatformOutStream stream(memory);
        {
            // The inner block ends the header writer's life before the bytes are moved away, so
            // whatever its destructor still has to do to the record is done in time.
            FF_StreamHeaderWriter record(nullptr, stream, kModeRecord, version);
            write(stream);
        }
        // The streams above still refer to `bytes`, so nothing may be written through them after
        // this move.
        desk.GetHost().GetPreferences().Put("center", vandra::PreferenceStore::Kind::Session, std::move(bytes));
        desk.OpenSession();
    }
    // Records name a track by its unique id, written as a raw block of Sys_Umid::kSize bytes, not
    // by the small number that the tests use.
    void WriteTrack(Sys_TypedOutStream& stream, std::uint32_t track) {
        const Sys_Umid id = Track(track).GetUniqueID();
        stream.WriteBlock(&id, static_cast<std::int32_t>(Sys_Umid::kSize));
    }
};

TEST_F(EQSectionTest, FollowsTheFocusToEachTracksEQAndStaysWhenLocked) {
    desk.Tap("strip1.fader.select");
    EXPECT_EQ(desk.Value("eq.top"), "\"EQ    \"");
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Kick  \"");
    EXPECT_EQ(ShownInsert(), 0);
    desk.Tap("strip2.fader.select");
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Snare \"");
    EXPECT_EQ(ShownInsert(), 1) << "Snare's EQ sits after its gate";
    // Bass has no EQ: the panel says so in its top line and drops its insert target, where keeping
    // Snare's would let the knobs move the wrong track.
    desk.Tap("strip3.fader.select");
    EXPECT_EQ(desk.Value("eq.top"), "\"No Ins\"");
    EXPECT_EQ(ShownInsert(), -1);

    desk.Tap("strip1.fader.select");
    desk.Tap("eq.lock");
    EXPECT_TRUE(desk.IsLit("eq.lock"));
    desk.Tap("strip2.fader.select");
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Kick  \"");
    desk.ReopenSession();
    EXPECT_TRUE(desk.IsLit("eq.lock"));
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Kick  \"");
    // The save light must be out here, or the check after the next tap would pass without the lock
    // having changed anything.
    ASSERT_FALSE(desk.IsLit("utility.save"));
    desk.Tap("eq.lock");
    EXPECT_TRUE(desk.IsLit("utility.save")) << "the lock is the session's";
    // Unlocked, the panel follows again, and it names the focus track even when that track has no
    // EQ to show.
    desk.Tap("strip3.fader.select");
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Bass  \"");
}

TEST_F(EQSectionTest, AKnobAndAStripsEncoderMoveTheSameControl) {
    desk.Tap("strip1.fader.select");
    // These two taps put the plug-in of Kick's first insert on strip 1's encoders, the same
    // plug-in that the panel shows through the focus.
    desk.Tap("strip1.edit.insert");
    desk.Tap("strip1.control.select1");
    // The EQ table's third control is the strip page's third encoder.
    const std::string before = desk.Value("eq.hpffreq");
    desk.Turn("eq.hpffreq", 10);
    // Without this check two displays that both ignored the turn would still agree below. The
    // second turn goes the other way, from the encoder to the panel.
    EXPECT_NE(desk.Value("eq.hpffreq"), before);
    EXPECT_EQ(desk.Value("strip1.control.rotary3"), desk.Value("eq.hpffreq"));
    desk.Turn("strip1.control.rotary3", -20);
    EXPECT_EQ(desk.Value("eq.hpffreq"), desk.Value("strip1.control.rotary3"));

    // A touch shows the control's name and value until it ends.
    desk.Press("eq.hpffreq");
    EXPECT_EQ(desk.Value("eq.top"), "\"Q1    \"");
    desk.Release("eq.hpffreq");
    // The name stays up for a moment after the hand has gone, so the desk needs time to run before
    // the display is read.
    desk.Wait(200);
    EXPECT_EQ(desk.Value("eq.top"), "\"EQ    \"");
}

TEST_F(EQSectionTest, TheKeysActOnThePlugInAndItsLightsFollowVandra) {
    desk.Tap("strip1.fader.select");
    desk.Tap("eq.bypass");
    EXPECT_EQ(InsertValue(1, 0, EInsertValue::Bypass), kBypassOut);
    EXPECT_TRUE(desk.IsLit("eq.bypass"));
    desk.Tap("eq.safe");
    EXPECT_NE(InsertValue(1, 0, EInsertValue::RecordProtect), 0);
    EXPECT_TRUE(desk.IsLit("eq.safe"));

    // In the surface's plug-in enable mode the key sets the bypass's automation enable, and its light shows it.
    desk.GetUnit(0)->SendAllControllersToken(SSetGlobalPIAutoEnableModeToken(1));
    // The plug-in is still bypassed, yet the light goes out: it now stands for the automation
    // enable, which isn't set until the next tap.
    EXPECT_FALSE(desk.IsLit("eq.bypass"));
    desk.Tap("eq.bypass");
    EXPECT_NE(InsertValue(1, 0, EInsertValue::MasterBypassAutoEnable), 0);
    EXPECT_EQ(InsertValue(1, 0, EInsertValue::Bypass), kBypassOut) << "not bypassed again";
    EXPECT_TRUE(desk.IsLit("eq.bypass"));
}

TEST_F(EQSectionTest, TheAutoViewSetsAutomationEnablesInPlaceOfValues) {
    desk.Tap("strip1.fader.select");
    // Positions on the strip count from 0, so 2 is the third control, the one under the HPF
    // frequency knob. The number returned is what the insert's own values are asked by.
    const std::int32_t control = Center().GetStripPlugInControlNum(kEQStrip, 2);
    // Reads the plug-in in Vandra rather than the display, which in the auto view no longer shows
    // the control's value.
    const auto value = [&](EPlugInControlValue which) {
        return Track(1).GetInsert(0)->GetControlValue(0, control, which);
    };
    const std::int32_t before = value(EPlugInControlValue::Value);
    desk.Tap("eq.auto");
    EXPECT_TRUE(desk.IsLit("eq.auto"));
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Auto  \"");
    desk.Turn("eq.hpffreq", 10);
    EXPECT_EQ(value(EPlugInControlValue::Value), before) << "no value is turned in the auto view";
    desk.Tap("eq.hpffreq");
    EXPECT_NE(value(EPlugInControlValue::AutoEnable), 0);
    EXPECT_EQ(value(EPlugInControlValue::Touch), 0) << "a touch here is no touch of the control";
    desk.Tap("eq.auto");
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Kick  \"");
}

TEST_F(EQSectionTest, AKnobHeldAcrossATrackChangeIsLetGo) {
    desk.Tap("strip1.fader.select");
    // Taken while Kick's EQ is on the panel; the same number then serves to read the touch on both
    // tracks' inserts.
    const std::int32_t control = Center().GetStripPlugInControlNum(kEQStrip, 2);
    const auto touch = [&](std::uint32_t track, std::int16_t insert) {
        return Track(track).GetInsert(insert)->GetControlValue(0, control, EPlugInControlValue::Touch);
    };
    desk.Press("eq.hpffreq");
    // Proves that the touch arrived, so that the zero after the track change means a release and
    // not a press that was lost.
    EXPECT_NE(touch(1, 0), 0);
    desk.Tap("strip2.fader.select");
    EXPECT_EQ(touch(1, 0), 0) << "released on Kick's EQ";
    // The hand leaves the knob only now, when the panel already shows Snare's EQ. The touch was
    // ended at the track change, so this release must not be sent on to the new target.
    desk.Release("eq.hpffreq");
    EXPECT_EQ(touch(2, 1), 0) << "and nothing reaches Snare's";
}

TEST_F(EQSectionTest, AKeyHeldAcrossATrackChangeIsLetGoAsAKey) {
    // The HPF In key drives the EQ's first control, which strip 1 shows on its first encoder.
    desk.Tap("strip1.fader.select");
    desk.Tap("strip1.edit.insert");
    desk.Tap("strip1.control.select1");
    const std::int32_t control = Center().GetStripPlugInControlNum(kEQStrip, 0);
    // The test needs both places to drive one control. Strip 1 is strip 0 of unit 1, while the
    // panel belongs to unit 0.
    ASSERT_EQ(control, desk.GetUnit(1)->GetStripPlugInControlNum(0, 0));
    const auto touch = [&] { return Track(1).GetInsert(0)->GetControlValue(0, control, EPlugInControlValue::Touch); };
    // The encoder's touch comes first and is the one at stake: if the track change let the key go
    // as if it were a knob, it would clear this touch on the shared control.
    desk.Press("strip1.control.rotary1");
    desk.Press("eq.hpfin");
    desk.Tap("strip2.fader.select");
    EXPECT_NE(touch(), 0) << "the strip's touch stands: the key let go is no touch";
    desk.Release("eq.hpfin");
    desk.Release("strip1.control.rotary1");
    EXPECT_EQ(touch(), 0);
}

TEST_F(EQSectionTest, CycleChoosesTheNextEQAndTheChoiceComesBackWithTheSession) {
    GiveBassTwoEQs();
    desk.Tap("strip3.fader.select");
    // With no choice made yet, the panel takes the first EQ on the track; Cycle then moves it from
    // insert 1 to insert 3.
    EXPECT_EQ(ShownInsert(), 1);
    desk.Tap("eq.cycle");
    EXPECT_EQ(ShownInsert(), 3);
    desk.Tap("strip1.fader.select");
    desk.Tap("strip3.fader.select");
    EXPECT_EQ(ShownInsert(), 3) << "the track's last insert";
    desk.ReopenSession();
    // Another track gets the focus first, so that selecting Bass is a change of focus and the
    // panel has to look up its remembered insert.
    desk.Tap("strip1.fader.select");
    desk.Tap("strip3.fader.select");
    EXPECT_EQ(ShownInsert(), 3);
}

// Each version's record names Bass's second EQ with a page that cannot be one; the panel shows that EQ on page 0.
TEST_F(EQSectionTest, OlderRecordsAreReadAndAPageBelowTheFirstIsTheFirst) {
    GiveBassTwoEQs();
    const std::int16_t kNegativePage = -1;
    // Each round replaces the record and reopens the session. Insert 3 can only come from the
    // record, as the panel's own choice would be insert 1.
    for (std::int16_t version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        OpenWith(version, [&](Sys_TypedOutStream& s) {
            s.Write(std::int32_t{1});
            WriteTrack(s, kBass);
            // Versions 1 and 2 hold one flat entry per track: track, plug-in, insert and a further
            // number. Version 2 adds the page, so version 1 has none to give and must also end on
            // page 0.
            if (version <= 2) {
                s.Write(static_cast<std::int32_t>(vandra::PlugIn::kEQ));
                s.Write(std::int16_t{3});
                s.Write(std::int16_t{0});
                if (version == 2) s.Write(kNegativePage);
                return;
            }
            // From version 3 on, the track is followed by a counted list of its inserts, here one,
            // and each of these has its own page.
            s.Write(std::int32_t{1});
            s.Write(std::int16_t{3});
            s.Write(static_cast<std::int32_t>(vandra::PlugIn::kEQ));
            s.Write(std::int16_t{0});
            s.Write(kNegativePage);
            // Version 4 adds a page table code and a flag to the insert. The code written here is
            // TrCP, yet the panel is expected on its TrEQ table below.
            if (version == 4) {
                s.Write(static_cast<std::int32_t>(FourCC("TrCP")));
                s.Write(false);
            }
            // A second counted list closes the newer records: a track and its last insert, which
            // is where the panel gets its choice of insert 3.
            s.Write(std::int32_t{1});
            WriteTrack(s, kBass);
            s.Write(std::int16_t{3});
        });
        desk.Tap("strip3.fader.select");
        EXPECT_EQ(ShownInsert(), 3);
        EXPECT_EQ(Center().GetPlugInControlPage(kEQStrip, 0), 0);
        EXPECT_EQ(Center().GetStripPlugInControlTarget(kEQStrip).GetPageTableType(), FourCC("TrEQ"));
        desk.Tap("strip1.fader.select");
    }
}

// A count that is negative or runs past the record's end spoils the whole record: nothing of it is taken.
TEST_F(EQSectionTest, ACountTheRecordCannotHoldIsAStreamError) {
    GiveBassTwoEQs();
    std::vector<std::string> reports;
    // The reporter holds `reports` by reference, so the previous one must be back before this test
    // returns. An ASSERT between here and there would leave early and skip that, hence the
    // EXPECTs.
    const auto previous = Cmn_Assert::SetReporter([&](const char* text, std::int32_t) { reports.emplace_back(text); });
    OpenWith(4, [&](Sys_TypedOutStream& s) {
        // The list after this count is sound and names insert 3. The panel still shows insert 1,
        // which proves that reading stopped at the count.
        s.Write(std::int32_t{-1});
        s.Write(std::int32_t{1});
        WriteTrack(s, kBass);
        s.Write(std::int16_t{3});
    });
    desk.Tap("strip3.fader.select");
    EXPECT_EQ(ShownInsert(), 1);
    desk.Tap("strip1.fader.select");
    OpenWith(2, [&](Sys_TypedOutStream& s) {
        // Two entries are announced and one is written. That one is complete and names insert 3,
        // but it must not be taken either.
        s.Write(std::int32_t{2});
        WriteTrack(s, kBass);
        s.Write(static_cast<std::int32_t>(vandra::PlugIn::kEQ));
        s.Write(std::int16_t{3});
        s.Write(std::int16_t{0});
        s.Write(std::int16_t{0});
    });
    desk.Tap("strip3.fader.select");
    EXPECT_EQ(ShownInsert(), 1);
    Cmn_Assert::SetReporter(previous);
    // One report for each of the two records, however many values were left unread in it.
    EXPECT_EQ(reports.size(), 2u);
}

// On a multi-mono plug-in the channel keys choose a stream, set its enable or bypass it, as SelLinkByp says.
TEST_F(EQSectionTest, TheChannelKeysActOnTheStreamsOfAMultiMonoPlugIn) {
    vandra::Insert& eq = GiveKeysAMultiMonoEQ();
    desk.Tap("strip4.fader.select");
    ASSERT_EQ(ShownInsert(), 1);
    EXPECT_TRUE(desk.IsLit("eq.selectmode"));
    // In select mode the lit key is the stream shown; L is stream 0 and R is stream 1.
    EXPECT_TRUE(desk.IsLit("eq.l"));
    desk.Tap("eq.r");
    EXPECT_EQ(Center().GetStripTarget(kEQStrip).GetEffectTarget().GetEffectStream(), 1);
    EXPECT_TRUE(desk.IsLit("eq.r"));
    EXPECT_FALSE(desk.IsLit("eq.l"));
    desk.Tap("eq.c");
    EXPECT_EQ(Center().GetStripTarget(kEQStrip).GetEffectTarget().GetEffectStream(), 1) << "a stereo EQ has no C";

    // The key steps through the modes in a ring, from select to enable to bypass, and the same L
    // and R keys change their meaning and their lights with it.
    desk.Tap("eq.chanmode");
    EXPECT_TRUE(desk.IsLit("eq.enablemode"));
    desk.Tap("eq.l");
    // Read together with the lights, 1 means the left stream alone.
    EXPECT_EQ(eq.GetInsertValue(EInsertValue::StreamSetEnables), 1);
    EXPECT_TRUE(desk.IsLit("eq.l"));
    EXPECT_FALSE(desk.IsLit("eq.r"));

    desk.Tap("eq.chanmode");
    EXPECT_TRUE(desk.IsLit("eq.bypassmode"));
    desk.Tap("eq.r");
    // With one of two streams bypassed the insert reads as mixed; once L joins R it reads as
    // bypassed, and the panel's own bypass light comes on.
    EXPECT_EQ(eq.GetInsertValue(EInsertValue::Bypass), kBypassMixed);
    EXPECT_TRUE(desk.IsLit("eq.r"));
    desk.Tap("eq.l");
    EXPECT_EQ(eq.GetInsertValue(EInsertValue::Bypass), kBypassOut);
    EXPECT_TRUE(desk.IsLit("eq.bypass"));

    desk.Tap("eq.link");
    EXPECT_NE(eq.GetInsertValue(EInsertValue::Link), 0);
    EXPECT_TRUE(desk.IsLit("eq.link"));

    // A plug-in of one stream keeps the mode as it was, and its channel keys light for nothing.
    desk.Tap("strip1.fader.select");
    // This tap must do nothing: if it stepped the mode unseen, Keys would no longer be in bypass
    // mode when the focus returns below.
    desk.Tap("eq.chanmode");
    EXPECT_FALSE(desk.IsLit("eq.selectmode"));
    EXPECT_FALSE(desk.IsLit("eq.l"));
    desk.Tap("strip4.fader.select");
    EXPECT_TRUE(desk.IsLit("eq.bypassmode"));
}

TEST_F(EQSectionTest, AHeldKnobShowsItsControlUntilLetGo) {
    desk.Tap("strip1.fader.select");
    desk.Press("eq.lmfgain");
    const std::string name = desk.Value("eq.top");
    const std::string value = desk.Value("eq.bottom");
    ASSERT_NE(name, "\"EQ    \"");
    // Longer than the 31 that are enough to clear the display after the release, so a name that
    // merely lingered would be gone by now.
    desk.Wait(60);
    EXPECT_EQ(desk.Value("eq.top"), name) << "held still, the hand is still on it";
    EXPECT_EQ(desk.Value("eq.bottom"), value);
    desk.Release("eq.lmfgain");
    desk.Wait(31);
    EXPECT_EQ(desk.Value("eq.top"), "\"EQ    \"");
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Kick  \"");
}

TEST_F(EQSectionTest, ANewTracksEQAsksForItsWindowOnlyWhileTheWindowIsOpen) {
    desk.Tap("strip1.fader.select");
    desk.Run("host modifier3 1");
    desk.SetTrace(true);
    desk.Tap("strip2.fader.select");
    EXPECT_TRUE(Commands("OPTW").empty()) << "no window was open";
    // Modifier 3 has to be up for this tap, because with it held the window key closes windows
    // instead of opening this one.
    desk.Run("host modifier3 0");
    desk.Tap("eq.window");
    desk.Run("host modifier3 1");
    // Throws away the command that the key itself caused, so that the check below sees just what
    // the track change sends.
    desk.TakeTrace();
    desk.Tap("strip1.fader.select");
    EXPECT_EQ(Commands("OPTW"), std::vector<std::string>{"command OPTW 1 1 1 0 3 0"});
    EXPECT_TRUE(Track(1).FindInsert(0)->IsWindowOpen(0)) << "Kick's EQ window, alone";
    EXPECT_FALSE(Track(2).FindInsert(1)->IsWindowOpen(0));
    EXPECT_TRUE(desk.IsLit("eq.window"));
}

TEST_F(EQSectionTest, TheWindowKeyAndTheUnitsRequestOpenAndCloseThePlugInsWindow) {
    desk.Tap("strip1.fader.select");
    const vandra::Insert& eq = *Track(1).FindInsert(0);
    desk.Tap("eq.window");
    EXPECT_TRUE(eq.IsWindowOpen(0));
    EXPECT_TRUE(desk.IsLit("eq.window"));
    desk.Tap("eq.window");
    EXPECT_FALSE(eq.IsWindowOpen(0));
    EXPECT_FALSE(desk.IsLit("eq.window"));

    // The window keys ask the strip itself; a request for what is so already sends nothing.
    desk.SetTrace(true);
    Center().SendControllerStripToken(SOpenOrCloseTargetWindowToken(1), kEQStrip);
    desk.Wait(1);
    EXPECT_TRUE(eq.IsWindowOpen(0));
    Center().SendControllerStripToken(SOpenOrCloseTargetWindowToken(1), kEQStrip);
    // The second request needs its time to run before the count, or a command that it wrongly sent
    // could come too late to be seen.
    desk.Wait(1);
    EXPECT_EQ(Commands("OPTW").size(), 1u);

    // With modifier 3 the key closes every plug-in window, even with nothing targeted.
    desk.Tap("strip3.fader.select");
    desk.Run("host modifier3 1");
    desk.Tap("eq.window");
    EXPECT_EQ(Commands("CLSW"), std::vector<std::string>{"command CLSW 2 0 0 0 0 0 0 0"});
    EXPECT_FALSE(eq.IsWindowOpen(0));
}

TEST_F(EQSectionTest, CompareFlipsTheStreamsCompareAndWithDefaultHeldResetsTheControls) {
    desk.Tap("strip1.fader.select");
    const vandra::Insert& eq = *Track(1).FindInsert(0);
    desk.Tap("eq.compare");
    EXPECT_EQ(eq.GetInsertValue(EInsertValue::StreamCompares), 1);
    EXPECT_TRUE(desk.IsLit("eq.compare"));

    const std::string start = desk.Value("eq.hpffreq");
    // Moves the value off its start, so that coming back to it shows a reset and not an untouched
    // control.
    desk.Turn("eq.hpffreq", 12);
    ASSERT_NE(desk.Value("eq.hpffreq"), start);
    // The Default switch is set down by token and isn't lifted again; that is harmless to the
    // other tests, as each gets a desk of its own.
    Center().SendAllControllersToken(SSetGlobalSwitchDownToken(1, 1));
    desk.Tap("eq.compare");
    EXPECT_EQ(desk.Value("eq.hpffreq"), start);
    EXPECT_TRUE(desk.IsLit("eq.compare")) << "the compare state is left alone";
}

TEST_F(EQSectionTest, WhileTheJoystickIsAssignedATouchNamesTheControlAndTouchesNothing) {
    desk.Tap("strip1.fader.select");
    const std::int32_t control = Center().GetStripPlugInControlNum(kEQStrip, 2);
    Center().SendAllControllersToken(SSetGlobalJoystickCustomAssignModeToken(1, 1, 0));
    desk.SetTrace(true);
    desk.Press("eq.hpffreq");
    EXPECT_EQ(Track(1).GetInsert(0)->GetControlValue(0, control, EPlugInControlValue::Touch), 0);
    desk.Release("eq.hpffreq");
    // Counted by hand because Commands finds command lines and this is a broadcast. One press and
    // release must make exactly one assignment.
    std::size_t assignments = 0;
    for (const std::string& line : desk.TakeTrace())
        assignments += line.rfind("broadcast SETV QNGK", 0) == 0 ? 1u : 0u;
    EXPECT_EQ(assignments, 1u);
}

// A two-page EQ on a stereo track shows its page on the L and R keys, which also turn it.
TEST_F(EQSectionTest, TheChannelKeysTurnThePagesOfAnEQOfOneStream) {
    vandra::Insert::Description twoPages = vandra::DescribePlugIn(vandra::PlugIn::kEQ);
    // A copy is needed as the source: inserting a vector's own range into itself isn't allowed,
    // since growing it can invalidate the iterators being read.
    const std::vector<vandra::Insert::Control> more = twoPages.controls;
    twoPages.controls.insert(twoPages.controls.end(), more.begin(), more.end());
    Track(kKeys).PutInsert(1, std::make_unique<vandra::Insert>(std::move(twoPages), 1, kStemStereo));
    desk.Tap("strip4.fader.select");
    ASSERT_EQ(ShownInsert(), 1);
    EXPECT_TRUE(desk.IsLit("eq.l"));
    EXPECT_FALSE(desk.IsLit("eq.r"));
    desk.Tap("eq.r");
    EXPECT_EQ(Center().GetPlugInControlPage(kEQStrip, 0), 1);
    EXPECT_TRUE(desk.IsLit("eq.r"));
    EXPECT_FALSE(desk.IsLit("eq.l"));
    // C has no page to stand for and must leave the panel on page 1.
    desk.Tap("eq.c");
    EXPECT_EQ(Center().GetPlugInControlPage(kEQStrip, 0), 1);
}

// Vandra asks the focus strip to show a plug-in: the panel whose table it has takes it, and the stream that Vandra
// chose is the one the panel remembers for that insert.
TEST_F(EQSectionTest, APlugInThatVandraAsksToShowGoesToItsPanelWithItsStream) {
    GiveKeysAMultiMonoEQ();
    desk.Tap("strip1.fader.select");
    // The offer is made to the focus strip, -1, and false is the answer even though the gate does
    // get shown, on another panel.
    EXPECT_FALSE(Center().OfferStripTarget(-1, &Track(2), FloatingStripTarget::kInsert, 0, 0));
    EXPECT_EQ(desk.Value("dyn.top"), "\"Gate  \"") << "Snare's gate went to the dynamics panel";
    EXPECT_EQ(desk.Value("dyn.bottom"), "\"Snare \"");
    EXPECT_EQ(desk.Value("focus.fader.display"), desk.Value("dyn.bottom")) << "and the focus followed it";

    desk.Tap("strip4.fader.select");
    // The last two arguments are the insert and the stream, both 1 here: the right side of Keys'
    // EQ.
    Center().OfferStripTarget(-1, &Track(kKeys), FloatingStripTarget::kInsert, 1, 1);
    EXPECT_EQ(Center().GetStripTarget(kEQStrip).GetEffectTarget().GetEffectStream(), 1);
    EXPECT_TRUE(desk.IsLit("eq.r"));
    // Leaving the track and returning makes the panel choose its stream again, so 1 can now only
    // come from what it remembered.
    desk.Tap("strip1.fader.select");
    desk.Tap("strip4.fader.select");
    EXPECT_EQ(Center().GetStripTarget(kEQStrip).GetEffectTarget().GetEffectStream(), 1);
}

} // namespace
