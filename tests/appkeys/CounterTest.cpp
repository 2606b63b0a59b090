/*
 * Exercises the main, sub, start, end and length counters, their format lights and the jog wheel
 * from the outside. A test changes host values or posts a time token, lets ticks pass where
 * needed, and compares what the desk shows. Counter readings are eight-character strings with
 * blanks included, so the place of a digit is checked as well as its value. Within a test the
 * steps build on one another: position, formats and selection carry over from one case to the
 * next.
 */
#include "EditingDesk.h"

#include "host/Host.h"
#include "platform/srx/TSRX_TimeText.h"

#include <gmock/gmock.h>

#include <array>

namespace transporttest {
namespace {

using testing::IsEmpty;

using CounterTest = EditingDesk;

// A beat is 30 ticks: bars and beats read "bar.beat.part".
constexpr std::uint32_t kBeat = 30;

TSRX_TimeText Text(std::string_view text) { return TSRX_TimeText::FromString(text); }

TEST_F(CounterTest, TheCountersRunWhileTheTransportPlaysInTheFormatsTheirLightsShow) {
    EXPECT_EQ(Digits("main"), "   11000");
    EXPECT_EQ(Digits("sub"), "   11000");
    // Two beats are 60 ticks and move 1.1.000 to 1.3.000. The cases below show this same position
    // in other formats: one second, timecode 00:00:01:00, and 1 foot 8 frames.
    Play(2 * kBeat);
    EXPECT_EQ(Digits("main"), "   13000");
    struct Case {
        const char* field;
        std::uint32_t format;
        const char* counter;
        const char* digits;
        const char* lit;
    };
    for (const Case& c :
         {Case{"mainformat", 1, "main", "  001000", "mainminsecs"},
          Case{"mainformat", 2, "main", "00000100", "maintimecode"},
          Case{"mainformat", 3, "main", "     108", "mainfeet"}, Case{"subformat", 0, "sub", "   13000", "subbars"},
          Case{"subformat", 1, "sub", "  001000", "subminsecs"}}) {
        SetHost(c.field, c.format);
        EXPECT_EQ(Digits(c.counter), c.digits) << c.field << " " << c.format;
        const std::string row = std::string(c.counter);
        // Going through the whole row checks that the new light comes on and also that the
        // previous one goes out.
        for (const char* led : {"minsecs", "timecode", "feet", "bars"}) {
            const std::string name = row + led;
            EXPECT_EQ(IsLitAt("counter." + name), name == c.lit) << name << " at format " << c.format;
        }
    }
    // A format outside the four darkens its whole row.
    SetHost("mainformat", 7);
    for (const char* led : {"mainminsecs", "maintimecode", "mainfeet", "mainbars"})
        EXPECT_FALSE(IsLitAt(std::string("counter.") + led)) << led;
}

TEST_F(CounterTest, TheJogWheelMovesThePositionAndWhileShuttlingSetsItsSpeed) {
    SetHost("mainformat", 1); // minutes, seconds and milliseconds
    // A whole turn, a tick at a time: one second; with modifier 1 a tenth of one, with modifier 3 ten.
    const auto turn = [&](std::int32_t direction) {
        // Ten steps of 40 make the whole turn of 400, with one tick after each step.
        for (int i = 0; i < 10; ++i) {
            Turn(direction * 40);
            desk.Wait(1);
        }
    };
    struct Case {
        const char* modifier;
        std::int32_t direction;
        const char* digits;
    };
    // The position adds up over the cases: 1.000 s, then 1.100 with a tenth more, 11.100 with ten
    // more, and 10.100 after a turn back. Changing their order changes the expected digits.
    for (const Case& c : {Case{nullptr, 1, "  001000"}, Case{"modifier1", 1, "  001100"},
                          Case{"modifier3", 1, "  011100"}, Case{nullptr, -1, "  010100"}}) {
        if (c.modifier != nullptr) SetHost(c.modifier, 1);
        turn(c.direction);
        // Released again, or the modifier would scale the turns of the next case too.
        if (c.modifier != nullptr) SetHost(c.modifier, 0);
        EXPECT_EQ(Digits("main"), c.digits) << (c.modifier != nullptr ? c.modifier : "none") << " " << c.direction;
    }
    const std::int32_t before = desk.GetHost().GetEditing().GetPosition();
    Turn(1);
    EXPECT_EQ(desk.GetHost().GetEditing().GetPosition(), before) << "less than a tick waits for more";

    // Shuttling, a whole turn forward runs as fast as winding; the wheel back in the middle stands still.
    Tap("shuttle");
    // The turns below set a speed only while shuttling, so the test ends here if the host did not
    // enter it.
    ASSERT_EQ(Host("transport"), 6u);
    turn(1);
    const std::int32_t shuttled = desk.GetHost().GetEditing().GetPosition();
    desk.Wait(6);
    // The wheel is not touched during the six ticks, so the distance comes from the speed alone.
    EXPECT_EQ(desk.GetHost().GetEditing().GetPosition(), shuttled + 6 * vandra::HostEditing::kWindTicksPerTick);
    turn(-1);
    const std::int32_t stood = desk.GetHost().GetEditing().GetPosition();
    desk.Wait(6);
    EXPECT_EQ(desk.GetHost().GetEditing().GetPosition(), stood);
}

TEST_F(CounterTest, TheSelectionCountersShowTheChosenSelectionWithoutANewToken) {
    // The first three texts are start, end and length of the selection shown first, the next three
    // those of the other one. The last two are not checked here.
    desk.GetHost().PostTimeToken(SPlayEditTimesToken(Text("1.1.000"), Text("2.1.000"), Text("1.0.000"), Text("5.1.000"),
                                                     Text("9.1.000"), Text("4.0.000"), Text("0.2.000"),
                                                     Text("0.1.000")));
    desk.Wait(1);
    EXPECT_EQ(Digits("start"), "11000   ");
    EXPECT_EQ(Digits("length"), "10000   ");
    Take();
    desk.Tap("edit.selection");
    EXPECT_EQ(Digits("start"), "51000   ");
    EXPECT_EQ(Digits("end"), "91000   ");
    EXPECT_EQ(Digits("length"), "40000   ");
    // The second tap returns to the first selection, whose end is 2.1.000, again without a token
    // being posted.
    desk.Tap("edit.selection");
    EXPECT_EQ(Digits("end"), "21000   ");
}

TEST_F(CounterTest, OnlyTheFieldInEntryBlinksAndOnlyWhereItIsTyped) {
    struct Case {
        std::uint32_t entry;
        bool timeline;
        const char* blinking; // none when null
    };
    // Entry 5 blinks the end counter only away from the timeline, and entry 8 does so on it; entry
    // 0 blinks nothing.
    for (const Case& c : {Case{5, false, "end"}, Case{5, true, nullptr}, Case{8, true, "end"}, Case{1, false, "main"},
                          Case{4, false, "start"}, Case{9, true, "length"}, Case{0, false, nullptr}}) {
        // The key toggles between the selections, so it is tapped only when the light differs from
        // what the case wants.
        if (c.timeline != (desk.IsLit("edit.timelinesel"))) desk.Tap("edit.selection");
        SetHost("timeentry", c.entry);
        for (const char* counter : {"main", "sub", "start", "end", "length"})
            EXPECT_EQ(Blinks(counter), c.blinking != nullptr && std::string_view(counter) == c.blinking)
                << counter << " in entry " << c.entry << (c.timeline ? " of the timeline" : "");
    }
    // The positions being typed in are the ones that go dark.
    SetHost("timeentry", 1);
    SetHost("entrystart", 4);
    // Start 4 and count 2 darken positions 4 and 5, counted from 0 at the left: "   11000" becomes
    // "   1  00".
    SetHost("entrycount", 2);
    // The two readings lie one flash phase apart. Which phase comes first is not fixed, so they
    // are compared in any order.
    std::array<std::string, 2> seen{Digits("main"), ""};
    desk.Wait(kFlashTicks);
    seen[1] = Digits("main");
    EXPECT_THAT(seen, testing::UnorderedElementsAre("   11000", "   1  00"));
}

TEST_F(CounterTest, ATimeTextIsCutToTheFifteenCharactersOfItsField) {
    EXPECT_EQ(TSRX_TimeText::FromString("12345678901234567890").Text(), "123456789012345");
    // The main text announces more characters than its field holds; what lies past the field is the sub text's.
    SNowTimeToken token(Text(""), Text("5555"));
    std::span<std::uint8_t> bytes = token.MutableBytes();
    // The first byte of a field is its length, and 0xFF exceeds the field. The rest is filled with
    // dots, which show no digits, so a 5 in the main counter would mean that reading ran on into
    // the sub text.
    bytes[SNowTimeToken::kOffsets[0]] = 0xFF;
    for (std::size_t i = 1; i < TSRX_TimeText::kFieldSize; ++i)
        bytes[SNowTimeToken::kOffsets[0] + i] = '.';
    desk.GetHost().PostTimeToken(token);
    desk.Wait(1);
    EXPECT_EQ(Digits("main"), "        ");
    EXPECT_EQ(Digits("sub"), "5555    ");
    // The last text of the longer token too: nothing past the token is read.
    SPlayEditTimesToken times(Text("1"), Text("2"), Text("3"), Text("4"), Text("5"), Text("6"), Text("7"), Text("8"));
    // Text 7 is the token's last, so an uncut length here would reach beyond the token itself.
    times.MutableBytes()[SPlayEditTimesToken::kOffsets[7]] = 0xFF;
    desk.GetHost().PostTimeToken(times);
    desk.Wait(1);
    EXPECT_EQ(Digits("start"), "1       ");
}

TEST_F(CounterTest, ASessionThatOpensShowsItsTimesAtOnce) {
    desk.CloseSession();
    EXPECT_EQ(Digits("main"), "        ");
    // No tick passes and no token is posted between opening and reading, so the times must come
    // with the opening itself.
    desk.OpenSession();
    for (const char* counter : {"main", "sub", "start", "end", "length"})
        EXPECT_EQ(Digits(counter), "   11000") << counter;
}

TEST_F(CounterTest, WithoutASessionTheCountersStayBlankAndTheKeysDoNothing) {
    desk.CloseSession();
    // Takes away what closing the session recorded, so that the trace below holds just the
    // reactions to the steps that follow.
    Take();
    SetHost("transport", 1);
    desk.Wait(kBeat);
    SetHost("timeentry", 1);
    SetHost("mainformat", 1);
    for (const char* key : {"edit.selection", "edit.start", "edit.grid", "edit.cut", "utility.save", "utility.undo",
                            "zoomnav.zoom", "zoomnav.up", "zoomnav.preset1"})
        desk.Tap(key);
    const Trace trace = Take();
    EXPECT_THAT(Lines(trace, {"frame center 02 ", "command CNTF", "command EDMD", "command ZMPR", "command RNUP"}),
                IsEmpty());
    EXPECT_THAT(Lines(trace, {"broadcast SETV QNCT", "broadcast SETV QNSV"}), IsEmpty());
    // The main format was set to 1 above, which lights this first lamp when a session is open.
    for (const char* light : {"counter.mainminsecs", "edit.editsel", "zoomnav.navigate"})
        EXPECT_FALSE(IsLitAt(light)) << light;
}

} // namespace
} // namespace transporttest
