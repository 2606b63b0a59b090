/*
 * Drives the two setup pages and the meter page through their six soft keys and compares the cells
 * and lights with the tokens broadcast and the commands Vandra gets. The trace is shared, and each
 * read through Take, Broadcasts or Commands empties it, so a test drops old lines before the
 * presses it wants to judge. Settings also arrive from outside through Store, which reaches values
 * that the keys do not step to. Asking the units directly shows that a choice reached the
 * controllers and not just the display.
 */
#include "SoftKeysDesk.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_GlobalTokens.h"

#include <gmock/gmock.h>

namespace transporttest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoftKeySetupTest : public SoftKeysDesk {
protected:
    // The cast is unchecked and holds only while the desk's units are TQV4_Controller objects.
    // Settings are stored through unit 0 and often read back from unit 1, to show that they
    // spread.
    TQV4_Controller& Unit(std::size_t unit) const { return *static_cast<TQV4_Controller*>(desk.GetUnit(unit)); }
    // A setting stored as another section or an old preference would store it.
    void Store(const SZunSDSToken& token) { Unit(0).SendAllControllersToken(token); }
    Trace Broadcasts() { return Lines(Take(), {"broadcast SETV"}); }
};
using SoftKeyMeterTest = SoftKeySetupTest;

TEST_F(SoftKeySetupTest, TheFirstSetupPageStepsEachSettingAndLightsItsKeysWhileHeld) {
    ShowPage("setup1");
    EXPECT_THAT(Cells(), ElementsAre("BnkJus", "  Left", "CF Jus", "Center", "Max CF", "000008", "Rotary", " Fixed",
                                     "Select", "ExclOr", "Rotary", "Medium"));
    Take();
    // The main bank's justification also asks Vandra for the main bank.
    PressKey(0);
    EXPECT_EQ(Lights(), "*.....");
    // Taken once and filtered twice, since a second Take would find the lines already gone.
    const Trace pressed = Take();
    EXPECT_THAT(Lines(pressed, {"broadcast SETV"}), ElementsAre("broadcast SETV QNBJ 02 00 00 00"));
    // The third number carries the justification: 2 for Center here, then 3 for Right and 1 for
    // Left in the taps below. The broadcast holds the same 2 as four bytes, low byte first.
    EXPECT_THAT(Lines(pressed, {"command "}), ElementsAre("command FBAB 0 0 2 1 1 0 0 0"));
    ReleaseKey(0);
    EXPECT_EQ(Lights(), "......");
    EXPECT_THAT(Lines(Take(), {"broadcast", "command"}), IsEmpty());
    EXPECT_EQ(Bottom(0), "Center");
    TapKey(0);
    TapKey(0);
    EXPECT_EQ(Bottom(0), "  Left");
    EXPECT_THAT(Commands(), ElementsAre("command FBAB 0 0 3 1 1 0 0 0", "command FBAB 0 0 1 1 1 0 0 0"));
    TapKey(0);
    struct Case {
        int key;
        std::vector<const char*> shown;
    };
    // Each list starts with the value after the one the page opened on and ends back at it, so the
    // taps go once round: key 3 opens on Fixed and runs VelSen, Fine, Fixed.
    for (const Case& c : {Case{1, {" Right", "  Left", "Center"}}, Case{3, {"VelSen", "  Fine", " Fixed"}},
                          Case{4, {" Latch", "ExclOr"}}, Case{5, {"  Fast", "  Slow", "Medium"}}}) {
        for (const char* shown : c.shown) {
            TapKey(c.key);
            EXPECT_EQ(Bottom(c.key), shown) << c.key;
        }
    }
    // Every unit holds what a press chose.
    TapKey(3);
    for (std::size_t unit = 0; unit < 2; ++unit)
        EXPECT_EQ(Unit(unit).GetGlobalRotaryMode(), RotaryMode::VelocitySensitive) << unit;
}

TEST_F(SoftKeySetupTest, StoredValuesWithoutATextKeepOrBlankTheirCellAndStepToAKnownValue) {
    ShowPage("setup1");
    // A justification of none of the three: the cell keeps its text, and a press gives the center.
    Store(SSetGlobalMainBankJustificationToken(0));
    EXPECT_EQ(Bottom(0), "  Left");
    TapKey(0);
    EXPECT_EQ(Bottom(0), "Center");
    Store(SSetGlobalSuperfaderBankBoundaryJustificationToken(7));
    EXPECT_EQ(Bottom(1), "Center");
    // An ordinary step from the shown Center would give Right. Ending at Center shows that the
    // press starts from the stored 7, not from the text left in the cell.
    TapKey(1);
    EXPECT_EQ(Unit(1).GetGlobalSuperfaderBankBoundaryJustification(), Justification::Center);
    // A rotary mode or speed beyond the three shows nothing, and a press steps it to the first.
    Store(SSetGlobalRotaryModeToken(5));
    Store(SSetGlobalRotaryVelocitySpeedToken(-1));
    EXPECT_EQ(Bottom(3), "      ");
    EXPECT_EQ(Bottom(5), "      ");
    Take();
    TapKey(3);
    TapKey(5);
    EXPECT_THAT(Broadcasts(), ElementsAre("broadcast SETV QNRM 00 00", "broadcast SETV QNRS 00 00"));
    EXPECT_EQ(Bottom(3), " Fixed");
    EXPECT_EQ(Bottom(5), "  Slow");
}

TEST_F(SoftKeySetupTest, TheLargestSuperfaderBankStepsByEightUpToAllTheStrips) {
    ShowPage("setup1");
    // One pack: sixteen strips in all.
    for (const char* shown : {"000016", "000008", "000016"}) {
        TapKey(2);
        EXPECT_EQ(Bottom(2), shown);
    }
    // From 5 the key goes to 8, the next multiple of eight, rather than to 5 + 8 = 13.
    Store(SSetGlobalSuperfaderMaxBankSizeToken(5));
    TapKey(2);
    EXPECT_EQ(Bottom(2), "000008");
    EXPECT_EQ(Unit(0).GetGlobalSuperfaderMaxBankSize(), 8);
    Store(SSetGlobalSuperfaderMaxBankSizeToken(1));
    TapKey(2);
    EXPECT_EQ(Unit(1).GetGlobalSuperfaderMaxBankSize(), 8);
    // While Vandra scrubs, the key only lights; the other keys still act.
    SetHost("transport", 7);
    Take();
    PressKey(2);
    EXPECT_EQ(Lights(), "..*...");
    ReleaseKey(2);
    TapKey(4);
    EXPECT_THAT(Broadcasts(), ElementsAre("broadcast SETV QNLS 01 00"));
}

TEST_F(SoftKeySetupTest, ASizeBelowTheStripsStepsToTheNextMultipleOfEight) {
    ShowPage("setup1");
    // 13 is shown as it stands and then rounds up to 16, which is also the limit with one pack.
    Store(SSetGlobalSuperfaderMaxBankSizeToken(13));
    EXPECT_EQ(Bottom(2), "000013");
    TapKey(2);
    EXPECT_EQ(Bottom(2), "000016");
}

TEST_F(SoftKeySetupTest, TheSecondSetupPageSwitchesFlagsAndLightsOnlyTwoKeysWhileHeld) {
    ShowPage("setup2");
    EXPECT_THAT(Cells(), ElementsAre("PanBot", "    No", "Encod ", "Tp-Bot", "ApTrgt", "   Yes", "Faders", "    On",
                                     "ChanWn", "    No", "      ", "      "));
    Take();
    for (int key = 0; key < kNumKeys; ++key) {
        PressKey(key);
        EXPECT_EQ(desk.IsLit(SoftKey(key)), key == 1 || key == 3) << key;
        ReleaseKey(key);
        EXPECT_EQ(Lights(), "......") << key;
    }
    // Six keys give five lines because the last one, whose cells are blank, sends nothing.
    EXPECT_THAT(Broadcasts(),
                ElementsAre("broadcast SETV QNPB 01 00", "broadcast SETV QNBS 01 00", "broadcast SETV QNSA 01 00",
                            "broadcast SETV QNFO 01 00", "broadcast SETV QNOW 01 00"));
    EXPECT_THAT(Cells(), ElementsAre("PanBot", "   Yes", "Encod ", "Bot-Tp", "ApTrgt", "    No", "Faders", "   Off",
                                     "ChanWn", "   Yes", "      ", "      "));
    // The ApTrgt cell reads its flag the other way round: 01 suppresses targeting and shows No.
    // Faders does the same, with 01 shown as Off.
    EXPECT_TRUE(Unit(1).GetGlobalSupressAppTargeting());
}

TEST_F(SoftKeySetupTest, TheSetupValuesSurviveARestart) {
    ShowPage("setup1");
    TapKey(0);
    TapKey(5);
    ShowPage("setup2");
    TapKey(3);
    desk.Restart();
    ShowPage("setup1");
    EXPECT_EQ(Bottom(0), "Center");
    EXPECT_EQ(Bottom(5), "  Fast");
    ShowPage("setup2");
    EXPECT_EQ(Bottom(3), "   Off");
    EXPECT_TRUE(Unit(1).GetGlobalFadersOffMode());
}

TEST_F(SoftKeyMeterTest, TheMeterPageSwitchesTheMetersAndStaysDark) {
    ShowPage("meter1");
    EXPECT_THAT(Cells(), ElementsAre("SndMtr", "   Off", "InsMtr", "   Off", "Meters", "PreFad", "CtrMtr", "Output",
                                     "      ", "      ", "      ", "      "));
    Take();
    for (int key = 0; key < kNumKeys; ++key) {
        PressKey(key);
        EXPECT_EQ(Lights(), "......") << key;
        ReleaseKey(key);
    }
    const Trace trace = Take();
    // Three keys broadcast a setting of the controllers. The Meters key sends SMTM to Vandra
    // instead, and its cell goes with the host's metermode: 1 for PostFd, 0 for PreFad.
    EXPECT_THAT(Lines(trace, {"broadcast SETV"}),
                ElementsAre("broadcast SETV QNCZ 01 00", "broadcast SETV QNCI 01 00", "broadcast SETV BMMM 01 00"));
    EXPECT_THAT(Lines(trace, {"command "}), ElementsAre("command SMTM 1 0 0 0 0 0 0 0"));
    EXPECT_THAT(Cells(), ElementsAre("SndMtr", "    On", "InsMtr", "    On", "Meters", "PostFd", "CtrMtr", " Track",
                                     "      ", "      ", "      ", "      "));
    EXPECT_EQ(Host("metermode"), 1u);
    TapKey(2);
    TapKey(3);
    EXPECT_THAT(Commands(), ElementsAre("command SMTM 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(Bottom(2) + Bottom(3), "PreFadOutput");
    EXPECT_EQ(Unit(1).GetGlobalCenterSectionMeterMode(), 0u);
    // The page is there without a session, and its values survive a restart.
    desk.Restart();
    ShowPage("meter1");
    EXPECT_EQ(Bottom(0) + Bottom(1), "    On    On");
}

} // namespace
} // namespace transporttest
