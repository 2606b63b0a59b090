/*
 * Pins the exact text of trace lines: frames and input as hex bytes, commands with their
 * arguments, and tokens with their source and the number of listeners. The wording matters beyond
 * this test, because the token sweep splits token lines at blanks and takes the class, the id and
 * the last word, the count, by position.
 */
#include "desk/TraceFormat.h"
#include "platform/srx/FourCC.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using desk::TraceFormat::Broadcast;
using desk::TraceFormat::Command;
using desk::TraceFormat::Frame;
using desk::TraceFormat::Input;

TEST(TraceFormat, OneLineForEachThingSent) {
    const std::array<std::uint8_t, 5> led{0x00, 0x05, 0x20, 0x03, 0x01};
    EXPECT_EQ(Frame("center", led), "frame center 00 05 20 03 01");

    struct Case {
        TSRX_Command command;
        const char* line;
    };
    // The third field says how many arguments are printed, so NXMM with an empty list still shows
    // five zeros. The blank that ends the id of JOG is kept, which leaves two blanks in its line.
    // A modifier is down when its first argument is 1, but a key is up when its second argument is
    // 1.
    const Case cases[] = {
        {{TSRX_Command::kCommand, FourCC("FBAB"), 8, {1, 8, 2, 2, 2, 0, 1, 0}}, "command FBAB 1 8 2 2 2 0 1 0"},
        {{TSRX_Command::kCommand, FourCC("OPTW"), 5, {2, -1, 1, 0, 3}}, "command OPTW 2 -1 1 0 3"},
        {{TSRX_Command::kTransport, FourCC("NXMM"), 5, {}}, "command NXMM 0 0 0 0 0"},
        {{TSRX_Command::kJogWheel, FourCC("JOG "), 5, {1, 0, 0, 0, 1}}, "command JOG  1 0 0 0 1"},
        {{TSRX_Command::kModifierKeys, FourCC("SHFT"), 1, {1}}, "modifier SHFT down"},
        {{TSRX_Command::kModifierKeys, FourCC("CNTL"), 1, {0}}, "modifier CNTL up"},
        {{TSRX_Command::kKey, 0x38, 2, {0, 0}}, "key 38 down"},
        {{TSRX_Command::kKey, 0x33, 2, {0, 1}}, "key 33 up"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Command(c.command), c.line);

    // The payload is printed byte by byte as stored, so the 16-bit 1 reads 01 00, low byte first.
    const Token<TokenClass::kSet, FourCC("QNGM"), std::int16_t> mode(1);
    EXPECT_EQ(Broadcast(mode), "broadcast SETV QNGM 01 00");
    // A buffer of just the header size leaves no payload, and the line ends after the id.
    std::array<std::uint8_t, TokenLayout::kHeaderSize> commit{};
    WriteTokenHeader(commit, TokenClass::kSet, FourCC("QNCP"), 0, 0);
    EXPECT_EQ(Broadcast(SZunSDSToken(commit)), "broadcast SETV QNCP");
}

TEST(TraceFormat, EachTokenHeardNamesItsSourceAndItsListeners) {
    EXPECT_EQ(Input("pack2", std::array<std::uint8_t, 6>{0x01, 0x06, 0x00, 0x03, 0x02, 0xFF}),
              "input pack2 01 06 00 03 02 FF");

    struct Case {
        TSDSName source;
        const char* line;
    };
    // The strip's label is the text passed in, and sources that belong to no strip leave it out.
    // Control ids print in decimal: 0x00020001 is 2 * 65536 + 1 = 131073.
    const Case cases[] = {
        {TSDSName::Controller(), "token CURV TMTE pack1 controller heard 2"},
        {TSDSName::AllControllers(), "token CURV TMTE pack1 all heard 2"},
        {TSDSName::ControllerStrip(4), "token CURV TMTE pack1 strip5 heard 2"},
        {TSDSName::Base(4), "token CURV TMTE pack1 strip5 track heard 2"},
        {TSDSName::Section(4, true, 0), "token CURV TMTE pack1 strip5 main heard 2"},
        {TSDSName::Section(4, false, 3), "token CURV TMTE pack1 strip5 send 3 heard 2"},
        {TSDSName::Effect(4, 2), "token CURV TMTE pack1 strip5 insert 2 heard 2"},
        {TSDSName::PlugInControl(4, 0x00020001), "token CURV TMTE pack1 strip5 control 131073 heard 2"},
        {TSDSName::Pan(4, false, 1), "token CURV TMTE pack1 strip5 pan send 1 heard 2"},
        {TSDSName::Group(7), "token CURV TMTE pack1 group 7 heard 2"},
        {TSDSName::TimeSource(), "token CURV TMTE pack1 time heard 2"},
    };
    std::array<std::uint8_t, TokenLayout::kHeaderSize> mute{};
    WriteTokenHeader(mute, TokenClass::kCurrent, FourCC("TMTE"), 0, 0);
    for (const Case& c : cases)
        EXPECT_EQ(desk::TraceFormat::Token("pack1", "strip5", c.source, SZunSDSToken(mute), 2), c.line);
}

} // namespace
