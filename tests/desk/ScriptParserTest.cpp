/*
 * Checks how one line of a desk script becomes a command, or an error that tells the script's
 * writer what is wrong. Each test hands text to a parser that looks up element names through a
 * resolver built on test layouts of a center and two packs, and no desk is run. Tables of lines
 * cover the accepted forms, with their limits, and the refused ones, many of them one step past a
 * limit. The last test parses a whole script, where good lines and errors are gathered side by
 * side under their line numbers.
 */
#include "TestUnitFactory.h"

#include "desk/DeskError.h"
#include "desk/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using desk::DeskError;
using desk::ScriptCommand;
using desk::ScriptParser;
using Kind = ScriptCommand::Kind;

// The layouts come before the resolver and the resolver before the parser, since each is built
// from the members above it. The 2 is the number of packs, which is why the tests below can name
// pack2 and strip18 while pack3 and strip33 are refused.
class ScriptParserTest : public testing::Test {
protected:
    TSRX_ResourceMap center = testunit::TestCenterLayout();
    TSRX_ResourceMap pack = testunit::TestPackLayout();
    desk::ElementResolver resolver{center, pack, 2};
    ScriptParser parser{resolver};

    // A line that holds no command gives an empty optional, which is turned into an exception here
    // so that a test fails with a message and does not read through an empty value.
    ScriptCommand Parse(std::string_view line) const {
        const auto command = parser.ParseLine(line);
        if (!command) throw DeskError("no command");
        return *command;
    }
    // An accepted line gives "no error", a text that contains none of the expected messages, so a
    // line that should have been refused fails its case and shows why. A blank line would give the
    // same.
    std::string ErrorOf(std::string_view line) const {
        try {
            parser.ParseLine(line);
        } catch (const DeskError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(ScriptParserTest, ReadsEveryKindOfLine) {
    struct Case {
        const char* line;
        Kind kind;
        std::int64_t value;
    };
    // A command that carries no number is expected to leave its value at 0. The numbers sit on the
    // limits where there are any: 1023 is the last fader position, and -64 and 191 are the first
    // and last step counts. The release line also has leading spaces, a tab between its words and
    // a comment at its end.
    const Case cases[] = {
        {"press strip1.fader.mute", Kind::Press, 0},
        {"  release\tstrip1.fader.fader  # a touch", Kind::Release, 0},
        {"tap transport.play", Kind::Tap, 0},
        {"move strip2.fader.fader 1023", Kind::Move, 1023},
        {"turn focus.fader.pan -64", Kind::Turn, -64},
        {"turn transport.jog 191", Kind::Turn, 191},
        {"wait 0", Kind::Wait, 0},
        {"session open", Kind::SessionOpen, 0},
        {"session close", Kind::SessionClose, 0},
        {"session reopen", Kind::SessionReopen, 0},
        {"restart", Kind::Restart, 0},
        {"host transport 1", Kind::Host, 1},
        {"host dialog 256", Kind::Host, 256},
        {"print transport.counter", Kind::Print, 0},
        {"show", Kind::Show, 0},
        {"trace on", Kind::TraceOn, 0},
        {"trace all", Kind::TraceAll, 0},
        {"trace off", Kind::TraceOff, 0},
    };
    for (const Case& c : cases) {
        const ScriptCommand command = Parse(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.value, c.value) << c.line;
    }
    // Packet bytes are hexadecimal, in one or two digits and with or without 0x, so 0x10 is read
    // as 16 and a lone 0 as one whole byte. The unit number is 0 for the center and the pack's own
    // number otherwise.
    const ScriptCommand packet = Parse("packet pack2 00 05 0x10 0 1");
    EXPECT_EQ(packet.unit, 2u);
    EXPECT_EQ(packet.bytes, (std::vector<std::uint8_t>{0x00, 0x05, 0x10, 0x00, 0x01}));
    // Print keeps the element's name as text and accepts a name plate, which press refuses further
    // down. Strips are numbered on through the packs, 16 to each, so strip17 is the first one of
    // pack 2.
    EXPECT_EQ(Parse("print strip17.fader.name").text, "strip17.fader.name");
    EXPECT_EQ(Parse("press strip17.fader.mute").element.unit, 2u);
    EXPECT_FALSE(parser.ParseLine("   # only a comment"));
}

TEST_F(ScriptParserTest, ReadsVandrasValuesAndOffersByTheirPaths) {
    using Holder = desk::ValuePath::Holder;
    // The parts of a path that a line does not name are expected at their defaults: main is true,
    // and send and insert are 0. Only the line that names a send turns main to false.
    struct Case {
        const char* line;
        Holder holder;
        bool main;
        std::int16_t send;
        std::int16_t insert;
        std::size_t value;
        std::int64_t number;
    };
    const Case cases[] = {
        {"value 3 machinearmed 1", Holder::Track, true, 0, 0, static_cast<std::size_t>(ETrackValue::MachineArmed), 1},
        {"value 1 main nulllevel -1", Holder::Output, true, 0, 0, static_cast<std::size_t>(EOutputValue::NullLevel),
         -1},
        {"value 1 send 4 levelautostate 2", Holder::Output, false, 4, 0,
         static_cast<std::size_t>(EOutputValue::LevelAutoState), 2},
        {"value 4 main pan 8 autostate 1", Holder::Pan, true, 0, 0, static_cast<std::size_t>(EPanValue::AutoState), 1},
        {"value 2 insert 1 bypass 2", Holder::Insert, true, 0, 1, static_cast<std::size_t>(EInsertValue::Bypass), 2},
        {"value 1 insert 0 control 3 nullvalue 1", Holder::Control, true, 0, 0,
         static_cast<std::size_t>(EPlugInControlValue::NullValue), 1},
    };
    for (const Case& c : cases) {
        const ScriptCommand command = Parse(c.line);
        EXPECT_EQ(command.kind, Kind::Value) << c.line;
        EXPECT_EQ(command.path.holder, c.holder) << c.line;
        EXPECT_EQ(command.path.main, c.main) << c.line;
        EXPECT_EQ(command.path.send, c.send) << c.line;
        EXPECT_EQ(command.path.insert, c.insert) << c.line;
        EXPECT_EQ(command.path.value, c.value) << c.line;
        EXPECT_EQ(command.value, c.number) << c.line;
    }
    // Pan controls are numbered 0 to 13 over two sides of seven, so 8 is the second control of the
    // second side. A control can also be given by a word, as width is below.
    const ScriptCommand pan = Parse("value 4 main pan 8 autostate 1");
    EXPECT_EQ(pan.path.pan, kPanFrontRear);
    EXPECT_FALSE(pan.path.firstSide) << "7 to 13 are the second side's";
    EXPECT_EQ(Parse("value 4 main pan width touched 1").path.pan, kPanWidth);
    EXPECT_EQ(Parse("value 1 insert 0 control 3 value 5").path.control, 3);

    // Strips that belong to no pack are told apart by negative numbers: focus is -1, superfader -2
    // and dyn -10. The number after insert goes to the offer's first field, and the one after
    // stream to its second.
    const ScriptCommand focus = Parse("offer focus 2 insert 1");
    EXPECT_EQ(focus.kind, Kind::Offer);
    EXPECT_EQ(focus.offer.unit, 0u);
    EXPECT_EQ(focus.offer.strip, -1);
    EXPECT_EQ(focus.offer.type, FloatingStripTarget::kInsert);
    EXPECT_EQ(focus.offer.first, 1);
    EXPECT_EQ(Parse("offer eq 4 insert 0 stream 1").offer.second, 1);
    EXPECT_EQ(Parse("offer dyn 1 insert 1").offer.strip, -10);
    EXPECT_EQ(Parse("offer superfader 1 insert 1").offer.strip, -2);
    // Strip 18 is number 17 when counted from 0, and 17 = 16 + 1 puts it on the second pack at
    // index 1. The offer's strip therefore counts from 0 within its pack, while the script counts
    // from 1 across all packs.
    const ScriptCommand strip = Parse("offer strip18 1 send 3");
    EXPECT_EQ(strip.offer.unit, 2u);
    EXPECT_EQ(strip.offer.strip, 1);
    EXPECT_EQ(strip.offer.type, FloatingStripTarget::kSend);
    EXPECT_EQ(strip.offer.first, 3);
    EXPECT_EQ(Parse("offer strip1 1 main").offer.type, FloatingStripTarget::kMainOutput);

    // The track keeps the number that the script wrote, counted from 1. For a rename, the field's
    // word goes to text and the new name to name, so the two cannot be confused.
    const ScriptCommand armed = Parse("host track 5 armed 1");
    EXPECT_EQ(armed.kind, Kind::HostTrack);
    EXPECT_EQ(armed.track, 5u);
    EXPECT_EQ(armed.value, 1);
    const ScriptCommand renamed = Parse("host track 3 name Sub");
    EXPECT_EQ(renamed.kind, Kind::HostTrack);
    EXPECT_EQ(renamed.text, "name");
    EXPECT_EQ(renamed.name, "Sub");
    EXPECT_EQ(Parse("host autosuspended 1").kind, Kind::Host);
    EXPECT_FALSE(parser.ParseLine(""));
}

TEST_F(ScriptParserTest, SaysWhatIsWrongWithALine) {
    // The error is a fragment that may stand anywhere in the message, so a case can check the part
    // that matters without repeating the whole usage line.
    struct Case {
        const char* line;
        const char* error;
    };
    // Many lines miss a limit by one: fader position 1024, -65 steps, track 97, send 5 and pan
    // control 14. Others are right in every word but have one too many or too few, and must be
    // answered with the usage of their command.
    const Case cases[] = {
        {"jump strip1.fader.mute", "unknown command 'jump'"},
        {"press", "usage: press|release|tap SECTION.ELEMENT"},
        {"press strip1.fader.mute strip2.fader.mute", "usage: press"},
        {"press strip1.fader.name", "'strip1.fader.name' is no key, fader or encoder"},
        {"press transport.time", "is no key, fader or encoder"},
        {"move strip1.fader.mute 10", "'strip1.fader.mute' is no fader"},
        {"move strip1.fader.fader 1024", "a fader position must be from 0 to 1023, not 1024"},
        {"move strip1.fader.fader up", "a fader position must be a number, not 'up'"},
        {"turn strip1.fader.fader 1", "is no encoder"},
        {"turn strip1.fader.pan -65", "the steps must be from -64 to 191"},
        {"packet pack3 00", "there is no pack3"},
        {"packet center", "usage: packet"},
        {"packet center 100", "a packet byte is one or two hex digits, not '100'"},
        {"packet center zz", "not 'zz'"},
        {"wait -1", "the ticks must be from 0"},
        {"session start", "usage: session open|close|reopen"},
        {"restart now", "usage: restart"},
        {"host tempo 120", "unknown host field 'tempo': expected one of modifier1 modifier2"},
        {"host modifier1 2", "the value of modifier1 must be from 0 to 1"},
        {"print strip99.fader.mute", "there is no strip99"},
        {"trace maybe", "usage: trace on|all|off"},
        {"show all", "usage: show"},
        {"host track 97 armed 1", "the track must be from 1 to 96"},
        {"host track 3 armed 2", "armed must be from 0 to 1"},
        {"host track 3 ready 1", "usage: host track T armed|micpre|targetable 0|1, or host track T name NAME"},
        {"host track 3 micpre 2", "micpre must be from 0 to 1"},
        {"host track 3 targetable 2", "targetable must be from 0 to 1"},
        {"host track 3 name", "usage: host track T"},
        {"host track 3 name Lead Vox", "usage: host track T"},
        {"host writeto 4", "the value of writeto must be from 0 to 3"},
        {"host solos 1", "unknown host field 'solos'"},
        {"value 0 solo 1", "the track must be from 1 to 96"},
        {"value 1 clip", "usage: value TRACK"},
        {"value 1 main clip one", "the value of clip must be a number"},
        {"value 1 main loud 1", "unknown value 'loud' of an output: expected one of level leveltouched"},
        {"value 1 send 5 clip 1", "the send must be from 0 to 4"},
        {"value 1 send clip 1", "usage: value TRACK"},
        {"value 1 main pan 14 autostate 1", "a pan control must be from 0 to 13"},
        {"value 1 main pan tilt autostate 1", "unknown pan control 'tilt'"},
        {"value 1 pan 0 autostate 1", "usage: value TRACK"},
        {"value 1 main pan 0 clip 1", "unknown value 'clip' of a pan control"},
        {"value 1 insert 5 bypass 1", "the insert must be from 0 to 4"},
        {"value 1 insert 0 control 0 value 1", "the control must be from 1"},
        {"value 1 insert 0 control 2 bypass 1", "unknown value 'bypass' of a plug-in control"},
        {"value 1 main insert 0 clip 1", "usage: value TRACK"},
        {"value 1 nulllevel 1", "unknown value 'nulllevel' of a track"},
        {"offer strip33 1 main", "there is no strip33"},
        {"offer panner 1 main", "unknown strip 'panner'"},
        {"offer eq 1 insert", "usage: offer STRIP TRACK"},
        {"offer eq 1 insert 0 stream", "usage: offer STRIP TRACK"},
        {"offer eq 1 insert 0 lane 1", "usage: offer STRIP TRACK"},
        {"offer eq 1 main 0", "usage: offer STRIP TRACK"},
        {"offer eq 1 output", "usage: offer STRIP TRACK"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ErrorOf(c.line).find(c.error), std::string::npos) << c.line << ": " << ErrorOf(c.line);
}

// One bad line must not stop the parse: the lines after it are still read, and every error is kept
// with its number. The script also holds a line that ends in a carriage return and a last line
// with no line end.
TEST_F(ScriptParserTest, NumbersTheLinesOfAScript) {
    const auto script = parser.Parse("# a tour\n"
                                     "session open\n"
                                     "\n"
                                     "press strip1.fader.nothing\n"
                                     "wait 5\r\n"
                                     "shw");
    // Of the six lines, 1 is a comment and 3 is blank; they give neither a command nor an error
    // but still count. That leaves commands on 2 and 5, and errors on 4 and 6. The sizes are
    // asserted first because the entries are then read by index.
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].number, 2u);
    EXPECT_EQ(script.lines[1].number, 5u);
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].number, 4u);
    EXPECT_EQ(script.errors[1].number, 6u);
    EXPECT_NE(script.errors[1].what.find("unknown command 'shw'"), std::string::npos);
}

} // namespace
