/*
 * Plays the desk with the module itself loaded and checks what its units do: the frames and tokens
 * in the trace, the commands the host records, the preferences that outlast a restart and the
 * tracks the strips get. The tests drive the units with taps, script lines and session calls.
 * Trace lines gather until TakeTrace hands them over, so a second call shows only what came after
 * the first. Unit 0 is the center section, and the packs follow from 1.
 */
#include "desk/Desk.h"
#include "desk/DeskError.h"
#include "platform/srx/FourCC.h"
#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TSRX_Controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using desk::Desk;
using testing::ElementsAre;
using vandra::PreferenceStore;

// The desk with the module itself, as halvern-desk plays it.
class DeskModuleTest : public testing::Test {
protected:
    // Declared before the desk, which is given a reference to it: members are destroyed in reverse
    // order, so the stream outlives the desk.
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};
};

TEST_F(DeskModuleTest, ThePackKeysSendTheirModifierCodes) {
    desk.SetTrace(true);
    desk.Tap("pack1.keys.shift");
    desk.Tap("pack2.keys.control");
    desk.Tap("pack1.keys.command");
    desk.Tap("pack2.keys.option");
    EXPECT_THAT(desk.TakeTrace(),
                ElementsAre("modifier SHFT down", "modifier SHFT up", "modifier CMND down", "modifier CMND up",
                            "modifier OPTN down", "modifier OPTN up", "modifier CNTL down", "modifier CNTL up"));
    // Four taps make eight commands, a down and an up for each. Index 2 is the down of the second
    // tap, the one on pack2.
    ASSERT_EQ(desk.GetHost().GetCommands().size(), 8u);
    EXPECT_EQ(desk.GetHost().GetCommands()[2].unit, "pack2");
}

// `trace all` follows a key press from the frame in to the lights out, through every token and who heard it: the
// lights go out once everything that the press set off has run, the unit that changed first sending first. `trace
// on` keeps to what the units send.
TEST_F(DeskModuleTest, TraceAllShowsEachFrameInAndEachTokenWithItsListeners) {
    desk.OpenSession();
    desk.Run("trace all");
    desk.Tap("strip1.fader.mute");
    EXPECT_THAT(desk.TakeTrace(),
                ElementsAre("input pack1 00 05 00 04 01", "token CURV TMTE pack1 strip1 main heard 1",
                            "token STAT MUTC center controller heard 2", "token STAT MUTC pack1 controller heard 0",
                            "token STAT MUTC pack2 controller heard 0", "frame pack1 00 05 00 04 01",
                            "frame center 00 05 00 2F 01", "frame center 00 05 01 2F 01",
                            "input pack1 00 05 00 04 00"));
    // The first tap left the mute on, so this one turns it off: the same three lights go out
    // again, now ending in 00.
    desk.Run("trace on");
    desk.Tap("strip1.fader.mute");
    EXPECT_THAT(desk.TakeTrace(), ElementsAre("frame pack1 00 05 00 04 00", "frame center 00 05 00 2F 00",
                                              "frame center 00 05 01 2F 00"));
}

TEST_F(DeskModuleTest, ApplicationPreferencesSurviveARestart) {
    desk.GetHost().SaveAppPreferences();
    // A copy taken before the change, so that later saves can't alter the baseline.
    const PreferenceStore::Bytes initial =
        *desk.GetHost().GetPreferences().Find("center", PreferenceStore::Kind::Application);
    // A rotary mode that the center section keeps in its application preferences.
    desk.GetUnit(0)->SendAllControllersToken(Token<TokenClass::kSet, FourCC("QNRM"), std::int16_t>(2));
    // No save is asked for between the change and this call, so the restart itself has to store
    // the preferences.
    desk.Restart();
    const PreferenceStore::Bytes saved =
        *desk.GetHost().GetPreferences().Find("center", PreferenceStore::Kind::Application);
    EXPECT_NE(saved, initial);

    desk.GetHost().SaveAppPreferences();
    EXPECT_EQ(*desk.GetHost().GetPreferences().Find("center", PreferenceStore::Kind::Application), saved)
        << "the new center section read what the old one wrote";
}

TEST_F(DeskModuleTest, SessionsOpenCloseAndReopenOnTheUnits) {
    desk.OpenSession();
    EXPECT_TRUE(desk.GetUnit(1)->IsSessionOpen());
    // A pack has 16 strips, so index 0 on unit 2 is strip 17 and shows track 17, while index 15 on
    // unit 1 shows track 16.
    EXPECT_EQ(desk.GetUnit(2)->GetTrackDataIf(0), desk.GetHost().FindTrack(17));
    desk.ReopenSession();
    EXPECT_NE(desk.GetHost().GetPreferences().Find("pack1", PreferenceStore::Kind::Session), nullptr);
    EXPECT_EQ(desk.GetUnit(1)->GetTrackDataIf(15), desk.GetHost().FindTrack(16));
    desk.CloseSession();
    EXPECT_FALSE(desk.GetUnit(0)->IsSessionOpen());
    EXPECT_EQ(desk.GetUnit(1)->GetTrackDataIf(0), nullptr);
}

TEST_F(DeskModuleTest, TheTourPlaysToTheEnd) {
    std::ifstream file(std::string(HALVERN_EXAMPLES_DIR) + "/tour.desk");
    // Without the file the script would be empty and its success would prove nothing.
    ASSERT_TRUE(file);
    const std::string tour{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::ostringstream errors;
    EXPECT_EQ(desk.PlayScript(tour, "tour.desk", errors), 0) << errors.str();
    EXPECT_EQ(errors.str(), "");
}

} // namespace
