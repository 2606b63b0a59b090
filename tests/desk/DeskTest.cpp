/*
 * Checks the desk on its own, with simple test units in place of the module, so that the exact
 * frames, events and texts can be foretold. Input goes in as direct calls or as a script; the
 * units answer with frames, from which the desk builds the picture that IsLit, Value, Print and
 * Show read. Printed text and live trace lines go to `out`, while script errors go to `errors`.
 * The fixture has a center section as unit 0 and two packs of 16 strips as units 1 and 2.
 */
#include "TestUnitFactory.h"

#include "desk/Desk.h"
#include "desk/DeskError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using desk::Desk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testunit::TestUnit;

// A desk of test units with two packs; what it prints is kept in `out`.
class DeskTest : public testing::Test {
protected:
    // The raw pointer has to be taken before the move, which leaves `made` empty. From then on the
    // desk owns the factory.
    DeskTest() {
        auto made = std::make_unique<testunit::TestUnitFactory>();
        factory = made.get();
        desk = std::make_unique<Desk>(std::move(made), 2, out);
    }

    // The cast holds because the units of this desk come from TestUnitFactory. The unit is looked
    // up at each call, so after a restart this gives the new one.
    TestUnit& Unit(std::size_t n) const { return *static_cast<TestUnit*>(desk->GetUnit(n)); }
    // Clears the errors first, so a test that plays two scripts sees only those of the last. `out`
    // is not cleared and keeps growing.
    int Play(const std::string& script) {
        errors.str("");
        return desk->PlayScript(script, "tour.desk", errors);
    }

    // Not owned: it points into the desk and is valid only as long as the desk lives.
    testunit::TestUnitFactory* factory = nullptr;
    std::ostringstream out;
    std::ostringstream errors;
    std::unique_ptr<Desk> desk;
};

TEST_F(DeskTest, AKeyLightsWhileHeldAndTheDeskSeesItFromTheBytes) {
    desk->Press("pack1.keys.shift");
    EXPECT_TRUE(desk->IsLit("pack1.keys.shift"));
    EXPECT_FALSE(desk->IsLit("pack2.keys.shift")) << "the other pack got nothing";
    EXPECT_EQ(desk->Print("pack1.keys.shift"), "pack1.keys.shift = 1");
    desk->Release("pack1.keys.shift");
    EXPECT_FALSE(desk->IsLit("pack1.keys.shift"));
    desk->Tap("strip17.fader.mute");
    // Strip 17 is the first strip of the second pack, so both frames, one for the press and one
    // for the release, land in image 2.
    EXPECT_EQ(desk->GetImage(2).GetNumFrames(), 2u) << "a tap is a press and a release";
}

TEST_F(DeskTest, ADeskThatKeepsNoPictureStillPlaysAndTraces) {
    desk->SetKeepsPicture(false);
    desk->SetTrace(true);
    desk->Press("pack1.keys.shift");
    EXPECT_EQ(desk->StateOf("pack1.keys.shift"), nullptr);
    EXPECT_EQ(desk->GetImage(1).GetNumFrames(), 0u);
    EXPECT_THAT(desk->TakeTrace(), Not(testing::IsEmpty())) << "the unit answered the press";
    desk->SetKeepsPicture(true);
    desk->Release("pack1.keys.shift");
    // Only the release is counted: the frame that answered the press came while no picture was
    // kept, and it is not made up for later.
    EXPECT_EQ(desk->GetImage(1).GetNumFrames(), 1u);
}

TEST_F(DeskTest, FadersAndEncodersGoToTheUnitThatHoldsTheStrip) {
    // Strip 18 is the second strip of pack 2, as strip 2 is of pack 1. Reading both shows that the
    // value went to the right unit and not just to the right position.
    desk->Move("strip18.fader.fader", 700);
    EXPECT_EQ(desk->Value("strip18.fader.fader"), "700");
    EXPECT_EQ(desk->Value("strip2.fader.fader"), "0");
    // Three steps up arrive as 0x43, which is 0x40 + 3.
    desk->Turn("focus.fader.pan", 3);
    EXPECT_EQ(desk->Value("focus.fader.pan"), "0x0043") << "the test unit shows the step byte";
    // A mute key has no position to move to, so the desk refuses the call instead of sending
    // something.
    EXPECT_THROW(desk->Move("strip1.fader.mute", 3), desk::DeskError);
}

TEST_F(DeskTest, TraceShowsFramesCommandsAndBroadcasts) {
    desk->Run("trace on");
    desk->Press("pack2.keys.control");
    // The value is traced as the token's bytes, low byte first: an int16 of 1 shows as 01 00.
    Unit(1).SendAllControllersToken(Token<TokenClass::kSet, FourCC("QNGM"), std::int16_t>(1));
    Unit(0).SendCommandToken(FourCC("FBAB"), 1, 8, 2, 2, 2, 0, 1, 0);
    Unit(0).SendKeyToken(0x38, 0, kVirtualKeyDown);
    desk->Run("trace off");
    // Comes after the trace is off, so it must leave no line in the trace taken below.
    desk->Release("pack2.keys.control");
    EXPECT_THAT(desk->TakeTrace(),
                ElementsAre("frame pack2 00 05 10 01 01", "modifier CMND down", "broadcast SETV QNGM 01 00",
                            "command FBAB 1 8 2 2 2 0 1 0", "key 38 down"));
    EXPECT_THAT(out.str(), HasSubstr("frame pack2 00 05 10 01 01\nmodifier CMND down\n"));
}

TEST_F(DeskTest, ABadScriptRunsNothingAndNamesEveryWrongLine) {
    EXPECT_EQ(Play("host transport 1\n"
                   "press strip1.fader.volume\n"
                   "show\n"
                   "wait many\n"),
              Desk::kScriptError);
    EXPECT_EQ(errors.str(), "tour.desk:2: 'strip1.fader' has no element 'volume' (it has: mute fader name pan)\n"
                            "tour.desk:4: the ticks must be a number, not 'many'\n");
    // The first line is right and would have set the transport to 1. It is still 0 because the
    // whole script is checked before any line runs.
    EXPECT_EQ(desk->GetHost().GetState("transport"), 0u);
    EXPECT_EQ(out.str(), "");
}

TEST_F(DeskTest, ALineThatFailsStopsTheScriptThere) {
    EXPECT_EQ(Play("host transport 1\nsession close\nhost transport 0\n"), Desk::kScriptError);
    EXPECT_EQ(errors.str(), "tour.desk:2: no session is open\n");
    // Closing a session is a valid line that fails only when it runs. The line before it has taken
    // effect, and the one after it, which would set 0 again, never runs.
    EXPECT_EQ(desk->GetHost().GetState("transport"), 1u);
}

TEST_F(DeskTest, ScriptsDriveSessionsHostStateTimeAndPrint) {
    const std::uint32_t start = TarnTickCount();
    EXPECT_EQ(Play("session open\n"
                   "host machine 2\n"
                   "press pack1.keys.option\n"
                   "print pack1.keys.option   # lit\n"
                   "print strip3.fader.name\n"
                   "wait 10\n"
                   "session reopen\n"),
              0)
        << errors.str();
    EXPECT_EQ(out.str(), "pack1.keys.option = 1\nstrip3.fader.name = \"      \"\n");
    // Only the wait moves the clock; the other lines take no ticks.
    EXPECT_EQ(TarnTickCount(), start + 10);
    EXPECT_TRUE(desk->GetHost().IsSessionOpen());
    EXPECT_EQ(desk->GetHost().GetState("machine"), 2u);
    // The first strip of pack 2 gets track 17 on opening; reopening takes it away (0) and then
    // gives it back.
    EXPECT_THAT(Unit(2).EventsOf("track 0"), ElementsAre("track 0 17 true", "track 0 0 true", "track 0 17 true"));
    EXPECT_EQ(Play("session open\n"), Desk::kScriptError);
    EXPECT_EQ(errors.str(), "tour.desk:1: a session is open already\n");
}

TEST_F(DeskTest, RestartStartsNewUnitsFromTheSavedPreferences) {
    desk->OpenSession();
    Unit(0).prefs.app = 5;
    // Kept only to compare addresses. The restart destroys this unit, so the pointer must not be
    // followed afterwards.
    const TSRX_Controller* before = desk->GetUnit(0);
    desk->Run("restart");
    EXPECT_NE(desk->GetUnit(0), before);
    // One center section and two packs; six would mean that the old units were still alive beside
    // the new ones.
    EXPECT_EQ(factory->units.size(), 3u) << "the old units are gone";
    EXPECT_EQ(Unit(0).prefs.app, 5);
    EXPECT_FALSE(desk->GetHost().IsSessionOpen());
    EXPECT_TRUE(Unit(1).EventsOf("session").empty());
    desk->Press("pack1.keys.shift");
    EXPECT_TRUE(desk->IsLit("pack1.keys.shift")) << "the new units answer";
}

TEST_F(DeskTest, ShowDrawsEveryUnitWithItsSections) {
    desk->Press("strip17.fader.mute");
    desk->Move("strip17.fader.fader", 512);
    const std::string picture = desk->Show();
    EXPECT_THAT(picture, HasSubstr("center\n  transport         play[ ] stop[ ] counter\"        \" jog time[ ]\n"));
    EXPECT_THAT(picture, HasSubstr("  global2           escape[ ]\n"));
    EXPECT_THAT(picture, HasSubstr("pack2  strips 17-32\n  keys              shift[ ]"));
    EXPECT_THAT(picture, HasSubstr("  meters            bridge|-|\n"));
    // The strips as a grid, a column each, with only the rows that show something.
    EXPECT_THAT(picture, HasSubstr("                         17     18"));
    EXPECT_THAT(picture, HasSubstr("  fader.mute              *    "));
    EXPECT_THAT(picture, HasSubstr("  fader.fader           512    "));
    EXPECT_THAT(picture, Not(HasSubstr("fader.name")));
    desk->Run("show");
    EXPECT_EQ(out.str(), picture);
}

TEST_F(DeskTest, APacketGoesToItsUnitAsItIs) {
    // Two frames in one packet. The second byte of each is its full length: 5 for the key frame
    // (section 0x10, element 2, on), 6 for the fader frame, whose last two bytes 03 FF make 1023,
    // high byte first.
    const std::vector<std::uint8_t> bytes{0x00, 0x05, 0x10, 0x02, 0x01, 0x01, 0x06, 0x00, 0x01, 0x03, 0xFF};
    desk->SendPacket("pack1", bytes);
    EXPECT_TRUE(desk->IsLit("pack1.keys.command"));
    EXPECT_EQ(desk->Value("strip1.fader.fader"), "1023");
    EXPECT_THROW(desk->SendPacket("pack9", bytes), desk::DeskError);
}

TEST(DeskWithoutUnits, RefusesAPackCountOutOfRange) {
    std::ostringstream out;
    EXPECT_THROW(Desk(std::make_unique<testunit::TestUnitFactory>(), 9, out), desk::DeskError);
    EXPECT_THROW(Desk(std::make_unique<testunit::TestUnitFactory>(), 0, out), desk::DeskError);
    // Three packs are within the range, so here it is the module that can't be loaded that makes
    // the constructor throw.
    EXPECT_THROW(Desk(3, "/nonexistent/libHalvern.so", out), desk::DeskError);
}

} // namespace
