// The sends view played as a person would: Kick's sends A and B on the rows, their levels, keys and lights, the
// pan row, the flip and the flop, the layout settings, the send meters and what a strip keeps of the view.
#include "ControlViewDesk.h"

#include "core/TQV4_Records.h"
#include "platform/srx/TSRX_Controller.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

namespace {

using Mode = TQV4_StripCntlSect::Mode;
// Kick's two sends are worked from the strip's rows, and each test compares the send's own values
// with what the row shows, often checking too that the neighbouring send or the main output stayed
// as it was. SetUp puts strip 1 into the sends view. Global settings then decide what a row means:
// which send lies on it, what its function key does, whether its display gives a name, a value or
// the key's state, and whether the fader has taken it over. Settings and send values last through
// a test, so the order of its steps matters.
constexpr std::int32_t kUnity = 0x1C000000; // where a send starts

class SendsViewTest : public ControlViewDesk {
protected:
    void SetUp() override {
        // The base has to prepare the desk first, since ShowView works on Kick's strip.
        ControlViewDesk::SetUp();
        ShowView(kKick, Mode::kSendsMode);
    }
    // Sends count from 0: 0 is send A on "Bus 1", 1 is send B on "Bus 2".
    std::int32_t Level(std::int16_t send) { return Send(kKick, send).GetLevel(); }
    // Counts over all the commands the host has recorded, so the result takes in earlier steps of
    // the test and not just the last one.
    std::size_t CommandsNamed(std::uint32_t code) {
        const auto& commands = desk.GetHost().GetCommands();
        return static_cast<std::size_t>(
            std::count_if(commands.begin(), commands.end(), [code](const auto& c) { return c.command.code == code; }));
    }
};

TEST_F(SendsViewTest, EachRowShowsOneSendAndItsEncoderSetsTheLevel) {
    EXPECT_EQ(Cell("strip1.control.display1"), "\"Bus 1 \"");
    EXPECT_EQ(Cell("strip1.control.display2"), "\"Bus 2 \"");
    EXPECT_EQ(Cell("strip1.control.display3"), "\"      \"") << "Kick has no send C";
    EXPECT_EQ(Cell("strip1.control.display6"), "\"      \"") << "no pan without pan-on-bottom";

    const std::string ring = Cell("strip1.control.rotary1");
    const std::int32_t main = Main(kKick).GetLevel();
    // Both sends start at the same level, so the turn has to lower A while B still equals kUnity.
    desk.Turn("strip1.control.rotary1", -20);
    EXPECT_LT(Level(0), kUnity);
    EXPECT_EQ(Level(1), kUnity);
    EXPECT_EQ(Main(kKick).GetLevel(), main) << "a send's encoder leaves the main volume";
    EXPECT_NE(Cell("strip1.control.rotary1"), ring);

    desk.Press("strip1.control.rotary1");
    EXPECT_TRUE(Send(kKick, 0).IsLevelTouched(-1));
    EXPECT_NE(Cell("strip1.control.display1"), "\"Bus 1 \"") << "a touched level shows its value";
    desk.Release("strip1.control.rotary1");
    EXPECT_FALSE(Send(kKick, 0).IsLevelTouched(-1));

    // A turn that fell through to the last send there is would raise B above kUnity.
    desk.Turn("strip1.control.rotary3", 20); // an empty row does nothing
    EXPECT_EQ(Level(1), kUnity);
}

TEST_F(SendsViewTest, TheFunctionKeyMutesSwitchesPreOrPostOrSafesBySetting) {
    struct Case {
        const char* name;
        std::int16_t mutePrePost;
        std::uint8_t safe;
        EOutputValue value;
        std::int32_t after;
        const char* light; // the row light that shows it too, if any
    };
    // The cases run on one send without undoing each other, which works because each looks at a
    // value of its own. A send starts unmuted and post-fader, so one tap takes mute from 0 to 1
    // but post-fader from 1 to 0. The last case leaves the mute mode at 0 and still expects the
    // safe, so the safe setting wins over it.
    for (const Case& c : {Case{"mute", 0, 0, EOutputValue::Mute, 1, "strip1.control.mute1"},
                          Case{"pre/post", 1, 0, EOutputValue::PostFader, 0, "strip1.control.pre1"},
                          Case{"safe", 0, 1, EOutputValue::RecordProtect, 1, nullptr}}) {
        Broadcast(SSetGlobalMutePrePostModeToken(c.mutePrePost));
        Broadcast(SSetGlobalSafeEnableModeToken(c.safe));
        desk.Tap("strip1.control.function1");
        EXPECT_EQ(Send(kKick, 0).GetOutputValue(c.value), c.after) << c.name;
        EXPECT_TRUE(desk.IsLit("strip1.control.function1")) << c.name;
        // The safe has no light of its own on the row, so only the function key's light is checked
        // for it.
        if (c.light != nullptr) {
            EXPECT_TRUE(desk.IsLit(c.light)) << c.name;
        }
        // Send B has to keep its starting values, and post-fader starts at 1 where the other two
        // start at 0.
        EXPECT_EQ(Send(kKick, 1).GetOutputValue(c.value), c.value == EOutputValue::PostFader ? 1 : 0) << c.name;
    }
    Broadcast(SSetGlobalMutePrePostModeToken(2));
    // The last case left the safe setting on, and it would decide the key's function whatever the
    // mode, so it is cleared before the tap.
    Broadcast(SSetGlobalSafeEnableModeToken(0));
    desk.Tap("strip1.control.function2");
    EXPECT_FALSE(Send(kKick, 1).IsMuted()) << "another mode leaves the key without a function";
}

TEST_F(SendsViewTest, SwitchInfoShowsWhatTheFunctionKeyDoesOrItsState) {
    HoldSwitch(GlobalSwitch::SwitchInfo, true);
    EXPECT_EQ(Cell("strip1.control.display1"), "\"Mute  \"");
    // With switch info held, display mode 0 names the key's function and mode 1 gives its state:
    // "Mute" becomes "Off".
    Broadcast(SSetGlobalControlScribbleDisplayModeToken(1));
    EXPECT_EQ(Cell("strip1.control.display1"), "\"Off   \"");
    Broadcast(SSetGlobalMutePrePostModeToken(1));
    EXPECT_EQ(Cell("strip1.control.display1"), "\"Post  \"");
    // The display mode is still 1, so letting go of switch info brings up the encoder's value, 0.0
    // for a send at its starting level.
    HoldSwitch(GlobalSwitch::SwitchInfo, false);
    EXPECT_EQ(Cell("strip1.control.display1"), "\"   0.0\"") << "levels in display mode 1";
}

TEST_F(SendsViewTest, TheSelectKeyResetsOpensTheWindowOrMovesToTheSendsPan) {
    // Moves the level away from its start so that the reset has something to undo.
    desk.Turn("strip1.control.rotary1", -20);
    HoldSwitch(GlobalSwitch::Default, true);
    desk.Press("strip1.control.select1");
    EXPECT_EQ(Level(0), kUnity);
    EXPECT_TRUE(desk.IsLit("strip1.control.select1")) << "lit while held";
    desk.Release("strip1.control.select1");
    EXPECT_FALSE(desk.IsLit("strip1.control.select1"));
    HoldSwitch(GlobalSwitch::Default, false);

    // With the host's modifier held the key only opens and closes the send's window, and the strip
    // stays in the sends view.
    desk.Run("host modifier2 1");
    desk.Tap("strip1.control.select2");
    EXPECT_TRUE(Send(kKick, 1).IsWindowOpen());
    desk.Tap("strip1.control.select2");
    EXPECT_FALSE(Send(kKick, 1).IsWindowOpen());
    desk.Run("host modifier2 0");
    EXPECT_EQ(ViewOf(kKick), Mode::kSendsMode);

    // With this setting on, one plain tap does two things: it moves the strip to the send's pan
    // view and opens the window.
    Broadcast(SSetGlobalOpenWindowsFromChannelStripToken(1));
    desk.Tap("strip1.control.select2");
    EXPECT_EQ(ViewOf(kKick), Mode::kFirstSendPanMode + 1) << "send B's pan";
    EXPECT_TRUE(Send(kKick, 1).IsWindowOpen());
    // One command for each change of the window: opened and closed under the modifier, then opened
    // by the setting. The reset under Default must not have sent one.
    EXPECT_EQ(CommandsNamed(FourCC("OPPW")), 3u);
}

TEST_F(SendsViewTest, TheLayoutSettingsJustifyTheSendsAndPutThePanOnTheBottomRow) {
    struct Case {
        std::uint8_t bottom;
        std::uint8_t pan;
        std::array<const char*, 6> rows;
    };
    constexpr const char* kBlank = "\"      \"";
    for (const Case& c : {
             // From the top, send A takes row 1 and B row 2. From the bottom the order is
             // reversed, with A on row 6 and B on 5. The pan claims row 6 for itself, which pushes
             // bottom-justified sends up by one, so A lands on 5 and B on 4, while sends laid from
             // the top stay put.
             Case{0, 1, {"\"Bus 1 \"", "\"Bus 2 \"", kBlank, kBlank, kBlank, "\"Pan   \""}},
             Case{1, 0, {kBlank, kBlank, kBlank, kBlank, "\"Bus 2 \"", "\"Bus 1 \""}},
             Case{1, 1, {kBlank, kBlank, kBlank, "\"Bus 2 \"", "\"Bus 1 \"", "\"Pan   \""}},
         }) {
        Broadcast(SSetGlobalBottomJustifySendsInsertsToken(c.bottom));
        Broadcast(SSetGlobalPanOnBottomEncoderToken(c.pan));
        for (std::size_t row = 0; row < c.rows.size(); ++row)
            EXPECT_EQ(Cell("strip1.control.display" + std::to_string(row + 1)), c.rows[row])
                << "bottom " << int(c.bottom) << " pan " << int(c.pan) << " row " << row + 1;
    }
    // Relies on the last case of the loop, whose settings are still in force.
    desk.Turn("strip1.control.rotary5", -20);
    EXPECT_LT(Level(0), kUnity) << "send A lies on row 5 now";
}

TEST_F(SendsViewTest, ThePanRowPansTheMainOutputOnTheSideItDrives) {
    Broadcast(SSetGlobalPanOnBottomEncoderToken(1));
    desk.Turn("strip1.control.rotary6", 10);
    // Side true is the first side, the one the bottom row drives for a mono track.
    EXPECT_GT(Main(kKick).GetPanValue(kPanPosition, true, EPanValue::Position), 0);
    desk.Press("strip1.control.rotary6");
    EXPECT_EQ(Main(kKick).GetPanValue(kPanPosition, true, EPanValue::Touched), 1);
    desk.Release("strip1.control.rotary6");
    EXPECT_EQ(Main(kKick).GetPanValue(kPanPosition, true, EPanValue::Touched), 0);

    // On the pan row the select key chooses the panner's side, and on a mono track it has to leave
    // the choice as it is.
    desk.Tap("strip1.control.select6");
    EXPECT_TRUE(static_cast<TQV4_StripCntlSect&>(ControlSection(kKick)).GetPanView())
        << "a mono track's panner has no second side to switch to";

    // The stereo track's main output pans with a stereo panner, which the sends view does not show.
    ShowView(kKeys, Mode::kSendsMode);
    EXPECT_EQ(Cell("strip4.control.display6"), "\"      \"");
}

TEST_F(SendsViewTest, AFlippedSendRowGoesOntoTheFaderAndLetsGoWhenTheFlipEnds) {
    // Row 0 is the top row, which holds send A. The display checked next is the one without a row
    // number.
    Broadcast(SSetGlobalFaderFlipRowToken(0));
    EXPECT_EQ(Cell("strip1.control.display"), "\"Bus 1 \"") << "the fader's display shows the flipped send";
    desk.Press("strip1.fader.fader");
    desk.Move("strip1.fader.fader", 100);
    // Position 100 is far down the fader's travel, so the level must end up below kUnity.
    EXPECT_LT(Level(0), kUnity);
    EXPECT_TRUE(Send(kKick, 0).IsLevelTouched(-1));
    EXPECT_FALSE(Main(kKick).IsLevelTouched(-1)) << "the fader is the send's";

    // The flip ends under the hand: the send's touch is let go, and the fader's own release finds nothing held.
    Broadcast(SSetGlobalFaderFlipRowToken(-1));
    EXPECT_FALSE(Send(kKick, 0).IsLevelTouched(-1));
    desk.Release("strip1.fader.fader");
    EXPECT_FALSE(Main(kKick).IsLevelTouched(-1));
    EXPECT_EQ(Cell("strip1.control.display1"), "\"Bus 1 \"");
}

TEST_F(SendsViewTest, TheFadersMuteKeyMutesTheFlippedSendAndTheRowsKeyAfterwards) {
    Broadcast(SSetGlobalFaderFlipRowToken(1));
    // The mute is checked before the release, so it has to act on the press.
    desk.Press("strip1.fader.mute");
    EXPECT_TRUE(Send(kKick, 1).IsMuted());
    EXPECT_FALSE(Main(kKick).IsMuted());
    // The flip ends while the mute key is down. Its release then belongs to no flipped row, and
    // must neither unmute the send nor keep the row's own key from working.
    Broadcast(SSetGlobalFaderFlipRowToken(-1));
    desk.Release("strip1.fader.mute");
    desk.Tap("strip1.control.function2");
    EXPECT_FALSE(Send(kKick, 1).IsMuted()) << "the row's key is the send's again, and unmutes it";
}

TEST_F(SendsViewTest, TheFlopRowSwapsItsContentWithTheBottomRow) {
    Broadcast(SSetGlobalPanOnBottomEncoderToken(1));
    // Row 1 is the second row: its "Bus 2" goes to the bottom and the pan comes up in its place,
    // encoders included.
    Broadcast(SSetGlobalFaderFlopRowToken(1));
    EXPECT_EQ(Cell("strip1.control.display2"), "\"Pan   \"");
    EXPECT_EQ(Cell("strip1.control.display6"), "\"Bus 2 \"");
    desk.Turn("strip1.control.rotary6", -20);
    EXPECT_LT(Level(1), kUnity);
}

TEST_F(SendsViewTest, SendMetersAskForEverySendAndMoveTheRingsWhilePlaying) {
    // Reads the host's list afresh at each call, and counts only entries for sends of the first
    // strip, so the main outputs' meters do not disturb the numbers.
    const auto sendMeters = [this] {
        const auto& outputs = desk.GetHost().GetMeterSubscriptions().GetOutputs();
        return std::count_if(outputs.begin(), outputs.end(), [](const auto& o) { return !o.main && o.strip == 0; });
    };
    Broadcast(SSetGlobalChannelStripSendMetersToken(1));
    // Five are asked for although Kick has only two sends: the number does not follow the sends in
    // use.
    EXPECT_EQ(sendMeters(), 5);
    // The ring meter shows itself on the encoder's ring.
    const std::string silent = Cell("strip1.control.rotary1");
    desk.Run("host transport 1");
    desk.Wait(30);
    EXPECT_NE(Cell("strip1.control.rotary1"), silent);
    EXPECT_EQ(Cell("strip1.control.rotary3"), "0x0000") << "no send C, no meter";
    desk.Tap("strip1.control.function1");
    // Gives the meter time to fall after the mute before the ring is read.
    desk.Wait(4);
    // The cell holds the ring as hexadecimal text such as "0x0000"; base 16 accepts the prefix,
    // and the number can then be counted bit by bit.
    const auto lit = std::stoul(Cell("strip1.control.rotary1"), nullptr, 16);
    EXPECT_EQ(std::popcount(lit), 1) << "a muted send meters silence, under its level's dot";

    // The subscriptions must follow both the view and the setting: leaving the view ends them,
    // coming back asks again, and turning the setting off ends them with the view still showing.
    ShowView(kKick, Mode::kMainPanMode);
    EXPECT_EQ(sendMeters(), 0);
    ShowView(kKick, Mode::kSendsMode);
    EXPECT_EQ(sendMeters(), 5);
    Broadcast(SSetGlobalChannelStripSendMetersToken(0));
    EXPECT_EQ(sendMeters(), 0);
}

TEST_F(SendsViewTest, AStripInTheSendsViewFitsItsSavedStateAndComesBackInIt) {
    // Twice the capacity, so that a state grown too large is still written and measured, and fails
    // on the limit below instead of on the buffer.
    std::array<std::uint8_t, LocalStateBlock::kCapacity * 2> bytes{};
    TSRX_ComponentSet& strip = *desk.GetUnit(1)->GetSubSet(0);
    const std::size_t used = desk.GetUnit(1)->SaveLocalState(strip, bytes);
    EXPECT_GT(used, 0u);
    EXPECT_LE(used, LocalStateBlock::kCapacity);

    desk.ReopenSession();
    EXPECT_EQ(ViewOf(kKick), Mode::kSendsMode);
    EXPECT_EQ(Cell("strip1.control.display1"), "\"Bus 1 \"");
    // Strip 2 was never moved to the sends view, so it shows that the view is kept strip by strip.
    EXPECT_EQ(ViewOf(2), Mode::kMainPanMode) << "Snare kept its own view";
}

} // namespace
