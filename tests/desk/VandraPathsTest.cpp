// The paths that Vandra's own automation, audio and windows start, played through frames against the sections:
// clip lights and colours with Clear Clip, automation and null lights, and the strips that Vandra retargets.
#include "../banks/CenterDesk.h"

#include "core/TQV4_GlobalTokens.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TSRX_MixingBehaviours.h"

#include <gmock/gmock.h>

namespace {

using banks::CenterDesk;

// Unlike a check of the host's values alone, these tests read colours and lights from what the
// desk last received, so a change that never left as a frame fails them.
class VandraPathsTest : public CenterDesk {
protected:
    // The scripts here must play to the end, and `PlayScript` returns 0 when they do. A failed
    // `ASSERT_EQ` leaves this helper but not the calling test, which runs on with the failure
    // already recorded.
    void Play(const std::string& script) {
        std::ostringstream errors;
        ASSERT_EQ(desk.PlayScript(script, "paths.desk", errors), 0) << errors.str();
    }
    // The colour code that a cell was last sent with.
    int ColourOf(const std::string& cell) {
        // The result is -1 when the element has no state yet or its state holds no cell.
        const desk::ElementState* state = desk.StateOf(cell);
        return state != nullptr && state->cell ? state->cell->attribute : -1;
    }
    // A quick flash turns every kQuickFlashTicks.
    bool IsQuickFlashing(const std::string& element) {
        // Three readings one phase apart tell a flash from a steady light: a flash gives on, off,
        // on or the reverse, a steady light three equal values. The two waits move the clock by a
        // full cycle, so the light ends in the phase it began in.
        const bool first = desk.IsLit(element);
        desk.Wait(kQuickFlashTicks);
        const bool second = desk.IsLit(element);
        desk.Wait(kQuickFlashTicks);
        return first != second || second != desk.IsLit(element);
    }
};

// Clips are set on a send, an insert and the main output of a track that no strip shows. Clear
// Clip must therefore go through the session's tracks, not through the strips.
TEST_F(VandraPathsTest, ClearClipClearsTheClipsOfEveryOutputAndPlugInInVandra) {
    Play("value 1 send 0 clip 1\n"
         "value 1 insert 0 clip 1\n"
         "value 40 main clip 1\n");
    EXPECT_TRUE(IsQuickFlashing("strip1.edit.sends"));
    EXPECT_TRUE(IsQuickFlashing("strip1.edit.insert"));

    desk.Tap("utility.clearclip");
    EXPECT_FALSE(Track(1).IsOutputClipped(false, 0));
    EXPECT_FALSE(Track(1).IsEffectClipped(0));
    EXPECT_FALSE(Track(40).IsOutputClipped(true, 0)) << "a track on no strip too";
    EXPECT_FALSE(IsQuickFlashing("strip1.edit.sends"));
    // Not flashing could still mean steadily lit, so darkness is checked on its own.
    EXPECT_FALSE(desk.IsLit("strip1.edit.sends"));
    EXPECT_FALSE(desk.IsLit("strip1.edit.insert"));
}

// The light latches: ending the clip in Vandra must leave it on, and the key alone puts it out.
// Each round ends with Clear Clip, so the next starts dark and can't pass on the light of the one
// before.
TEST_F(VandraPathsTest, TheSessionClipLightsWhenAnythingClipsAndStaysLitUntilClearClip) {
    struct Case {
        const char* clips;
        const char* ends;
    };
    const Case cases[] = {
        {"value 1 main clip 1", "value 1 main clip 0"},
        {"value 1 send 1 clip 1", "value 1 send 1 clip 0"},
        {"value 2 insert 1 clip 1", "value 2 insert 1 clip 0"},
        {"value 40 main clip -1", "value 40 main clip 0"}, // a track on no strip
        {"host clip 1", "host clearclip 0"},
    };
    ASSERT_FALSE(desk.IsLit("utility.clip"));
    for (const Case& c : cases) {
        Play(std::string(c.clips) + "\n");
        EXPECT_TRUE(desk.IsLit("utility.clip")) << c.clips;
        Play(std::string(c.ends) + "\n");
        EXPECT_TRUE(desk.IsLit("utility.clip")) << c.ends << ": lit until Clear Clip";
        desk.Tap("utility.clearclip");
        EXPECT_FALSE(desk.IsLit("utility.clip")) << c.clips;
        // Whatever raised the clip, the host's own session flag is back at 0 as well.
        EXPECT_EQ(Host().GetState("clip"), 0u);
    }
}

// The clip shows as a colour while the text stays the same, so the test compares attributes. The
// codes are taken from the desk itself, before and after the clip, and not written down as
// numbers.
TEST_F(VandraPathsTest, AClippingOutputShowsItsTextInTheClipColourUntilCleared) {
    const int normal = ColourOf("strip1.fader.display");
    Play("value 1 main clip 1\n");
    const int clipped = ColourOf("strip1.fader.display");
    EXPECT_NE(clipped, normal) << "the track name in the clip colour";
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"Kick  \"");
    EXPECT_EQ(ColourOf("strip2.fader.display"), normal);

    // The level and headroom texts say the same, and so does the sends view's send level.
    Broadcast(SSetGlobalFaderScribbleDisplayModeToken(2));
    EXPECT_EQ(ColourOf("strip1.fader.display"), clipped);
    // Sends count from 0 and displays from 1, so send 1 shows on display2.
    Play("tap global1.sends\n"
         "value 1 send 1 clip 1\n");
    EXPECT_EQ(ColourOf("strip1.fader.display2"), clipped);

    desk.Tap("utility.clearclip");
    EXPECT_EQ(ColourOf("strip1.fader.display"), normal);
    // The ordinary colour of this row was never recorded, so the check is just that it has left
    // the clip colour.
    EXPECT_NE(ColourOf("strip1.fader.display2"), clipped);
}

// Headroom values are in tenths: -35 reads as -3.5 and -120 as -12.0, set to the right in the
// display.
TEST_F(VandraPathsTest, TheHeadroomDisplayShowsEachNewHeadroomOfItsTrack) {
    Play("tap global1.faderdisplay\n"
         "tap global1.faderdisplay\n"
         "tap global1.faderdisplay\n"
         "tap global1.faderdisplay\n");
    ASSERT_EQ(desk.Value("strip1.fader.display"), "\"   0.0\"") << "the fourth display mode: the headroom";
    Play("value 1 main headroom -35\n");
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"  -3.5\"");
    Play("value 1 send 0 headroom -70\n");
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"  -3.5\"") << "a send's headroom is not the track's";

    // With the faders' display flipped onto a row, the row's display follows.
    Play("tap global1.flip2\n"
         "value 2 main headroom -120\n");
    EXPECT_EQ(desk.Value("strip2.fader.display3"), "\" -12.0\"");
    EXPECT_EQ(desk.Value("strip1.fader.display3"), "\"  -3.5\"");
}

// The superfader accepts Keys' delay, which none of the panels takes, but leaves an EQ to its own
// panel. Each refused offer is followed by a check that track 4 is still there.
TEST_F(VandraPathsTest, TheSuperfaderTakesAPlugInThatNoPanelWouldWhileItShowsOne) {
    // The lambda returns a copy, since a deduced return type drops the reference, so each call
    // reads the target anew.
    const auto superfader = [&] { return desk.GetUnit(0)->GetStripTarget(-2); };
    Play("offer superfader 4 insert 0\n");
    EXPECT_EQ(superfader(), FloatingStripTarget::Insert(0, 0)) << "Keys' delay";
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-2), &Track(4));
    Play("offer superfader 1 insert 0\n");
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-2), &Track(4)) << "Kick's EQ is the EQ panel's";
    Play("offer superfader 1 insert 3\n"
         "offer superfader 3 main\n");
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-2), &Track(4)) << "no plug-in there, and no output on this strip";

    // With the lock set, the superfader keeps its target and no longer takes the delay offered to
    // the focus. No other strip wants it either, which leaves just the fallback to the focus
    // track.
    desk.Tap("superfader.lock");
    Play("offer superfader 2 insert 0\n"
         "offer focus 4 insert 0\n");
    EXPECT_EQ(superfader(), FloatingStripTarget::Insert(0, 0));
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-2), &Track(4)) << "locked";
    EXPECT_EQ(desk.GetUnit(0)->GetTrackDataIf(-1), &Track(4)) << "refused by all, the offer moves the focus";
}

} // namespace
