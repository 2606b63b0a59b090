#include "TestUnitFactory.h"

#include "desk/DeskError.h"
#include "desk/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using desk::DeskError;
using desk::ScriptCommand;
using desk::ScriptParser;
using Kind = ScriptCommand::Kind;

class ScriptParserTest : public testing::Test {
protected:
    TSRX_ResourceMap center = testunit::TestCenterLayout();
    TSRX_ResourceMap pack = testunit::TestPackLayout();
    desk::ElementResolver resolver{center, pack, 2};
    ScriptParser parser{resolver};

    ScriptCommand Parse(std::string_view line) const {
        const auto command = parser.ParseLine(line);
        if (!command) throw DeskError("no command");
        return *command;
    }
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
        {"trace off", Kind::TraceOff, 0},
    };
    for (const Case& c : cases) {
        const ScriptCommand command = Parse(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.value, c.value) << c.line;
    }
    const ScriptCommand packet = Parse("packet pack2 00 05 0x10 0 1");
    EXPECT_EQ(packet.unit, 2u);
    EXPECT_EQ(packet.bytes, (std::vector<std::uint8_t>{0x00, 0x05, 0x10, 0x00, 0x01}));
    EXPECT_EQ(Parse("print strip17.fader.name").text, "strip17.fader.name");
    EXPECT_EQ(Parse("press strip17.fader.mute").element.unit, 2u);
    EXPECT_FALSE(parser.ParseLine("   # only a comment"));
    EXPECT_FALSE(parser.ParseLine(""));
}

TEST_F(ScriptParserTest, SaysWhatIsWrongWithALine) {
    struct Case {
        const char* line;
        const char* error;
    };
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
        {"trace maybe", "usage: trace on|off"},
        {"show all", "usage: show"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ErrorOf(c.line).find(c.error), std::string::npos) << c.line << ": " << ErrorOf(c.line);
}

TEST_F(ScriptParserTest, NumbersTheLinesOfAScript) {
    const auto script = parser.Parse("# a tour\n"
                                     "session open\n"
                                     "\n"
                                     "press strip1.fader.nothing\n"
                                     "wait 5\r\n"
                                     "shw");
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].number, 2u);
    EXPECT_EQ(script.lines[1].number, 5u);
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].number, 4u);
    EXPECT_EQ(script.errors[1].number, 6u);
    EXPECT_NE(script.errors[1].what.find("unknown command 'shw'"), std::string::npos);
}

} // namespace
