/*
 * Checks the soft key pages for the edit tools, the edit modes and the edit functions: the text in
 * the cells, the lights, and the commands of a press and a release. The tools page needs the most
 * care, since some of its keys act on the press while others wait for the release, so that two
 * held keys can choose the smart tool together. The other pages send on the press and take their
 * lights from Vandra's edit mode and edit menu, so the tests plant those values and read the six
 * lights as one string.
 */
#include "SoftKeysDesk.h"

#include <gmock/gmock.h>

namespace transporttest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoftKeyToolsTest : public SoftKeysDesk {
protected:
    // The page is shown before each test body, so the tests start with its cells and lights drawn.
    SoftKeyToolsTest() { ShowPage("edittools"); }
    // Positions on the page, not Vandra's tool numbers: Zoom is key 0 but tool 5, and Trim is key
    // 1 but tool 3. Key n owns cells 2n and 2n + 1, so Pencil's variant is cell 11.
    static constexpr int kZoom = 0, kTrim = 1, kSelect = 2, kGrabber = 3, kPencil = 5;
};
using SoftKeyEditModesTest = SoftKeysDesk;
using SoftKeyEditFuncTest = SoftKeysDesk;

TEST_F(SoftKeyToolsTest, TheToolsLightAndNameTheirVariantsFromVandrasState) {
    EXPECT_EQ(Host("tool"), 2u);
    EXPECT_EQ(Lights(), "..*...");
    EXPECT_THAT(Cells(), ElementsAre("Zoom  ", "Normal", "Trim  ", "Stndrd", "Select", "      ", "Grabbr", "Time  ",
                                     "Scrub ", "      ", "Pencil", "Free  "));
    SetHost("smarttool", 1);
    // The smart tool lights its three parts together, although the tool itself is still 2.
    EXPECT_EQ(Lights(), ".***..");
    EXPECT_EQ(Bottom(kTrim) + Bottom(kSelect) + Bottom(kGrabber), "Smart Smart Smart ");
    // A variant without a text leaves its cell blank.
    SetHost("smarttool", 0);
    SetHost("pencilshape", 4);
    EXPECT_EQ(Bottom(kPencil), "Random");
    SetHost("grabbermode", 2);
    EXPECT_EQ(Bottom(kGrabber), "Object");
}

TEST_F(SoftKeyToolsTest, ATapChoosesTheToolAndATapOfTheChosenToolStepsItsVariant) {
    // Zoom, Scrub and Pencil act on the press.
    desk.Press(SoftKey(kZoom));
    EXPECT_THAT(Commands(), ElementsAre("command SETL 5 0 0 0 0 0 0 0"));
    desk.Release(SoftKey(kZoom));
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_EQ(Lights(), "*.....");
    TapKey(kZoom);
    EXPECT_THAT(Commands(), ElementsAre("command NXZM 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(Bottom(kZoom), "Single");
    // Trim acts on the release: first it chooses the tool, then it steps the variant.
    PressKey(kTrim);
    // The press alone sends nothing, because it may be the first half of a chord.
    EXPECT_THAT(Commands(), IsEmpty());
    ReleaseKey(kTrim);
    EXPECT_THAT(Commands(), ElementsAre("command SETL 3 0 0 0 0 0 0 0"));
    TapKey(kTrim);
    EXPECT_THAT(Commands(), ElementsAre("command NXTM 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(Bottom(kTrim), "TCE   ");
    // With the smart tool on, the same tap chooses the trim tool alone.
    SetHost("smarttool", 1);
    TapKey(kTrim);
    EXPECT_THAT(Commands(), ElementsAre("command SETL 3 0 0 0 0 0 0 0"));
    // Trim was lit as a part of the smart tool, yet the tap counts as a choice and not as a second
    // tap: no NXTM is sent and the smart tool goes off.
    EXPECT_EQ(Host("smarttool"), 0u);
    TapKey(kSelect);
    TapKey(kSelect);
    // Select has no variants, so tapping it again only chooses it again.
    EXPECT_THAT(Commands(), ElementsAre("command SETL 2 0 0 0 0 0 0 0", "command SETL 2 0 0 0 0 0 0 0"));
}

TEST_F(SoftKeyToolsTest, AToolPressedWhileAnotherIsHeldChoosesTheSmartToolAndNeitherActsOnRelease) {
    PressKey(kSelect);
    PressKey(kTrim);
    // The first number is the tool of the key pressed last, here Trim's 3; Select, held before it,
    // sends nothing of its own.
    EXPECT_THAT(Commands(), ElementsAre("command STTL 3 1 0 0 0 0 0 0"));
    EXPECT_EQ(Host("smarttool"), 1u);
    ReleaseKey(kTrim);
    ReleaseKey(kSelect);
    EXPECT_THAT(Commands(), IsEmpty());
    // Three at once: each press while another is held chooses again.
    PressKey(kGrabber);
    PressKey(kSelect);
    PressKey(kTrim);
    // Grabber goes down alone and sends nothing. Select then sends 2 and Trim sends 3, even though
    // the smart tool is already on.
    EXPECT_THAT(Commands(), ElementsAre("command STTL 2 1 0 0 0 0 0 0", "command STTL 3 1 0 0 0 0 0 0"));
    for (const int key : {kTrim, kGrabber, kSelect})
        ReleaseKey(key);
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(SoftKeyToolsTest, AReleaseMissedOnAnotherPageMakesNoChordOfALaterTap) {
    PressKey(kTrim);
    ShowPage("editmodes");
    // This release lands on the other page, so the tools page never sees it. If Trim still counted
    // as held, the Select tap below would send STTL in place of SETL.
    ReleaseKey(kTrim);
    ShowPage("edittools");
    Take();
    TapKey(kSelect);
    EXPECT_THAT(Commands(), ElementsAre("command SETL 2 0 0 0 0 0 0 0"));
}

TEST_F(SoftKeyEditModesTest, TheEditModeKeysPassTheirKeyAndLightFromVandrasMode) {
    ShowPage("editmodes");
    EXPECT_THAT(Cells(), ElementsAre("Shuffl", "      ", "Spot  ", "      ", "Slip  ", "      ", "Grid  ", "Rel   ",
                                     "      ", "      ", "Grid  ", "Abs   "));
    EXPECT_EQ(Lights(), "*.....");
    struct Case {
        int key;
        const char* command;
        const char* lights;
    };
    // The modes build on each other: the blank key 4 comes last, sends nothing and must leave the
    // light that key 5 turned on.
    for (const Case& c :
         {Case{1, "command EDMD 2 0 0 0 0 0 0 0", ".*...."}, Case{2, "command EDMD 1 0 0 0 0 0 0 0", "..*..."},
          Case{3, "command GRDM 1 0 0 0 0 0 0 0", "...*.."}, Case{5, "command GRDM 0 0 0 0 0 0 0 0", ".....*"},
          Case{4, nullptr, ".....*"}}) {
        TapKey(c.key);
        if (c.command != nullptr)
            EXPECT_THAT(Commands(), ElementsAre(c.command)) << c.key;
        else
            EXPECT_THAT(Commands(), IsEmpty());
        EXPECT_EQ(Lights(), c.lights) << c.key;
    }
    // The edit keys' section and the page show one edit mode.
    EXPECT_TRUE(desk.IsLit("edit.grid"));
}

TEST_F(SoftKeyEditFuncTest, EachEditKeyLightsFromItsItemOfTheEditMenuWithoutRedrawingTheCells) {
    struct Case {
        const char* page;
        std::uint32_t firstItem;
        std::vector<const char*> commands;
    };
    for (const Case& c : {Case{"editfunc1", 0, {"CUT ", "COPY", "PAST", "FPST", "SPST", "CLER"}},
                          Case{"editfunc2", 6, {"TRTS", "CAPT", "SEPR", "HEAL", "CONS", "TSTP"}},
                          Case{"editfunc3", 12, {"DUPL", "RPT ", "SHFT", "INSL", "LOCK", "MUTR"}}}) {
        ShowPage(c.page);
        for (int key = 0; key < kNumKeys; ++key) {
            // The item is the page's first item plus the key, so key 1 of editfunc3 is 12 + 1 =
            // 13, the item that also lights edit.repeat.
            SetHost("editmenu", 1u << (c.firstItem + static_cast<std::uint32_t>(key)));
            std::string lights(kNumKeys, '.');
            lights[static_cast<std::size_t>(key)] = '*';
            EXPECT_EQ(Lights(), lights) << c.page << " " << key;
        }
        Take();
        SetHost("editmenu", 0);
        // The menu changed and the lights went out, but no cell text may be sent again for that.
        EXPECT_THAT(Lines(Take(), {"frame center 05 "}), IsEmpty()) << c.page;
        for (int key = 0; key < kNumKeys; ++key) {
            PressKey(key);
            // The menu is empty by now and the keys are dark, yet each press still sends its
            // command: the lights do not gate the keys.
            EXPECT_THAT(Commands(), ElementsAre(testing::StartsWith(std::string("command ") +
                                                                    c.commands[static_cast<std::size_t>(key)])));
            ReleaseKey(key);
            EXPECT_THAT(Commands(), IsEmpty());
        }
    }
}

TEST_F(SoftKeyEditFuncTest, AnEditThatTheMenuOffersCanBeUndone) {
    Play(60);
    desk.Tap("edit.end");
    desk.Tap("edit.end");
    ShowPage("editfunc3");
    // Ending the entry at a later time made a selection, and Vandra then offers all six items of
    // this page.
    EXPECT_EQ(Lights(), "******");
    EXPECT_FALSE(desk.IsLit("utility.undo"));
    TapKey(0);
    EXPECT_TRUE(desk.IsLit("utility.undo"));
    // Without a selection nothing is offered, and a press edits nothing.
    desk.Tap("utility.undo");
    // The undo above put the light out, so if it stays dark after the next tap, that tap edited
    // nothing.
    SetHost("editmenu", 0);
    TapKey(0);
    EXPECT_FALSE(desk.IsLit("utility.undo"));
}

} // namespace
} // namespace transporttest
