// The fader-global panels' keys of the strips' modes, views, rows and displays, played on the desk: what each key
// broadcasts, and how both panels relight from the echoes.
#include "CenterDesk.h"

#include "core/TQV4_GlobalTokens.h"
#include "platform/srx/TOutputSectionDataIf.h"

#include <gmock/gmock.h>

namespace {

using banks::CenterDesk;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

class FaderGlobalModeKeysTest : public CenterDesk {
protected:
    // Reads the six row lights of one panel into a list indexed by row, so that a case can compare
    // them all at once and a wrongly lit row fails as well as a dark one.
    std::vector<bool> FlipLights(const std::string& panel) {
        constexpr int kRows = 6;
        std::vector<bool> lit;
        lit.reserve(kRows);
        for (int row = 0; row < kRows; ++row)
            lit.push_back(desk.IsLit(panel + ".flip" + std::to_string(row)));
        return lit;
    }
};

TEST_F(FaderGlobalModeKeysTest, FlipKeysFlipFlopOrUndoByTheRowsSet) {
    struct Case {
        const char* what;
        std::int16_t flip;
        std::int16_t flop;
        bool modifier2;
        int row;
        Lines sent;
    };
    // A row of -1 means none and goes out as FF FF. A new flip or flop first clears the other, so
    // flipping row 2 sends the flop's FF FF and then 02 00. Row 5 has no flop of its own, but its
    // key undoes the flop of another row.
    const Case cases[] = {
        {"flip a row", -1, -1, false, 2, {"broadcast SETV QNFF FF FF", "broadcast SETV QNFR 02 00"}},
        {"unflip it", 2, -1, false, 2, {"broadcast SETV QNFR FF FF"}},
        {"flop with modifier 2", -1, -1, true, 3, {"broadcast SETV QNFR FF FF", "broadcast SETV QNFF 03 00"}},
        {"unflop by its row", -1, 3, false, 3, {"broadcast SETV QNFF FF FF"}},
        {"unflop by row 5", -1, 3, false, 5, {"broadcast SETV QNFF FF FF"}},
        {"row 5 does not flop", -1, -1, true, 5, {}},
        {"unflip leaves the flop", 4, 1, false, 4, {"broadcast SETV QNFR FF FF"}},
        {"a flop row beyond the rows is none",
         -1,
         9,
         false,
         5,
         {"broadcast SETV QNFF FF FF", "broadcast SETV QNFR 05 00"}},
        {"so is a flip row", 7, -1, false, 1, {"broadcast SETV QNFF FF FF", "broadcast SETV QNFR 01 00"}},
    };
    for (const Case& c : cases) {
        // Both rows are set anew for every case, which wipes out what the last tap left. These
        // broadcasts come before the trace starts, so they are not among the lines compared.
        Broadcast(SSetGlobalFaderFlipRowToken(c.flip));
        Broadcast(SSetGlobalFaderFlopRowToken(c.flop));
        Host().SetState("modifier2", c.modifier2 ? 1 : 0);
        EXPECT_EQ(Broadcasts([&] { desk.Tap("global1.flip" + std::to_string(c.row)); }), c.sent) << c.what;
    }
}

TEST_F(FaderGlobalModeKeysTest, BothPanelsLightTheRowsFromTheEchoes) {
    struct Case {
        std::int16_t flip;
        std::int16_t flop;
        std::vector<bool> lit;
    };
    // A flop lights its own row and row 5 too, so a flop of row 1 gives lights 1 and 5. A flip of
    // 7 is beyond the rows and lights nothing, which leaves the flop's two lights as they are.
    const Case cases[] = {
        {2, -1, {false, false, true, false, false, false}},
        {-1, 1, {false, true, false, false, false, true}},
        {7, 1, {false, true, false, false, false, true}},
        {-1, -1, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        Broadcast(SSetGlobalFaderFlipRowToken(c.flip));
        Broadcast(SSetGlobalFaderFlopRowToken(c.flop));
        EXPECT_EQ(FlipLights("global1"), c.lit) << c.flip << " " << c.flop;
        EXPECT_EQ(FlipLights("global2"), c.lit) << c.flip << " " << c.flop;
    }
    // The last case cleared both rows, so the light on the first panel can only come from this key
    // on the second.
    desk.Tap("global2.flip3");
    EXPECT_TRUE(desk.IsLit("global1.flip3")) << "a key of one panel lights the other through the echo";
}

TEST_F(FaderGlobalModeKeysTest, LeavingGroupModeBringsTheFlipBackOnTheMainBank) {
    // While a row is flipped the fader belongs to that row, and moving it leaves the volume alone.
    const auto faderMovesVolume = [&] {
        const std::int32_t before = Track(1).GetOutput(true, 0)->GetOutputValue(EOutputValue::Level);
        // The target depends on the level, 600 from 0 and 0 from anything else. A fixed target
        // could leave the level unchanged on a later call and look like a fader that does not
        // control the volume.
        desk.Move("strip1.fader.fader", before == 0 ? 600 : 0);
        return Track(1).GetOutput(true, 0)->GetOutputValue(EOutputValue::Level) != before;
    };
    desk.Tap("global1.flip2");
    EXPECT_FALSE(faderMovesVolume());
    // Neither of these broadcasts touches the flipped row. The flip is only set aside while the
    // groups are being assigned, which is why it can return without another tap.
    Broadcast(SSetGlobalSuperfaderModeToken(3, 1));
    Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(1));
    EXPECT_TRUE(faderMovesVolume()) << "group assignment takes the flip away";
    // Going back to superfader mode 0 is enough: the test sends nothing to end the group
    // assignment and does not tap the flip key again.
    Broadcast(SSetGlobalSuperfaderModeToken(0, 1));
    EXPECT_FALSE(faderMovesVolume()) << "the flip is back";
    EXPECT_TRUE(desk.IsLit("global1.flip2"));
}

TEST_F(FaderGlobalModeKeysTest, AssignKeysCommitOnASecondPressButOnlyInsertsWhileThePlayingGoesOn) {
    struct Case {
        const char* key;
        bool playing;
        Lines first;
        Lines second;
    };
    const Lines commit{"broadcast SETV QNCP", "broadcast SETV QNGM 00 00"};
    // A second tap of an assign key commits and then goes back to mode 0. During playback the
    // sends refuse it and stay in mode 3, while the inserts still commit. The inactive keys have
    // nothing to commit, so they just return to mode 0.
    const Case cases[] = {
        {"global1.sendassign", true, {"broadcast SETV QNGM 03 00"}, {}},
        {"global1.insassign", true, {"broadcast SETV QNGM 04 00"}, commit},
        {"global1.inassign", false, {"broadcast SETV QNGM 01 00"}, commit},
        {"global1.outassign", false, {"broadcast SETV QNGM 02 00"}, commit},
        {"global1.inputsinact", true, {"broadcast SETV QNGM 05 00"}, {"broadcast SETV QNGM 00 00"}},
        {"global1.insertsinact", false, {"broadcast SETV QNGM 08 00"}, {"broadcast SETV QNGM 00 00"}},
    };
    for (const Case& c : cases) {
        // The refused second tap of the send key leaves mode 3 in force, so each case has to be
        // put back to mode 0 before its first tap.
        Broadcast(SSetGlobalChannelStripModeToken(0));
        Host().SetState("transport", c.playing ? 1 : 0);
        EXPECT_EQ(Broadcasts([&] { desk.Tap(c.key); }), c.first) << c.key;
        EXPECT_EQ(Broadcasts([&] { desk.Tap(c.key); }), c.second) << c.key;
    }
}

TEST_F(FaderGlobalModeKeysTest, TheChannelStripModeFlashesItsKeyAndEscape) {
    // Mode 6 belongs to the outputs-inactive key. The other seven keys of this mode must be dark,
    // since one mode holds at a time.
    Broadcast(SSetGlobalChannelStripModeToken(6));
    for (const char* panel : {"global1", "global2"}) {
        const std::string p(panel);
        EXPECT_TRUE(IsFlashing(p + ".outputsinact"));
        EXPECT_TRUE(IsFlashing(p + ".escape"));
        for (const char* dark :
             {".inputsinact", ".sendsinact", ".insertsinact", ".inassign", ".outassign", ".sendassign", ".insassign"})
            EXPECT_FALSE(desk.IsLit(p + dark)) << p + dark;
    }
    // The mode goes straight from 6 to 3 without passing through 0, so the old key has to go dark
    // by the change itself.
    Broadcast(SSetGlobalChannelStripModeToken(3));
    EXPECT_TRUE(IsFlashing("global1.sendassign"));
    EXPECT_FALSE(desk.IsLit("global1.outputsinact"));
}

TEST_F(FaderGlobalModeKeysTest, ViewKeysLeaveTheAssignModeShowTheirViewAndLightWhileHeld) {
    Broadcast(SSetGlobalChannelStripModeToken(2));
    desk.Press("global1.eq");
    EXPECT_TRUE(desk.IsLit("global1.eq"));
    EXPECT_FALSE(desk.IsLit("global2.eq")) << "only the key held";
    desk.Release("global1.eq");
    EXPECT_FALSE(desk.IsLit("global1.eq"));
    // The eq key has already left the assign mode, so this tap sends its view and nothing else.
    EXPECT_EQ(Broadcasts([&] { desk.Tap("global2.sends"); }), Lines{"broadcast SETV QNGC 07 00 00 00 00 00"});

    struct Case {
        const char* key;
        const char* view;
    };
    // The view numbers do not follow the order of the keys: eq is 1 and dyn is 2. Each pair is
    // therefore spelled out instead of being counted up.
    for (const Case& c : {Case{"dyn", "02"}, Case{"eq", "01"}, Case{"input", "03"}, Case{"micpre", "04"},
                          Case{"insert", "05"}, Case{"pan", "06"}})
        EXPECT_EQ(Broadcasts([&] { desk.Tap(std::string("global1.") + c.key); }),
                  Lines{std::string("broadcast SETV QNGC ") + c.view + " 00 00 00 00 00"})
            << c.key;
}

TEST_F(FaderGlobalModeKeysTest, PageKeysSendOneStepAndLightWhileHeld) {
    // The step goes out at the press, 0 for down and 1 for up, and the release only darkens the
    // key. Holding it sends no second step here.
    EXPECT_EQ(Broadcasts([&] { desk.Press("global1.pagedown"); }), Lines{"broadcast SETV QNPU 00 00"});
    EXPECT_TRUE(desk.IsLit("global1.pagedown"));
    EXPECT_THAT(Broadcasts([&] { desk.Release("global1.pagedown"); }), IsEmpty());
    EXPECT_FALSE(desk.IsLit("global1.pagedown"));
    EXPECT_EQ(Broadcasts([&] { desk.Tap("global2.pageup"); }), Lines{"broadcast SETV QNPU 01 00"});
}

TEST_F(FaderGlobalModeKeysTest, DisplayAndToggleKeysStepTheirModes) {
    struct Case {
        const char* key;
        // Each key has its own type of token, so a case carries a function that puts its mode in
        // the starting state.
        std::function<void()> set;
        const char* sent;
    };
    // The steps wrap around: the fader display goes from 3 to 4 and from 4 back to 0. The pre/post
    // key also returns to 0 from mode 2, which has no light of its own.
    const Case cases[] = {
        {"faderdisplay", [&] { Broadcast(SSetGlobalFaderScribbleDisplayModeToken(3)); }, "QNGS 04 00"},
        {"faderdisplay", [&] { Broadcast(SSetGlobalFaderScribbleDisplayModeToken(4)); }, "QNGS 00 00"},
        {"upperdisplay", [&] { Broadcast(SSetGlobalControlScribbleDisplayModeToken(1)); }, "QNCN 00 00"},
        {"upperdisplay", [&] { Broadcast(SSetGlobalControlScribbleDisplayModeToken(0)); }, "QNCN 01 00"},
        {"prepost", [&] { Broadcast(SSetGlobalMutePrePostModeToken(0)); }, "QNGP 01 00"},
        {"prepost", [&] { Broadcast(SSetGlobalMutePrePostModeToken(2)); }, "QNGP 00 00"},
        {"selectmode", [&] { Broadcast(SSetGlobalSelectModeToken(1)); }, "QNGF 00 00"},
        {"autoparams", [&] { Broadcast(SSetGlobalPIAutoEnableModeToken(1)); }, "QNGA 00 00"},
        {"safe", [&] { Broadcast(SSetGlobalSafeEnableModeToken(0)); }, "QNSX 01 00"},
    };
    for (const Case& c : cases) {
        // The starting mode is broadcast outside the trace, so the one line compared is the key's
        // own.
        c.set();
        EXPECT_EQ(Broadcasts([&] { desk.Tap(std::string("global1.") + c.key); }),
                  Lines{std::string("broadcast SETV ") + c.sent})
            << c.key << " " << c.sent;
    }
}

TEST_F(FaderGlobalModeKeysTest, ModeLightsShowTheModeInForce) {
    Broadcast(SSetGlobalControlScribbleDisplayModeToken(1));
    Broadcast(SSetGlobalSafeEnableModeToken(1));
    Broadcast(SSetGlobalMutePrePostModeToken(1));
    Broadcast(SSetGlobalSelectModeToken(0));
    EXPECT_TRUE(desk.IsLit("global2.upperdisplay"));
    EXPECT_TRUE(desk.IsLit("global2.safe"));
    EXPECT_FALSE(desk.IsLit("global2.autoparams"));
    EXPECT_EQ(std::vector<bool>({desk.IsLit("global2.prepost0"), desk.IsLit("global2.prepost1"),
                                 desk.IsLit("global2.select0"), desk.IsLit("global2.select1")}),
              std::vector<bool>({false, true, true, false}));
    // Light 1 was lit by mode 1 above. Mode 2 matches neither light, and the panel then keeps the
    // old pair instead of darkening it.
    Broadcast(SSetGlobalMutePrePostModeToken(2));
    EXPECT_TRUE(desk.IsLit("global2.prepost1")) << "a mode without a light leaves both as they were";
}

TEST_F(FaderGlobalModeKeysTest, WithoutASessionTheKeysDoNothing) {
    desk.CloseSession();
    // An empty prefix lets every trace line through, so without a session the keys may not cause
    // even a frame.
    EXPECT_THAT(Traced("", [&] { desk.Tap("global1.flip2"); }), IsEmpty());
    EXPECT_THAT(Traced("", [&] { desk.Tap("global1.eq"); }), IsEmpty());
}

} // namespace
