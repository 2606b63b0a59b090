// The lines with which a script plays Vandra itself: a value that Vandra's automation or audio changes, a target
// that Vandra offers a strip, a track that the machine arms, and the meter requests in the trace.
#include "../banks/CenterDesk.h"

#include "core/TQV4_GlobalTokens.h"
#include "desk/DeskError.h"
#include "host/Insert.h"
#include "platform/srx/AppStateRecord.h"

#include <gmock/gmock.h>

namespace {

using banks::CenterDesk;
using testing::Contains;
using testing::HasSubstr;

// Track numbers as the scripts and `Track()` use them; in a fresh session track n also stands on
// strip n.
constexpr std::uint32_t kKick = 1, kSnare = 2;

class VandraLinesTest : public CenterDesk {
protected:
    // Plays a script on the open session; the errors it wrote, empty when it played to the end.
    std::string Play(const std::string& script) {
        // The return value of `PlayScript` is dropped here because these tests match the wording
        // of the errors. An empty string therefore stands for "each line was taken", and an offer
        // that a strip refuses also leaves it empty.
        std::ostringstream errors;
        desk.PlayScript(script, "lines.desk", errors);
        return errors.str();
    }
    // Unit 0 is the center section and units 1 and 2 are the packs, so strip17 is unit 2, strip 0.
    // Negative strips on unit 0 are panels: -1 the focus, -9 the EQ panel, -10 the dynamics panel.
    const FloatingStripTarget& TargetOf(std::size_t unit, std::int16_t strip) {
        return desk.GetUnit(unit)->GetStripTarget(strip);
    }
};

// Each script line is checked against the interface that the surface reads, so the test pins how
// the numbers of a line map to the arguments. "insert 0 control 2" is control 2 on stream 0, "send
// 1" is `GetOutput(false, 1)`, and "main" is `GetOutput(true, 0)`.
TEST_F(VandraLinesTest, AValueLineChangesWhatVandraKeepsAndTheSurfaceFollows) {
    EXPECT_EQ(Play("value 1 main mute 1\n"
                   "value 2 insert 1 bypass 2\n"
                   "value 1 insert 0 control 2 autostate 1\n"
                   "value 4 main pan 7 autostate 2\n"
                   "value 1 send 1 levelautostate 1\n"),
              "");
    EXPECT_TRUE(desk.IsLit("strip1.fader.mute"));
    EXPECT_EQ(Track(kSnare).GetInsert(1)->GetInsertValue(EInsertValue::Bypass), kBypassOut);
    EXPECT_EQ(Track(kKick).GetInsert(0)->GetControlValue(0, 2, EPlugInControlValue::AutoState), 1);
    EXPECT_EQ(Track(4).GetOutput(true, 0)->GetPanValue(kPanPosition, false, EPanValue::AutoState), 2)
        << "pan 7 is the position on the second side";
    EXPECT_EQ(Track(kKick).GetOutput(false, 1)->GetOutputValue(EOutputValue::LevelAutoState), 1);

    // Every stream of a multi-mono plug-in moves with its control.
    EXPECT_EQ(Play("value 4 insert 0 control 1 value 1000\n"), "");
    // The cast goes to the host's own class to learn the number of streams. As a cast to a
    // reference it throws `std::bad_cast` if the insert is of another type, so the loop below
    // can't run on a wrong object.
    const auto& delay = dynamic_cast<const vandra::Insert&>(*Track(4).GetInsert(0));
    for (std::int16_t stream = 0; stream < delay.GetNumStreams(); ++stream)
        EXPECT_EQ(delay.GetControlValue(stream, 1, EPlugInControlValue::Value), 1000) << stream;
}

// A wrong line must be reported with its script name, line number and the track's name. Each case
// is played as a script of one line, which is why the expected prefix is "lines.desk:1:".
TEST_F(VandraLinesTest, AValueThatTheTrackLacksIsAnErrorOfItsLine) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Some cases match just a part of the message. The third stops before the upper end of the
    // range, so that the test doesn't depend on how many controls Kick's EQ has.
    const Case cases[] = {
        {"value 3 send 0 clip 1", "lines.desk:1: track 3 (Bass) has no send 0"},
        {"value 3 insert 0 bypass 1", "lines.desk:1: track 3 (Bass) has no plug-in in insert 0"},
        {"value 1 insert 0 control 999 value 1", "has controls 1 to"},
        {"value 1 main pan 7 autostate 1", "track 1 (Kick)'s main output has no pan control 7"},
        {"value 6 main pan 1 autostate 1", "has no pan control 1"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Play(std::string(c.line) + "\n"), HasSubstr(c.error)) << c.line;
    // The session is closed last because the cases above need its tracks. After that the value,
    // offer and host track lines each have to report the missing session instead of reaching for a
    // track.
    desk.CloseSession();
    EXPECT_THAT(Play("value 1 main mute 1\n"), HasSubstr("no session is open"));
    EXPECT_THAT(Play("offer focus 2 insert 1\n"), HasSubstr("no session is open"));
    EXPECT_THAT(Play("host track 1 armed 1\n"), HasSubstr("no session is open"));
}

// The test goes through three stages: targeting allowed, suppressed, and allowed again. The middle
// stage proves something only because the first has put Snare on the panels, so that a wrongly
// accepted offer of Kick or Bass would show.
TEST_F(VandraLinesTest, AnOfferGoesToTheStripThatTakesItWhileVandraMayTarget) {
    EXPECT_EQ(Play("offer focus 2 insert 1\n"), "");
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Snare \"") << "the focus strip hands Snare's EQ to the EQ panel";
    EXPECT_EQ(TargetOf(0, -9), FloatingStripTarget::Insert(1, 0));
    // Taking a target counts as a change to the session.
    EXPECT_TRUE(Host().HasUnsavedChanges());

    // The token suppresses targeting, so 1 forbids it and 0 allows it. The refused offers still
    // play without an error, since a refusal is an answer of the surface and not a mistake in the
    // script.
    Broadcast(SSetGlobalSupressAppTargetingToken(1));
    EXPECT_EQ(Play("offer focus 1 insert 0\n"
                   "offer dyn 1 insert 1\n"
                   "offer focus 3 main\n"),
              "");
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Snare \"") << "\"ApTrgt\" reads No: nothing moves";
    // The dynamics panel holds Snare as well, although just its EQ was offered: the first offer
    // moved the whole center focus.
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-10), &Track(kSnare));
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-1), &Track(kSnare)) << "the focus went with the EQ panel, and stays";

    Broadcast(SSetGlobalSupressAppTargetingToken(0));
    EXPECT_EQ(Play("offer dyn 1 insert 1\n"), "");
    EXPECT_EQ(desk.Value("dyn.bottom"), "\"Kick  \"");
    EXPECT_EQ(TargetOf(0, -10), FloatingStripTarget::Insert(1, 0)) << "Kick's compressor";
    // Bass's main output finds no strip that takes it, so the offer falls back to moving the focus
    // from its former track to track 3.
    EXPECT_EQ(Play("offer focus 3 main\n"), "");
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-1), &Track(3))
        << "a main output that no pan strip takes moves the focus to its track";
}

// Four offers, of which one fits. A pack strip takes an offer when the offered track is the one it
// shows and the insert holds a plug-in; the others leave the target type at `kNone` and write no
// error.
TEST_F(VandraLinesTest, APackStripTakesATargetOfItsOwnTrack) {
    EXPECT_EQ(Play("offer strip1 1 insert 1\n"
                   "offer strip2 1 insert 0\n"
                   "offer strip3 3 insert 0\n"
                   "offer strip17 17 main\n"),
              "");
    EXPECT_EQ(TargetOf(1, 0), FloatingStripTarget::Insert(1, 0));
    EXPECT_EQ(TargetOf(1, 1).GetTargetType(), FloatingStripTarget::kNone) << "strip 2 shows Snare, not Kick";
    EXPECT_EQ(TargetOf(1, 2).GetTargetType(), FloatingStripTarget::kNone) << "Bass has no plug-in there";
    EXPECT_EQ(TargetOf(2, 0).GetTargetType(), FloatingStripTarget::kNone) << "a pack strip drives no output";
}

// An offer of an inactive plug-in must not push out the one that the strip already shows. The
// steps prepare both sides: function1 acts on insert 0, the EQ, while the inactive mode is on, and
// select2 then opens insert 1, the compressor.
TEST_F(VandraLinesTest, APackStripKeepsItsPlugInWhenOfferedAnInactiveOne) {
    // Kick's EQ made inactive, then the strip's insert view on the compressor.
    EXPECT_EQ(Play("tap strip1.edit.insert\n"
                   "tap global1.insertsinact\n"
                   "tap strip1.control.function1\n"
                   "tap global1.insertsinact\n"
                   "tap strip1.control.select2\n"),
              "");
    // If the setup had not reached the compressor's first control, the equal text after the offer
    // would prove nothing, so the test stops here.
    ASSERT_EQ(desk.Value("strip1.fader.display1"), "\"Thr1  \"");
    EXPECT_EQ(Play("offer strip1 1 insert 0\n"), "");
    EXPECT_EQ(TargetOf(1, 0), FloatingStripTarget::Insert(1, 0));
    EXPECT_EQ(desk.Value("strip1.fader.display1"), "\"Thr1  \"");
    // Reopening saves, closes and opens the session, so the strip has to rebuild this view from
    // its saved preferences.
    EXPECT_EQ(Play("session reopen\n"), "");
    EXPECT_EQ(desk.Value("strip1.fader.display1"), "\"Thr1  \"") << "the view that the strip saved comes back";
}

// The record key shows two host values together: the track's armed flag and the machine track
// enable. Armed alone flashes; armed with the enable set is steady.
TEST_F(VandraLinesTest, TheMachineArmsATrackAndItsKeyFlashesUntilTheMachineRecords) {
    desk.Tap("transport.trackarm");
    // In the track arm view Kick stands on strip 13 and not on strip 1, and Snare follows on strip
    // 14. The key names below depend on this layout.
    ASSERT_EQ(TrackOnStrip(13), kKick);
    EXPECT_EQ(Play("host track 1 armed 1\n"), "");
    EXPECT_TRUE(IsFlashing("strip13.fader.record"));
    EXPECT_EQ(Play("host machinetrackenable 1\n"), "");
    EXPECT_TRUE(IsSteady("strip13.fader.record"));

    // From here the direction turns round: the key changes the flag in Vandra. The enable is still
    // 1 from the line above, so Snare's key goes steady at once without flashing first.
    desk.Tap("strip13.fader.record");
    EXPECT_FALSE(Track(kKick).IsMachineTrackArmed()) << "the key disarms the track in Vandra";
    EXPECT_FALSE(desk.IsLit("strip13.fader.record"));
    desk.Tap("strip14.fader.record");
    EXPECT_TRUE(Track(kSnare).IsMachineTrackArmed());
    EXPECT_TRUE(IsSteady("strip14.fader.record"));
}

// Both tracks are switched to the opposite of how they start, Snare gaining a preamp and Kick
// losing its own, while the view is already open. The sixth display must therefore be redrawn by
// the change itself and not by entering the view.
TEST_F(VandraLinesTest, AMicPreampThatComesOrGoesShowsInTheMicPreView) {
    EXPECT_EQ(Play("tap global1.micpre\n"
                   "host track 2 micpre 1\n"
                   "host track 1 micpre 0\n"),
              "");
    EXPECT_TRUE(Track(kSnare).IsMicPreConnected());
    EXPECT_EQ(desk.Value("strip2.control.display6"), "\"Gain  \"");
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"No Pre\"");
}

// The host lines stand in for changes made with the mouse. States add up from case to case, since
// nothing is reset between them; the three writeto lines set one value, so the last of them, 3, is
// what remains.
TEST_F(VandraLinesTest, TheAutomationPanelFollowsWhatVandraChangesInItsOwnWindows) {
    struct Case {
        const char* line;
        const char* light;
    };
    const Case cases[] = {
        {"host autovolume 1", "global1.autovol"},        {"host autopan 1", "global1.autopan"},
        {"host automute 1", "global1.automute"},         {"host autosendlevel 1", "global1.autosendlevel"},
        {"host autosendmute 1", "global1.autosendmute"}, {"host autosendpan 1", "global1.autosendpan"},
        {"host autoplugin 1", "global1.autoplugin"},     {"host writeto 1", "global2.writestart"},
        {"host writeto 2", "global2.writeall"},          {"host writeto 3", "global2.writeend"},
        {"host autosuspended 1", "global2.autosuspend"}, {"host mixgroupssuspended 1", "global2.suspendgroups"},
    };
    for (const Case& c : cases) {
        // A line that fails to play stops the test, since the light read after it would say
        // nothing about that line.
        ASSERT_EQ(Play(std::string(c.line) + "\n"), "") << c.line;
        // A flashing light is lit in one of two flash phases.
        bool lit = desk.IsLit(c.light);
        // Joining two readings one flash phase apart accepts a steady light and a flashing one
        // alike. A single reading could fall into the dark phase and fail by chance.
        desk.Wait(kFlashTicks);
        lit = lit || desk.IsLit(c.light);
        EXPECT_TRUE(lit) << c.line;
    }
    EXPECT_FALSE(desk.IsLit("global1.writestart")) << "write-to stands at the end";
    EXPECT_EQ(Play("host autosuspended 0\n"), "");
    desk.Wait(kFlashTicks);
    EXPECT_FALSE(desk.IsLit("global1.autosuspend"));
    EXPECT_EQ(Host().GetAppState().GetAutoWriteTo(), AppStateRecord::kWriteToEnd);
    EXPECT_TRUE(Host().GetAppState().IsMixGroupsSuspended());
    // This state is read from the record alone; the test looks at no light for it.
    EXPECT_EQ(Play("host editgroupssuspended 1\n"), "");
    EXPECT_TRUE(Host().GetAppState().IsEditGroupsSuspended());
}

// The name is cached in several displays, so the rename has to reach the pack strip and the focus
// strip without a new track being assigned to either.
TEST_F(VandraLinesTest, ARenamedTrackShowsItsNewNameOnItsStrips) {
    desk.Run("tap strip2.fader.select");
    ASSERT_EQ(desk.Value("focus.fader.display"), "\"Snare \"");
    // Saving first puts the session in a saved state, so that the unsaved mark checked below comes
    // from the rename and not from the select tap above.
    Host().SaveSessionPreferences();
    EXPECT_EQ(Play("host track 2 name Rim\n"), "");
    EXPECT_EQ(desk.Value("strip2.fader.display"), "\"Rim   \"");
    EXPECT_EQ(desk.Value("focus.fader.display"), "\"Rim   \"");
    EXPECT_TRUE(Host().HasUnsavedChanges()) << "a rename changes the session";
    EXPECT_EQ(Play("session reopen\n"), "");
    EXPECT_EQ(desk.Value("strip2.fader.display"), "\"Rim   \"") << "the session keeps the name";
}

// Nothing has been targeted before, so a null track on the panels shows that all three offers were
// refused. One goes to the focus, one straight to the EQ panel, and one offers the main output,
// which otherwise moves the focus.
TEST_F(VandraLinesTest, TheCenterSectionRefusesToTargetATrackThatVandraMakesUntargetable) {
    EXPECT_EQ(Play("host track 2 targetable 0\n"
                   "offer focus 2 insert 1\n"
                   "offer eq 2 insert 1\n"
                   "offer focus 2 main\n"),
              "");
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-9), nullptr) << "no panel took Snare's EQ";
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-1), nullptr) << "nor did the focus move to Snare";
    // Neither a refused offer nor the change of the targetable flag marks the session as changed.
    EXPECT_FALSE(Host().HasUnsavedChanges());

    // The same offer now succeeds, which shows that the flag, and not the offer itself, caused the
    // refusal.
    EXPECT_EQ(Play("host track 2 targetable 1\n"
                   "offer focus 2 insert 1\n"),
              "");
    EXPECT_EQ(desk.Value("eq.bottom"), "\"Snare \"");
}

// `Traced` returns the trace lines written while the lambda runs, and `Contains` looks for one
// that matches in full. Other requests may stand around it, and their order isn't checked.
TEST_F(VandraLinesTest, TheTraceShowsEveryMeterRequest) {
    desk.Tap("global1.sends");
    const auto on = Traced("meters", [&] { Broadcast(SSetGlobalChannelStripSendMetersToken(1)); });
    EXPECT_THAT(on, Contains("meters on MTRC strip1 track 1 send 0 channel all"));
    // Sends count from 0, so send 4 is the fifth row; the last strip of the second pack shows that
    // the request covers both packs.
    EXPECT_THAT(on, Contains("meters on MTRC strip32 track 32 send 4 channel all"));
    // Leaving the sends view on one strip must hand back the meters it had asked for, or Vandra
    // would go on serving a view that no longer shows them.
    const auto off = Traced("meters", [&] { desk.Tap("strip1.edit.pan"); });
    EXPECT_THAT(off, Contains("meters off MTRC strip1 track 1 send 0 channel all"));

    const auto plugIn = Traced("meters", [&] { desk.Run("offer focus 1 insert 0"); });
    EXPECT_THAT(plugIn, Contains("meters on MTRE eq track 1 insert 0 stream 0 meter 1"));
    // Moving by one track puts track 2 on strip 1, so the old track's main meter is withdrawn and
    // the new one is requested for the same strip.
    const auto bank = Traced("meters", [&] { desk.Tap("bank.right1"); });
    EXPECT_THAT(bank, Contains("meters off MTRC strip1 track 1 main channel 0"));
    EXPECT_THAT(bank, Contains("meters on MTRC strip1 track 2 main channel 0"));
}

} // namespace
