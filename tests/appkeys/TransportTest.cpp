/*
 * Plays the transport section's keys against the desk's host and checks the host's state, the
 * lights and the trace of frames, commands and broadcasts. Many keys ask Vandra for a change and
 * light from the state that results, so a state set with SetHost shows on the surface as well.
 * Held keys are timed with desk.Wait, which moves the clock. Track Arm instead switches the
 * superfader mode by broadcast, and Mach 1 chooses the master machine and announces it on the soft
 * keys. Reading the trace empties it, so a Take before a press drops what came earlier.
 */
#include "TransportDesk.h"

#include "platform/srx/FourCC.h"
#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TTrackDataIf.h"

#include <gmock/gmock.h>

#include <array>

namespace transporttest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TransportTest = TransportDesk;

// These keys share the one transport state, so after a press just the key pressed may be lit.
constexpr std::array kTransportKeys = {"rewind", "ffwd", "stop", "play", "scrub", "shuttle"};

TEST_F(TransportTest, TransportKeysRunTheTransportAndEachLightsWhileItsStateLasts) {
    struct Case {
        const char* key;
        std::uint32_t state;
    };
    // The play-state frame goes out when the transport starts or stops, not while it only changes how it runs.
    bool running = false;
    for (const Case& c :
         {Case{"play", 1}, Case{"rewind", 2}, Case{"ffwd", 3}, Case{"shuttle", 6}, Case{"scrub", 7}, Case{"stop", 0}}) {
        Tap(c.key);
        EXPECT_EQ(Host("transport"), c.state) << c.key;
        for (const char* key : kTransportKeys)
            EXPECT_EQ(IsLit(key), std::string_view(key) == c.key) << key << " after " << c.key;
        const bool runs = c.state != 0;
        // Only play, the first, and stop, the last, cross between stopped and running; the four
        // keys between them change the state without a play-state frame.
        if (runs != running)
            EXPECT_THAT(PlayFrames(Take()), ElementsAre(runs ? kPlayingFrame : kStoppedFrame)) << c.key;
        else
            EXPECT_THAT(PlayFrames(Take()), IsEmpty()) << c.key;
        EXPECT_EQ(desk.GetImage(0).IsPlaying(), runs) << c.key;
        running = runs;
    }
    // A key that changes nothing sends nothing to the surface.
    Tap("stop");
    EXPECT_THAT(Lines(Take(), {"frame "}), IsEmpty());
}

TEST_F(TransportTest, EveryTransportTokenShowsThePlayStateAndOnlyAChangeSendsIt) {
    // Every transport token syncs the play state, whatever state it brings; the surface is sent the frame when the
    // play light changes, and a token that brings nothing new to it sends nothing.
    struct Case {
        std::uint32_t state;
        std::string_view frame; // empty: nothing sent
    };
    // States 6, 7 and 4 follow 1 without a stop, so the transport still counts as playing and
    // nothing is sent. The repeated 0 is silent too. State 2 sends the playing frame because
    // winding counts as playing.
    for (const Case& c : {Case{0, {}}, Case{1, kPlayingFrame}, Case{6, {}}, Case{7, {}}, Case{4, {}},
                          Case{0, kStoppedFrame}, Case{0, {}}, Case{2, kPlayingFrame}}) {
        SetHost("transport", c.state);
        if (c.frame.empty())
            EXPECT_THAT(PlayFrames(Take()), IsEmpty()) << c.state;
        else
            EXPECT_THAT(PlayFrames(Take()), ElementsAre(c.frame)) << c.state;
        EXPECT_EQ(desk.GetImage(0).IsPlaying(), c.state != 0) << c.state;
    }
    // Opening a session syncs the section, which shows a transport that started while none was open.
    SetHost("transport", 0);
    desk.CloseSession();
    SetHost("transport", 1);
    // Drops what the close and the change sent, so that the frame below can only come from the
    // opening.
    Take();
    desk.OpenSession();
    EXPECT_THAT(PlayFrames(Take()), ElementsAre(kPlayingFrame));
}

TEST_F(TransportTest, ChoiceKeysAskForTheOtherChoiceAndLightFromVandrasAnswer) {
    struct Case {
        const char* key;
        const char* field;
        std::uint32_t chosen;
    };
    // The first tap sets the field to the chosen value and the second must bring it back to 0.
    // punch and instapunch share recordmode as 1 and 2, and markin and markout share timeentry as
    // 2 and 3.
    for (const Case& c : {
             Case{"loop", "loop", 1},
             Case{"preroll", "preroll", 1},
             Case{"postroll", "postroll", 1},
             Case{"autoinput", "autoinput", 1},
             Case{"machins", "machinefollow", 1},
             Case{"autopunch", "machinepunch", 1},
             Case{"insassem", "machineinsert", 1},
             Case{"punch", "recordmode", 1},
             Case{"instapunch", "recordmode", 2},
             Case{"markin", "timeentry", 2},
             Case{"markout", "timeentry", 3},
         }) {
        Tap(c.key);
        EXPECT_EQ(Host(c.field), c.chosen) << c.key;
        EXPECT_TRUE(IsLit(c.key)) << c.key;
        Tap(c.key);
        EXPECT_EQ(Host(c.field), 0u) << c.key;
        EXPECT_FALSE(IsLit(c.key)) << c.key;
    }
    // The record modes exclude each other, and so do the in and out entries.
    Tap("punch");
    Tap("instapunch");
    EXPECT_EQ(Host("recordmode"), 2u);
    EXPECT_FALSE(IsLit("punch"));
    EXPECT_TRUE(IsLit("instapunch"));
    Tap("markin");
    Tap("markout");
    EXPECT_FALSE(IsLit("markin"));
    EXPECT_TRUE(IsLit("markout"));
    // The merge light shows a setting made in Vandra.
    SetHost("merge", 1);
    EXPECT_TRUE(IsLit("merge"));
}

TEST_F(TransportTest, RecordFlashesWhileArmedAndLightsWhileTheTransportRecords) {
    Tap("record");
    EXPECT_EQ(Host("record"), 1u);
    EXPECT_TRUE(Flashes("record"));
    Tap("play");
    EXPECT_TRUE(IsLit("record"));
    // Both checks are needed: a flashing light can happen to be lit when it is read, and a dark
    // key does not flash either. Flashes also lets two flash periods pass.
    EXPECT_FALSE(Flashes("record"));
    Tap("stop");
    EXPECT_TRUE(Flashes("record")) << "still armed";
    Tap("record");
    EXPECT_EQ(Host("record"), 0u);
    EXPECT_FALSE(IsLit("record"));
    EXPECT_FALSE(Flashes("record"));
}

TEST_F(TransportTest, MasterRecordArmsEveryTrackThatRecordsAndAutoInputFollowsTheirMonitors) {
    vandra::Host& host = desk.GetHost();
    Tap("autoinput");
    EXPECT_TRUE(IsLit("autoinput"));

    Tap("masterrec");
    // All tracks but the aux and the master record.
    const std::uint32_t recording = static_cast<std::uint32_t>(host.GetSession().GetNumTracks()) - 2;
    EXPECT_EQ(Host("recordcount"), recording);
    EXPECT_NE(host.FindTrack(1)->GetTrackValue(ETrackValue::RecordEnable), 0);
    EXPECT_EQ(host.FindTrack(6)->GetTrackValue(ETrackValue::RecordEnable), 0) << "Reverb is an aux";
    EXPECT_TRUE(Flashes("masterrec"));
    Tap("record");
    Tap("play");
    EXPECT_TRUE(IsLit("masterrec"));
    EXPECT_FALSE(Flashes("masterrec")) << "recording";
    Tap("stop");

    // Every armed track set to monitor its input only: auto input governs none of them.
    host.SetTrackValue(*host.FindTrack(1), ETrackValue::InputMonitor, 1, kExtentAllTracks);
    EXPECT_EQ(Host("inputonly"), recording);
    EXPECT_FALSE(IsLit("autoinput"));
    // One armed track that does not monitor its input only is enough to light auto input again.
    host.SetTrackValue(*host.FindTrack(2), ETrackValue::InputMonitor, 0, kExtentThisTrack);
    EXPECT_TRUE(IsLit("autoinput"));

    Tap("masterrec");
    EXPECT_EQ(Host("recordcount"), 0u);
    // The test leaves the monitors as they were, so the count falls to 0 because it takes in armed
    // tracks only.
    EXPECT_EQ(Host("inputonly"), 0u);
    EXPECT_FALSE(IsLit("masterrec"));
    EXPECT_FALSE(Flashes("masterrec"));
}

TEST_F(TransportTest, LocateKeysAskOnTheirPressAndLightWhileHeld) {
    for (const auto& [key, command] : {std::pair{"rtz", "command RTZ  0 0 0 0 0"}, {"end", "command END  0 0 0 0 0"}}) {
        Release(key);
        EXPECT_THAT(Take(), IsEmpty()) << "a release without its press does nothing";
        Press(key);
        EXPECT_THAT(Asked(Take()), ElementsAre(command));
        EXPECT_TRUE(IsLit(key));
        Release(key);
        // Only commands and keys are looked at here, since the light going out may send a frame of
        // its own.
        EXPECT_THAT(Asked(Take()), IsEmpty());
        EXPECT_FALSE(IsLit(key));
    }
}

TEST_F(TransportTest, WindKeysLatchWhenTappedAndWindOnlyWhileHeldWhenHeld) {
    struct Case {
        const char* key;
        std::uint32_t winding;
    };
    for (const Case& c : {Case{"rewind", 2}, Case{"ffwd", 3}}) {
        Take();
        Release(c.key);
        EXPECT_THAT(Asked(Take()), IsEmpty()) << "a release without its press does nothing";

        // The limit is 60 ticks: down for 60 still counts as a tap and the winding runs on after
        // the release, while 61 is a hold and the release stops it.
        Press(c.key);
        desk.Wait(60);
        Release(c.key);
        EXPECT_EQ(Host("transport"), c.winding) << c.key << ": down for 60 ticks is a tap";

        Press(c.key);
        desk.Wait(61);
        Release(c.key);
        EXPECT_EQ(Host("transport"), 0u) << c.key << ": held";

        // The hold is counted across the clock's wrap.
        TarnSetTickCount(0xFFFFFFF0u);
        Press(c.key);
        desk.Wait(80);
        Release(c.key);
        EXPECT_EQ(Host("transport"), 0u) << c.key << ": held across the wrap";

        // A held key whose winding another key has ended leaves the transport alone.
        Press(c.key);
        Tap("play");
        desk.Wait(80);
        // After 80 ticks this is a hold, but the transport is at 1 and no longer winding, so the
        // release must not stop it.
        Release(c.key);
        EXPECT_EQ(Host("transport"), 1u) << c.key;
        Tap("stop");
    }
}

TEST_F(TransportTest, InstantPlaybackLightsWhileHeldUntilTheTransportChanges) {
    // The press lights the key and the transport's change that it asks for puts it out, both within the press: the
    // light never stands, and the surface is sent nothing for it.
    Press("instant");
    EXPECT_THAT(Lines(Take(), {"frame center 00 05 24 12 "}), IsEmpty());
    EXPECT_EQ(Host("transport"), 1u);
    EXPECT_FALSE(IsLit("instant")) << "put out by the transport's change while still held";
    Release("instant");
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TransportTest, KeysWithoutABehaviourHereDoNothing) {
    for (const char* key : {"mrewind", "mffwd", "mstop", "mplay", "mrecord", "remote", "monline", "spare16"})
        Tap(key);
    desk.Turn("transport.jog", 0);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TransportTest, WithoutASessionNoKeyActs) {
    desk.CloseSession();
    Take();
    for (const char* key : {"play", "record", "loop", "trackarm", "mach1", "audition"})
        Tap(key);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(Host("transport"), 0u);
}

// ---- Track Arm ----------------------------------------------------------------------------------------------

using SetSuperfaderMode = Token<TokenClass::kSet, FourCC("QNSF"), std::int16_t, std::uint8_t>;

TEST_F(TransportTest, TrackArmSwitchesTheSuperfaderToTrackArmAndBack) {
    struct Case {
        std::int16_t from;
        const char* broadcast;
        bool lit;
    };
    // From 0 or 3 the key goes to mode 5, which is Track Arm; from 5 it goes to 0, even though 3
    // was in use before. The mode travels as two bytes, low byte first, so 5 reads 05 00.
    for (const Case& c :
         {Case{0, "broadcast SETV QNSF 05 00 01 00", true}, Case{3, "broadcast SETV QNSF 05 00 01 00", true},
          Case{5, "broadcast SETV QNSF 00 00 01 00", false}}) {
        desk.GetUnit(0)->SendAllControllersToken(SetSuperfaderMode(c.from, 1));
        Take();
        // Read after the mode is stored, so that the count takes in the tap alone: one change in
        // the host for each switch.
        const std::uint32_t changes = desk.GetHost().GetChangeCount();
        Tap("trackarm");
        EXPECT_THAT(Lines(Take(), {"broadcast SETV QNSF"}), ElementsAre(c.broadcast)) << c.from;
        EXPECT_EQ(IsLit("trackarm"), c.lit) << c.from;
        EXPECT_EQ(desk.GetHost().GetChangeCount(), changes + 1) << c.from;
    }
}

TEST_F(TransportTest, TrackArmIsIgnoredWhileVandraItselfScrubsOrShuttles) {
    for (const char* key : {"scrub", "shuttle"}) {
        Tap(key);
        Take();
        Tap("trackarm");
        EXPECT_THAT(Lines(Take(), {"broadcast "}), IsEmpty()) << key;
        Tap("stop");
    }
    // With another machine as the master the key acts.
    SetHost("machine", 2);
    SetHost("transport", 7);
    Take();
    Tap("trackarm");
    EXPECT_THAT(Lines(Take(), {"broadcast SETV QNSF"}), ElementsAre("broadcast SETV QNSF 05 00 01 00"));
}

// ---- Mach 1 -------------------------------------------------------------------------------------------------

TEST_F(TransportTest, Mach1AsksForAMachineThatIsNotTheMasterYet) {
    Press("mach1");
    auto trace = Take();
    EXPECT_THAT(Asked(trace), IsEmpty());
    // The text is cut into cells of six characters, and its words are spelled to fill one each:
    // Please, Select, Mchine, Master.
    EXPECT_THAT(SoftKeyMessages(trace), ElementsAre("PleaseSelectMchineMaster"));
    Release("mach1");
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(IsLit("mach1"));

    // The selected machine becomes the master, and the message says which it is.
    SetHost("selected", 3);
    Tap("mach1");
    trace = Take();
    EXPECT_THAT(Asked(trace), ElementsAre("command STMM 3 0 0 0 0 0 0 0"));
    // Each of the first two words is padded to twelve characters, which is two cells, so the
    // machine's name starts in the fifth cell.
    EXPECT_THAT(SoftKeyMessages(trace), ElementsAre("Transport   Controls    ADAT"));
    EXPECT_EQ(Host("machine"), 3u);
    EXPECT_TRUE(IsLit("mach1"));
}

TEST_F(TransportTest, Mach1WithModifier2StepsToTheNextMasterMachine) {
    // With a selected machine that is not the master, a plain tap would send STMM 3. While
    // modifier2 is on, NXMM goes out instead, and the master runs through 2, 3 and 4 and back to
    // 1, where the light goes out.
    SetHost("selected", 3);
    SetHost("modifier2", 1);
    for (const std::uint32_t next : {2u, 3u, 4u, 1u}) {
        Tap("mach1");
        EXPECT_THAT(Asked(Take()), ElementsAre("command NXMM 0 0 0 0 0")) << "even while the selected one differs";
        EXPECT_EQ(Host("machine"), next);
        EXPECT_EQ(IsLit("mach1"), next != 1);
    }
}

TEST_F(TransportTest, ANewMasterMachineIsShownOnTheSoftKeys) {
    struct Case {
        std::uint32_t machine;
        std::vector<std::string> shown;
    };
    // Machines 5 and 0 give no message at all, rather than one without a name. The spaces after
    // the name of machine 1 are part of the text and are compared too.
    for (const Case& c : {Case{2, {"Transport   Controls    SerialMach"}}, Case{4, {"Transport   Controls    MMC"}},
                          Case{1, {"Transport   Controls    Vandra     "}}, Case{5, {}}, Case{0, {}}}) {
        SetHost("machine", c.machine);
        EXPECT_EQ(SoftKeyMessages(Take()), c.shown) << c.machine;
    }
}

} // namespace
} // namespace transporttest
