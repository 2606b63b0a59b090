// The pan views played as a person would: the main output's panner of a mono, a stereo and a 5.1 track over the
// rows and pages, the LFE, a send's panner, an output without a pan, the flip, and the page a track keeps.
#include "ControlViewDesk.h"

#include <array>
#include <limits>
#include <sstream>
#include <string>

namespace {

using Mode = TQV4_StripCntlSect::Mode;
// The tests read a strip's six display rows to see how the view lays out each kind of panner, then
// move encoders, keys and the flipped fader and check the pan values of the output behind them.
// Each track is worked through the strip whose number equals its id. Touch is followed as closely
// as position, since a touch must end with the hand or with the flip. The shared desk fixture
// supplies the session, the tracks and the means to change views and global settings.
constexpr const char* kBlank = "\"      \"";

class PanViewTest : public ControlViewDesk {
protected:
    // Takes a track id as the strip number, which holds as long as the strips show the tracks in
    // order from the first; rows count from 1 at the top.
    std::string Row(std::uint32_t track, int row) {
        return Cell("strip" + std::to_string(track) + ".control.display" + std::to_string(row));
    }
    // The side is true for a panner's first side, the only one a mono track has, and false for the
    // second, which on Keys is the right one.
    std::int32_t Pan(const TOutputSectionDataIf& output, EPanControlType type, bool side,
                     EPanValue value = EPanValue::Position) {
        return output.GetPanValue(type, side, value);
    }
};

TEST_F(PanViewTest, EachPannerLaysItsControlsOverTheRowsAndPages) {
    struct Case {
        std::uint32_t track;
        bool pageUp; // to the second page first
        std::array<const char*, 6> rows;
    };
    for (const Case& c : {
             // Mono needs the bottom row alone. Stereo fills all six, right side above left. The
             // 5.1 panner needs two pages, and some controls, such as "Rot", are on both but on
             // different rows.
             Case{kKick, false, {kBlank, kBlank, kBlank, kBlank, kBlank, "\"Pan   \""}},
             Case{kKeys, false, {"\"R Wdth\"", "\"R Rot \"", "\"R Pan \"", "\"L Wdth\"", "\"L Rot \"", "\"L Pan \""}},
             Case{kChoir, false, {"\"LFE   \"", "\"Wdth  \"", "\"Rot   \"", "\"F/R   \"", "\"FDiv  \"", "\"Pan   \""}},
             Case{kChoir, true, {"\"RDiv  \"", "\"F/R   \"", "\"Cntr  \"", "\"FDiv  \"", "\"Rot   \"", "\"Pan   \""}},
         }) {
        EXPECT_EQ(ViewOf(c.track), Mode::kMainPanMode) << "an audio track starts in its main pan";
        // Nothing pages down again, so Choir's first-page case has to come before its second-page
        // one.
        if (c.pageUp) desk.Tap("strip" + std::to_string(c.track) + ".control.pageup");
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(Row(c.track, row), c.rows[static_cast<std::size_t>(row - 1)])
                << "track " << c.track << " row " << row;
    }
}

TEST_F(PanViewTest, OnlyASurroundPannerPagesAndItsLastPageEndsThePaging) {
    EXPECT_FALSE(desk.IsLit("strip1.control.pageup"));
    EXPECT_FALSE(desk.IsLit("strip4.control.pageup"));
    // The light tells that there is a further page, not which page is showing.
    EXPECT_TRUE(desk.IsLit("strip5.control.pageup"));
    desk.Tap("strip5.control.pageup");
    EXPECT_FALSE(desk.IsLit("strip5.control.pageup")) << "a 5.1 track has one side: two pages";
    EXPECT_TRUE(desk.IsLit("strip5.control.pagedown"));
    // A tap past the last page must neither wrap round nor move on: row 1 still reads as on the
    // second page.
    desk.Tap("strip5.control.pageup");
    EXPECT_EQ(Row(kChoir, 1), "\"RDiv  \"");
    desk.Tap("strip5.control.pagedown");
    EXPECT_EQ(Row(kChoir, 1), "\"LFE   \"");
}

TEST_F(PanViewTest, TheEncoderMovesItsControlAndTheDefaultKeyCentresIt) {
    // Encoder 2 is "R Rot", so the change is expected on side false and side true has to stay at
    // 0.
    desk.Turn("strip4.control.rotary2", 10); // Keys: the second side's rotation
    EXPECT_GT(Pan(Main(kKeys), kPanRotation, false), 0);
    EXPECT_EQ(Pan(Main(kKeys), kPanRotation, true), 0) << "the other side stays";
    desk.Press("strip4.control.rotary2");
    EXPECT_EQ(Pan(Main(kKeys), kPanRotation, false, EPanValue::Touched), 1);
    EXPECT_NE(Row(kKeys, 2), "\"R Rot \"") << "a touched control shows its value";
    desk.Release("strip4.control.rotary2");
    EXPECT_EQ(Pan(Main(kKeys), kPanRotation, false, EPanValue::Touched), 0);

    // Without Default held the key must leave the rotation where the encoder put it; the same tap
    // under Default then brings it to 0.
    desk.Tap("strip4.control.select2");
    EXPECT_GT(Pan(Main(kKeys), kPanRotation, false), 0) << "the select key alone does nothing";
    HoldSwitch(GlobalSwitch::Default, true);
    desk.Tap("strip4.control.select2");
    HoldSwitch(GlobalSwitch::Default, false);
    EXPECT_EQ(Pan(Main(kKeys), kPanRotation, false), 0);
    EXPECT_FALSE(desk.IsLit("strip4.control.select2")) << "the select key never lights";
}

TEST_F(PanViewTest, TheLFERowSetsTheSurroundPannersLFELevel) {
    const std::int32_t before = Main(kChoir).GetOutputValue(EOutputValue::LFELevel);
    // The ring's state is kept to compare with later, so the test depends on no particular pattern
    // of lights.
    const std::string ring = Cell("strip5.control.rotary1");
    desk.Turn("strip5.control.rotary1", -10);
    EXPECT_LT(Main(kChoir).GetOutputValue(EOutputValue::LFELevel), before);
    EXPECT_NE(Cell("strip5.control.rotary1"), ring);
    desk.Press("strip5.control.rotary1");
    EXPECT_TRUE(Main(kChoir).IsLFETouched(-1));
    desk.Release("strip5.control.rotary1");
    EXPECT_FALSE(Main(kChoir).IsLFETouched(-1));
}

TEST_F(PanViewTest, ASendsPanViewPansTheSendAndLeavesTheMainOutput) {
    // The sends' pan views follow one another from the first, so + 1 is send B, the one
    // Send(kKick, 1) reads.
    ShowView(kKick, Mode::kFirstSendPanMode + 1);
    EXPECT_EQ(Row(kKick, 6), "\"Pan   \"");
    desk.Turn("strip1.control.rotary6", -10);
    EXPECT_LT(Pan(Send(kKick, 1), kPanPosition, true), 0);
    EXPECT_EQ(Pan(Send(kKick, 0), kPanPosition, true), 0);
    EXPECT_EQ(Pan(Main(kKick), kPanPosition, true), 0);
    EXPECT_EQ(Row(kKick, 6), "\"Pan   \"");
}

TEST_F(PanViewTest, AnOutputWithoutAPanSaysSoOnTheBottomRow) {
    EXPECT_EQ(ViewOf(kSynth), Mode::kMainPanMode);
    EXPECT_EQ(Row(kSynth, 6), "\"No Pan\"");
    EXPECT_EQ(Row(kSynth, 1), kBlank);
    // Flopping row 2 would carry the bottom row's content up to the third row; the message has to
    // stay on the sixth.
    Broadcast(SSetGlobalFaderFlopRowToken(2));
    EXPECT_EQ(Row(kSynth, 6), "\"No Pan\"") << "the row as given, not as flopped";
}

TEST_F(PanViewTest, AFlippedPanRowGoesOntoTheFaderAndLetsGoWhenTheFlipEnds) {
    Broadcast(SSetGlobalFaderFlipRowToken(5));
    desk.Press("strip1.fader.fader");
    desk.Move("strip1.fader.fader", 1000);
    EXPECT_GT(Pan(Main(kKick), kPanPosition, true), 0);
    EXPECT_EQ(Pan(Main(kKick), kPanPosition, true, EPanValue::Touched), 1);
    // The hand is still on the fader when the flip ends, so the pan's touch must be let go here.
    // The later release must not leave the volume touched either.
    Broadcast(SSetGlobalFaderFlipRowToken(-1));
    EXPECT_EQ(Pan(Main(kKick), kPanPosition, true, EPanValue::Touched), 0);
    desk.Release("strip1.fader.fader");
    EXPECT_FALSE(Main(kKick).IsLevelTouched(-1));
}

TEST_F(PanViewTest, AFlippedPanRowPointsToItsNullForEveryValueVandraMaySend) {
    struct Case {
        std::int32_t null;
        bool up, down;
    };
    Broadcast(SSetGlobalFaderFlipRowToken(5));
    // A negative null lights the down arrow, a positive one the up arrow, and 0 neither. The
    // extremes catch a value cut short on its way: the low 16 bits of the minimum are 0, which
    // would light nothing, and those of the maximum read as -1, which would light the wrong arrow.
    for (const Case& c :
         {Case{std::numeric_limits<std::int32_t>::min(), false, true}, Case{-1, false, true}, Case{0, false, false},
          Case{1, true, false}, Case{std::numeric_limits<std::int32_t>::max(), true, false}}) {
        std::ostringstream errors;
        // The script line sets the value as the host would send it, for track 2, which is why
        // strip 2's arrows are read.
        const std::string line = "value 2 main pan position null " + std::to_string(c.null) + "\n";
        ASSERT_EQ(desk.PlayScript(line, "null.desk", errors), 0) << errors.str();
        EXPECT_EQ(desk.IsLit("strip2.fader.nullup"), c.up) << c.null;
        EXPECT_EQ(desk.IsLit("strip2.fader.nulldown"), c.down) << c.null;
    }
}

TEST_F(PanViewTest, ATrackKeepsItsPanPageThroughAReopen) {
    // Only Choir is paged, so after the reopening Keys shows whether a page is kept for each track
    // or for all of them.
    desk.Tap("strip5.control.pageup");
    desk.ReopenSession();
    EXPECT_EQ(ViewOf(kChoir), Mode::kMainPanMode);
    EXPECT_EQ(Row(kChoir, 1), "\"RDiv  \"");
    EXPECT_EQ(Row(kKeys, 1), "\"R Wdth\"") << "Keys kept its first page";
}

} // namespace
