// The mic-preamp view played as a person would: the encoders and keys change the preamp in the host, the rings,
// lights and displays follow, Default resets, and a flipped fader takes the bottom row's gain.
#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "platform/srx/TSRX_Component.h"
#include "platform/srx/TSRX_Controller.h"
#include "strips/TQV4_StripCntlSect.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using desk::Desk;

// Each test works a whole desk built around the module: it presses, turns and taps controls by
// name, then compares the preamp values held by the host with the text and lights on the desk.
// SetUp opens a session and puts the first two strips into the preamp view, strip 1 on a track
// with a preamp and strip 2 on one without. Settings such as the flip, the flop and held switches
// go out as tokens through unit 0 and reach the strips of unit 1. Nothing is reset within a test,
// so later steps build on the values earlier ones left.
class MicPreViewTest : public testing::Test {
protected:
    // Has to stay above the desk: members are built in the order they are declared, and the desk's
    // constructor takes this stream.
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override {
        desk.OpenSession();
        for (std::int16_t strip = 0; strip < 2; ++strip)
            Control(strip).ChangeActiveInterpreter(TQV4_StripCntlSect::kMicPreMode);
    }

    // Dereferences the result of the search unchecked, so the id must be that of a track in the
    // open session; the tests use 1 and 2.
    vandra::Track& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    std::int32_t Value(ETrackValue value) { return Track(1).GetTrackValue(value); }
    void Broadcast(const SZunSDSToken& token) { desk.GetUnit(0)->SendAllControllersToken(token); }
    // Counts strips from 0, while the desk's control names count from 1: Control(0) is the section
    // behind "strip1.control".
    TSRX_ComponentSet& Control(std::int16_t strip) {
        return *desk.GetUnit(1)->GetSubSet(strip)->GetSubSet(0)->GetSubSet(0);
    }
};

TEST_F(MicPreViewTest, EncodersAndKeysChangeThePreampAndTheStripShowsIt) {
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Gain  \"");
    EXPECT_EQ(desk.Value("strip1.control.display3"), "\"Pad   \"");
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"      \"") << "no encoder on the top row";

    // The gain starts at 0 and each step is worth 1 dB here, so five steps give 5.
    desk.Turn("strip1.control.rotary6", 5);
    EXPECT_EQ(Value(ETrackValue::MicPreGain), 5);
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"   5dB\"") << "the new value for a moment";
    desk.Wait(120);
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Gain  \"");

    desk.Tap("strip1.control.function3");
    EXPECT_EQ(Value(ETrackValue::MicPrePad), 1);
    EXPECT_TRUE(desk.IsLit("strip1.control.function3"));
    // The key left the pad at 1, so one step down gives 0; the key's light must go out although
    // the key itself was not touched.
    desk.Turn("strip1.control.rotary3", -1);
    EXPECT_EQ(Value(ETrackValue::MicPrePad), 0) << "the pad has an encoder and a key";
    EXPECT_FALSE(desk.IsLit("strip1.control.function3"));

    struct Key {
        const char* key;
        ETrackValue value;
    };
    // Rows 3 and 4 are left out: the pad's key is tried above together with its encoder, and row 4
    // has no key.
    for (const Key& k : {Key{"strip1.control.function1", ETrackValue::MicPrePhantom},
                         Key{"strip1.control.function2", ETrackValue::MicPrePolarity},
                         Key{"strip1.control.function5", ETrackValue::MicPreInsert},
                         Key{"strip1.control.function6", ETrackValue::MicPreHighPass}}) {
        desk.Tap(k.key);
        EXPECT_EQ(Value(k.value), 1) << k.key;
        EXPECT_TRUE(desk.IsLit(k.key)) << k.key;
    }
    desk.Tap("strip1.control.function4");
    EXPECT_FALSE(desk.IsLit("strip1.control.function4")) << "no key on the impedance row";
}

TEST_F(MicPreViewTest, TheDisplaysShowNamesOrValuesAsTheDisplayModeAndSwitchInfoSay) {
    desk.Turn("strip1.control.rotary5", 1);
    desk.Wait(120); // past the moment the new value shows as a message
    Broadcast(SSetGlobalControlScribbleDisplayModeToken(1));
    EXPECT_EQ(desk.Value("strip1.control.display5"), "\"Line  \"");
    // Switch 0 is switch info: while it is down the displays describe the function keys, so row 5
    // turns from the encoder's "Line" to the insert key's "Out".
    Broadcast(SSetGlobalSwitchDownToken(0, 1));
    EXPECT_EQ(desk.Value("strip1.control.display5"), "\"Out   \"") << "the insert key's value";
    EXPECT_EQ(desk.Value("strip1.control.display4"), "\"      \"") << "no key on the impedance row";
    // Switch info is still down, so mode 0 brings the name of the key, "HPF", and not the
    // encoder's "Gain".
    Broadcast(SSetGlobalControlScribbleDisplayModeToken(0));
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"HPF   \"");
}

TEST_F(MicPreViewTest, DefaultResetsOnlyTheParametersItsKeysStandFor) {
    desk.Turn("strip1.control.rotary6", 10);
    desk.Turn("strip1.control.rotary3", 1);
    desk.Tap("strip1.control.function1");
    // Switch 1 is Default, and it stays down to the end of the test.
    Broadcast(SSetGlobalSwitchDownToken(1, 1));
    desk.Tap("strip1.control.select3");
    EXPECT_EQ(Value(ETrackValue::MicPrePad), 1) << "the pad resets through its function key";
    desk.Tap("strip1.control.select6");
    EXPECT_EQ(Value(ETrackValue::MicPreGain), 0);
    desk.Tap("strip1.control.function1");
    EXPECT_EQ(Value(ETrackValue::MicPrePhantom), 0) << "Default resets rather than switches";
    // The tap before this one cannot tell a reset from a switch, since both take 1 to 0. From 0 a
    // switch would give 1, so the value staying 0 proves the reset.
    desk.Tap("strip1.control.function1");
    EXPECT_EQ(Value(ETrackValue::MicPrePhantom), 0);
}

TEST_F(MicPreViewTest, ATrackWithoutAPreampSaysSoAndTakesNoChange) {
    EXPECT_EQ(desk.Value("strip2.control.display6"), "\"No Pre\"");
    desk.Turn("strip2.control.rotary6", 3);
    EXPECT_EQ(Track(2).GetTrackValue(ETrackValue::MicPreGain), 0);

    desk.GetHost().ConnectMicPreamp(Track(2), true);
    EXPECT_EQ(desk.Value("strip2.control.display6"), "\"Gain  \"");
    // The preamp goes while the view is showing: only the bottom row carries the message, and the
    // others go blank.
    desk.GetHost().ConnectMicPreamp(Track(1), false);
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"No Pre\"");
    EXPECT_EQ(desk.Value("strip1.control.display5"), "\"      \"");
}

TEST_F(MicPreViewTest, TheFlopSwapsTheBottomRowWithItsRow) {
    // Rows count from 0 in the tokens: row 3 is the desk's fourth, and it changes places with the
    // sixth.
    Broadcast(SSetGlobalFaderFlopRowToken(3));
    desk.Turn("strip1.control.rotary4", 2);
    EXPECT_EQ(Value(ETrackValue::MicPreGain), 2) << "row 3 carries the gain";
    desk.Tap("strip1.control.function4");
    EXPECT_EQ(Value(ETrackValue::MicPreHighPass), 1);
    // The filter is already on, so a key still bound to it would turn it back to 0.
    desk.Tap("strip1.control.function6");
    EXPECT_EQ(Value(ETrackValue::MicPreHighPass), 1) << "the bottom row's key is the impedance row's: none";
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Imped \"");
}

TEST_F(MicPreViewTest, AFlippedFaderTakesTheBottomRowsGain) {
    Broadcast(SSetGlobalFaderFlipRowToken(5));
    desk.Move("strip1.fader.fader", 1023);
    EXPECT_EQ(Value(ETrackValue::MicPreGain), 60);
    EXPECT_EQ(desk.Value("strip1.fader.display"), "\"  60dB\"");
    desk.Tap("strip1.fader.mute");
    EXPECT_EQ(Value(ETrackValue::MicPreHighPass), 1) << "the flip's function key is the high-pass filter";
    EXPECT_TRUE(desk.IsLit("strip1.fader.mute"));
}

TEST_F(MicPreViewTest, HeldControlsAreLetGoWhenTheViewIsLeft) {
    TSRX_ComponentSet& control = Control(0);
    desk.Press("strip1.control.rotary6");
    desk.Press("strip1.control.function2");
    // In the section's component list the encoders start at 12 and the function keys at 6, so 12 +
    // 5 is rotary6 and 6 + 1 is function2.
    EXPECT_TRUE(control.GetComponents()[12 + 5]->IsHeld());
    // Neither control is released by hand, so only the change of view can clear the held state
    // checked below.
    control.ChangeActiveInterpreter(TQV4_StripCntlSect::kSendsMode);
    control.ChangeActiveInterpreter(TQV4_StripCntlSect::kMicPreMode);
    EXPECT_FALSE(control.GetComponents()[12 + 5]->IsHeld());
    EXPECT_FALSE(control.GetComponents()[6 + 1]->IsHeld());
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Gain  \"") << "a name, not a held value";
}

} // namespace
