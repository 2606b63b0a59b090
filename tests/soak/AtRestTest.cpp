// Short scripts in which the random player once found the surface not at rest, each replayed and checked again.
#include "LinkedUnitFactory.h"
#include "SoakPlayer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

namespace soak {
namespace {

struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::size_t packs = 2;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class AtRestTest : public testing::TestWithParam<Case> {};

TEST_P(AtRestTest, TheSurfaceComesToRest) {
    std::ostringstream shown;
    desk::Desk desk(std::make_unique<LinkedUnitFactory>(), GetParam().packs, shown);
    SoakPlayer player(desk, 0);
    player.Replay(GetParam().lines);
    std::ostringstream problems;
    for (const auto& problem : player.CheckAtRest())
        problems << "  " << problem << '\n';
    EXPECT_EQ(problems.str(), "") << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, AtRestTest,
    testing::Values(
        // The focus track's automation mode lights on the panels in the focus select mode.
        Case{"a new focus track", {"session open", "tap strip20.fader.select"}},
        // Closing gives bank 1's strips back before the tracks are withdrawn, so that none keeps its meters.
        Case{"reopen in a custom group", {"session open", "tap bankselect.key10", "session reopen"}},
        // A flipped row's select key stays the track's select key in a view that shows nothing on the row.
        Case{"a view change under a flipped row",
             {"session open", "tap global1.flip1", "tap strip17.fader.select2", "tap focus.edit.insert"}},
        // The plug-in across the bank draws its track inactive as soon as the track is.
        Case{"an inactive track across the plug-in bank",
             {"session open", "tap strip32.control.select", "press superfader.plugin", "tap global2.outputsinact",
              "tap focus.fader.select", "release superfader.plugin"}},
        // A group of bank 1 keeps its own flip row, which the strips take up once the bank's state has come.
        Case{"a group with its own flip row",
             {"session open", "press superfader.groups", "tap superfader.flip2", "tap bankselect.key11",
              "tap bankselect.key1", "release superfader.groups"}},
        // A plug-in control touched on a strip is let go there, though the strip moved on to another plug-in first.
        Case{"a touch held while the strip moves to another plug-in",
             {"session open", "tap pages.setup1", "tap softkeys.key3", "session close", "tap pages.setup1",
              "tap softkeys.key2", "session open", "tap pages.setup1", "tap softkeys.key3", "tap softkeys.key3",
              "tap transport.trackarm", "session reopen", "tap strip49.edit.eq", "press strip49.control.rotary5",
              "tap strip49.edit.dyn", "release strip49.control.rotary5"},
             5},
        // The superfader's cells are named again when strip -2's track comes back, though a shuttle holds back the
        // plug-in state.
        Case{"a reopen while shuttling",
             {"session open", "tap strip1.fader.select", "host transport 6", "session reopen"}},
        // The bypass light of the insert view follows the DYN key to the compressor.
        Case{"a category key in the insert view",
             {"session open", "tap strip1.edit.insert", "tap strip1.control.function2", "tap strip1.fader.function1",
              "press strip1.edit.eq", "tap strip1.edit.bypass", "session close", "session open", "tap global2.eq",
              "tap strip1.edit.dyn", "release strip1.edit.eq"},
             1},
        // A session closed under a touch leaves no control touched when it opens again.
        Case{"a reopen under a touch",
             {"session open", "tap strip1.fader.select", "press eq.hmffreq", "session reopen", "release eq.hmffreq"},
             1},
        // A custom-group assignment takes the flipped row off the center's strip too, and the row shows its view.
        Case{"an assignment under a flipped row",
             {"session open", "session close", "session open", "press superfader.custom2", "session reopen",
              "session close", "session open", "tap strip24.fader.select", "tap global2.flip2", "tap bankselect.edit",
              "release superfader.custom2"}},
        // A plug-in taken out under the insert meters takes the requests for its meters along.
        Case{"a plug-in taken out under its meters",
             {"session open", "tap pages.meter1", "tap softkeys.key2", "tap strip1.edit.insert",
              "press global1.default", "tap strip1.control.select1", "release global1.default"},
             1},
        // The plug-in bank's page keys follow the bank's size, which comes after its strips: a strip past the
        // compressor's last control steps by a bank of none until then.
        Case{"a large plug-in bank past its plug-in's controls",
             {"session open", "tap pages.setup1", "tap softkeys.key3", "tap softkeys.key3", "tap softkeys.key3",
              "tap strip1.fader.select", "tap superfader.bank", "tap superfader.bank", "tap superfader.plugin"}},
        // A plug-in taken out of the insert that a dedicated panel shows: the panel chooses again.
        Case{"a plug-in taken out under the EQ and dynamics panels",
             {"session open", "tap strip1.fader.select", "tap strip1.edit.insert", "press global1.default",
              "tap strip1.control.select1", "tap strip1.control.select2", "release global1.default"},
             1},
        // Vandra announces the target anew to every strip on an insert whose plug-in changes.
        Case{"a plug-in taken out under the plug-in bank",
             {"session open", "tap pages.setup1", "tap softkeys.key3", "tap softkeys.key3", "tap softkeys.key3",
              "tap strip1.fader.select", "tap superfader.bank", "tap superfader.bank", "tap superfader.plugin",
              "tap focus.edit.insert", "press global1.default", "tap focus.control.select1",
              "tap focus.control.select2", "release global1.default"}},
        Case{"a plug-in replaced under the dynamics panel",
             {"session open", "tap strip1.fader.select", "tap strip1.edit.insert", "tap global1.insassign",
              "turn strip1.control.rotary2 1", "tap strip1.control.select2", "tap global1.insassign"},
             1},
        // The insert names' bypass light counts the inserts that hold a plug-in: taking out the one that was in
        // leaves all the others bypassed.
        Case{"a plug-in taken out beside a bypassed one",
             {"session open", "tap strip1.fader.select", "tap eq.bypass", "tap strip1.edit.insert",
              "press global1.default", "tap strip1.control.select2", "release global1.default"},
             1},
        // Mute Clear lets go lit when a track was muted while it was held.
        Case{"a mute while Mute Clear is held",
             {"session open", "tap strip1.fader.mute", "press global1.muteclear", "tap strip2.fader.mute",
              "release global1.muteclear"},
             1}),
    [](const testing::TestParamInfo<Case>& param) { return "Script" + std::to_string(param.index); });

} // namespace
} // namespace soak
