/*
 * Checks the jog wheel, the scrub, shuttle and trim keys, and the audition keys by the commands
 * they send and the lights they show. Two kinds of state meet here: what the desk keeps itself,
 * such as the trim flag, the wheel's held movement and the audition queue, and what Vandra
 * reports, such as transport and trimscrub. Many tests set the two apart on purpose to show which
 * one a light or a command follows. Time moves only by the desk's waits, by helpers such as
 * Flashes, or by setting the tick count.
 */
#include "TransportDesk.h"

#include "host/HostTransport.h"

#include <gmock/gmock.h>

namespace transporttest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using JogTest = TransportDesk;
using ScrubTest = TransportDesk;
using AuditionTest = TransportDesk;

// Waiting this long lets the audition that is playing run to its end.
constexpr std::uint32_t kAuditionTicks = vandra::HostTransport::kAuditionTicks;

// ---- The jog wheel --------------------------------------------------------------------------------------------

TEST_F(JogTest, MovementWithinATickIsSummedAndGoesWithTheNextMovementATickLater) {
    Turn(3);
    EXPECT_THAT(Asked(Take()), ElementsAre("command JOG  0 0 3 400 0")) << "the first movement goes at once";
    // These three fall in the tick of the first movement and are held: 2 - 5 + 1 = -2. The 4 that
    // comes after the wait is added to them, so a single command carries 2.
    Turn(2);
    Turn(-5);
    Turn(1);
    EXPECT_THAT(Asked(Take()), IsEmpty()) << "held within the tick";
    desk.Wait(5);
    EXPECT_THAT(Asked(Take()), IsEmpty()) << "no idle pass flushes the sum";
    Turn(4);
    EXPECT_THAT(Asked(Take()), ElementsAre("command JOG  0 0 2 400 0"));

    // The modifiers ride along, and while the transport shuttles the wheel sets its speed.
    SetHost("modifier1", 1);
    Tap("shuttle");
    // Shuttle was tapped in the current tick. Passing one tick makes sure that the movement below
    // goes out at once and is not held.
    desk.Wait(1);
    Take();
    Turn(-6);
    // The first two numbers are modifiers 1 and 3, and the third is the movement.
    EXPECT_THAT(Asked(Take()), ElementsAre("command SHTL 1 0 -6 400 0"));
}

TEST_F(JogTest, ForwardsAcrossTheClocksWrap) {
    struct Case {
        std::uint32_t first;
        std::uint32_t later;
    };
    // The first pair wraps from the highest tick to 0, so the later tick is the smaller number;
    // the second crosses the point where a signed value turns negative. The step back to 5 for the
    // third pair must not hold the wheel either.
    for (const Case& c : {Case{0xFFFFFFFFu, 0u}, Case{0x7FFFFFFEu, 0x80000005u}, Case{5, 6}}) {
        TarnSetTickCount(c.first);
        Turn(1);
        TarnSetTickCount(c.later);
        Turn(2);
        // Two commands, not one: a plain test for a greater tick would take 0 after 0xFFFFFFFF for
        // the same tick and hold the second movement.
        EXPECT_THAT(Asked(Take()), ElementsAre("command JOG  0 0 1 400 0", "command JOG  0 0 2 400 0")) << c.later;
    }
}

// ---- Scrub, shuttle and trim ----------------------------------------------------------------------------------

TEST_F(ScrubTest, ScrubOrShuttleAgainWhileRunningEndsItByTheEndKey) {
    struct Case {
        const char* key;
        const char* command;
    };
    for (const Case& c : {Case{"scrub", "command SCRB 0 0 0 0 0"}, Case{"shuttle", "command SHUT 0 0 0 0 0"}}) {
        Tap(c.key);
        EXPECT_THAT(Asked(Take()), ElementsAre(c.command));
        // Press and release are checked apart, because the end key goes out on the press and the
        // release must not start the function again.
        Press(c.key);
        EXPECT_THAT(Asked(Take()), ElementsAre("key 38 down", "key 38 up")) << c.key;
        EXPECT_EQ(Host("transport"), 0u) << c.key;
        EXPECT_FALSE(IsLit(c.key));
        Release(c.key);
        EXPECT_THAT(Asked(Take()), IsEmpty()) << c.key;
    }
    // From a scrub, Shuttle switches over.
    Tap("scrub");
    // Another function is running, so this press is no second press of Shuttle: it starts the
    // shuttle, transport 6, instead of ending the scrub.
    Tap("shuttle");
    EXPECT_EQ(Host("transport"), 6u);
}

TEST_F(ScrubTest, TrimTogglesTheFlagThatScrubAndShuttleTakeAlong) {
    Tap("trim");
    EXPECT_TRUE(IsLit("trim"));
    // The flag lives in the desk. Vandra first learns of it as the first argument of the next
    // scrub or shuttle command.
    EXPECT_THAT(Asked(Take()), IsEmpty());
    Tap("scrub");
    EXPECT_THAT(Asked(Take()), ElementsAre("command SCRB 1 0 0 0 0"));
    EXPECT_EQ(Host("trimscrub"), 1u);
    EXPECT_TRUE(Flashes("trim")) << "Vandra trims";
    Tap("stop");
    // Stopping ends Vandra's trim but leaves the desk's flag, so the light changes from flashing
    // to steady.
    EXPECT_EQ(Host("trimscrub"), 0u);
    EXPECT_TRUE(IsLit("trim"));
    EXPECT_FALSE(Flashes("trim"));
    Tap("trim");
    EXPECT_FALSE(IsLit("trim"));
    Take();
    Tap("shuttle");
    EXPECT_THAT(Asked(Take()), ElementsAre("command SHUT 0 0 0 0 0"));
}

TEST_F(ScrubTest, TrimWhileVandraTrimsSwitchesItsTrimAndKeepsTheFlag) {
    struct Case {
        const char* key;
        std::uint32_t modifier1;
        std::uint32_t modifier3;
        const char* token;
    };
    for (const Case& c :
         {Case{"scrub", 0, 1, "command JOG  0 1 0 0 1"}, Case{"shuttle", 1, 0, "command SHTL 1 0 0 0 1"}}) {
        Tap("trim");
        Tap(c.key);
        // Set only after the function has started, so the modifiers show up in the trim command
        // alone.
        SetHost("modifier1", c.modifier1);
        SetHost("modifier3", c.modifier3);
        Take();
        Tap("trim");
        // The trim goes out as a wheel command without movement: the third number is 0 and the
        // last is 1. Scrub uses JOG and shuttle uses SHTL, as the wheel does.
        EXPECT_THAT(Asked(Take()), ElementsAre(c.token)) << c.key;
        EXPECT_EQ(Host("trimscrub"), 0u) << c.key << ": Vandra switched its trim off";
        EXPECT_TRUE(IsLit("trim")) << c.key << ": the flag is still set";
        // Vandra no longer trims, so this tap clears the flag. The next case begins by setting it
        // and would switch it off if it were still on.
        Tap("trim");
        Tap("stop");
    }
}

TEST_F(ScrubTest, TrimWhileVandraTrimsButStandsTogglesTheFlagUnderTheFlashing) {
    // Vandra reports a trim while the transport stands, so there is no scrub or shuttle to send a
    // trim command to, and the tap reaches only the flag.
    SetHost("trimscrub", 1);
    EXPECT_TRUE(Flashes("trim"));
    Tap("trim");
    EXPECT_THAT(Asked(Take()), IsEmpty());
    EXPECT_TRUE(Flashes("trim")) << "Vandra's trim wins";
    SetHost("trimscrub", 0);
    // The steady light appears once Vandra's trim is gone, which proves that the tap under the
    // flashing did set the flag.
    EXPECT_TRUE(IsLit("trim"));
    EXPECT_FALSE(Flashes("trim"));
}

// ---- Auditions ------------------------------------------------------------------------------------------------

TEST_F(AuditionTest, EachKeyAuditionsItsPointAndThroughItWithModifiers3And4) {
    struct Case {
        const char* key;
        std::uint32_t modifier3;
        std::uint32_t modifier4;
        const char* command;
    };
    Tap("audition");
    EXPECT_TRUE(IsLit("audition"));
    // One modifier alone changes nothing; only 3 and 4 together play through the point. Pre-roll
    // and Mark In then share PYTI, and Mark Out and Post-roll share PYTO.
    for (const Case& c : {
             Case{"preroll", 0, 0, "command PYUI 0 0 0 0 0"},
             Case{"preroll", 1, 0, "command PYUI 0 0 0 0 0"},
             Case{"preroll", 0, 1, "command PYUI 0 0 0 0 0"},
             Case{"preroll", 1, 1, "command PYTI 0 0 0 0 0"},
             Case{"markin", 0, 0, "command PYFI 0 0 0 0 0"},
             Case{"markin", 1, 1, "command PYTI 0 0 0 0 0"},
             Case{"markout", 0, 0, "command PYUO 0 0 0 0 0"},
             Case{"markout", 1, 1, "command PYTO 0 0 0 0 0"},
             Case{"postroll", 0, 0, "command PYFO 0 0 0 0 0"},
             Case{"postroll", 1, 1, "command PYTO 0 0 0 0 0"},
         }) {
        SetHost("modifier3", c.modifier3);
        SetHost("modifier4", c.modifier4);
        Take();
        Press(c.key);
        Release(c.key);
        EXPECT_THAT(Asked(Take()), ElementsAre(c.command)) << c.key << " " << c.modifier3 << c.modifier4;
        EXPECT_EQ(Host("preroll") + Host("postroll") + Host("timeentry"), 0u) << "no locate function";
        // Ends this audition, so that the next key does not queue behind it.
        Tap("stop");
    }
    Tap("audition");
    EXPECT_FALSE(IsLit("audition"));
}

TEST_F(AuditionTest, TheKeyWhoseAuditionPlaysFlashesAndTheOneBehindItMovesUpOnTheStop) {
    Tap("audition");
    Tap("preroll");
    EXPECT_EQ(Host("transport"), 1u);
    EXPECT_TRUE(Flashes("preroll"));
    Tap("markin");
    // Both commands leave at once and Vandra does the waiting. The desk keeps the order only to
    // know which key should flash.
    EXPECT_THAT(Asked(Take()), ElementsAre("command PYUI 0 0 0 0 0", "command PYFI 0 0 0 0 0")) << "sent at once";
    EXPECT_FALSE(Flashes("markin")) << "waiting";

    // The audition ends, and Vandra plays the one that waited.
    desk.Wait(kAuditionTicks);
    // Vandra reports a stop between the two auditions, and that stop is what moves the waiting key
    // to the front.
    EXPECT_THAT(PlayFrames(Take()), ElementsAre(kStoppedFrame, kPlayingFrame));
    EXPECT_FALSE(IsLit("preroll"));
    EXPECT_FALSE(Flashes("preroll"));
    EXPECT_TRUE(Flashes("markin"));

    desk.Wait(kAuditionTicks);
    EXPECT_EQ(Host("transport"), 0u);
    EXPECT_FALSE(IsLit("markin"));
    // The queue is empty: the next stop moves nothing up, and a new audition starts at the front.
    Tap("postroll");
    EXPECT_TRUE(Flashes("postroll"));
}

TEST_F(AuditionTest, AThirdKeyDuringOnePlaybackTakesTheSecondOnesPlace) {
    Tap("audition");
    Tap("preroll");
    Tap("markin");
    Tap("markout");
    EXPECT_THAT(Asked(Take()),
                ElementsAre("command PYUI 0 0 0 0 0", "command PYFI 0 0 0 0 0", "command PYUO 0 0 0 0 0"));
    // Mark Out overwrote Mark In in the one waiting place, although all three commands were sent,
    // so the stop moves Mark Out up.
    desk.Wait(kAuditionTicks);
    EXPECT_TRUE(Flashes("markout"));
    EXPECT_FALSE(Flashes("markin"));
}

TEST_F(AuditionTest, LeavingAuditionModeGivesTheKeysBackButKeepsTheQueue) {
    SetHost("preroll", 1);
    EXPECT_TRUE(IsLit("preroll"));
    Tap("audition");
    EXPECT_FALSE(IsLit("preroll")) << "in audition mode the key shows its audition only";
    SetHost("preroll", 0);
    SetHost("preroll", 1);
    EXPECT_FALSE(IsLit("preroll")) << "nor does it follow the roll setting";
    // Pre-roll plays and Mark In waits when the mode is left below.
    Tap("preroll");
    Tap("markin");

    Tap("audition");
    EXPECT_TRUE(IsLit("preroll")) << "the roll setting again";
    EXPECT_FALSE(IsLit("markin"));
    Tap("postroll");
    EXPECT_EQ(Host("postroll"), 1u) << "the locate function again";

    // The queue still moves up on the stop: back in audition mode, Mark In's audition is the one that plays.
    desk.Wait(kAuditionTicks);
    Tap("audition");
    // The stop came while the mode was off, so the queue must have moved up without any light to
    // show it.
    EXPECT_TRUE(Flashes("markin"));
    EXPECT_FALSE(IsLit("preroll"));
}

} // namespace
} // namespace transporttest
