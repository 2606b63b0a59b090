/*
 * Checks the soft key pages for windows, playlists, tracks, groups, audio files, track visibility
 * and MIDI. Each test shows a page, compares its cell texts or lights, taps keys, and reads the
 * commands sent and the state that Vandra ends up in. The lights come from Vandra's values, such
 * as bit masks for windows and menus or a panel number for a MIDI window, so a change made by
 * SetHost or by another section must show here too. State carries over from one step to the next
 * within a test, and many expected light strings include what earlier steps left on.
 */
#include "SoftKeysDesk.h"

#include "host/Track.h"
#include "platform/srx/TSRX_Controller.h"

#include <gmock/gmock.h>

namespace transporttest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SoftKeyManagementTest = SoftKeysDesk;
using SoftKeyMidiTest = SoftKeysDesk;

TEST_F(SoftKeyManagementTest, TheWindowKeysShowAndHideVandrasWindowsAndLightWhileTheyAreShown) {
    ShowPage("mgmtwin");
    EXPECT_THAT(Cells(), ElementsAre("Auto  ", "Enabls", "Track ", "Arm   ", "Strip ", "Silnce", "Sessn ", "Setup ",
                                     "Task  ", "Managr", "Projct", "Browsr"));
    EXPECT_EQ(Lights(), "......");
    // Vandra's window number for each of the first five keys, as it appears in the command.
    const std::array<const char*, 5> windows = {"7", "9", "16", "5", "18"};
    for (int key = 0; key < 5; ++key) {
        TapKey(key);
        EXPECT_THAT(Commands(), ElementsAre(std::string("command SHFW ") + windows[static_cast<std::size_t>(key)] +
                                            " 0 0 0 0 0 0 0"));
    }
    EXPECT_EQ(Lights(), "*****.");
    // The task manager is floating window 18, whichever key shows it.
    SetHost("floaters", 1u << 18);
    // The planted mask replaces the whole set, so the four windows shown before go dark along with
    // their keys.
    EXPECT_EQ(Lights(), "....*.");
    TapKey(4);
    // Showing and hiding send the same command; Vandra toggles the window.
    EXPECT_THAT(Commands(), ElementsAre("command SHFW 18 0 0 0 0 0 0 0"));
    EXPECT_EQ(Lights(), "......");
    // The project browser is the workspace window, which the window keys show too.
    TapKey(5);
    EXPECT_EQ(Host("windows"), 1u << 3);
    EXPECT_EQ(Lights(), ".....*");
    EXPECT_TRUE(desk.IsLit("windows.workspace"));
    desk.Tap("windows.workspace");
    EXPECT_EQ(Lights(), "......");
}

TEST_F(SoftKeyManagementTest, ThePlaylistKeysActOnTheFocusTrackAndLightWhileItCanHavePlaylists) {
    ShowPage("mgmtplist");
    EXPECT_THAT(Cells(), ElementsAre("New   ", "      ", "Duplic", "ate   ", "Delete", "Audio ", "Delete", "MIDI  ",
                                     "      ", "      ", "      ", "      "));
    // Without a focus track Vandra hears of none.
    EXPECT_EQ(Lights(), "......");
    TapKey(0);
    TapKey(1);
    TapKey(2);
    TapKey(3);
    // The dark keys still send. For PLNW and PLDP the first number is the focus track, 0 for none;
    // for PLDU it tells audio, 1, from MIDI, 0.
    EXPECT_THAT(Commands(), ElementsAre("command PLNW 0 0 0 0 0 0 0 0", "command PLDP 0 0 0 0 0 0 0 0",
                                        "command PLDU 1 0 0 0 0 0 0 0", "command PLDU 0 0 0 0 0 0 0 0"));
    // The focus on an audio track lights New and Duplicate; on the aux track it puts them out.
    desk.GetUnit(0)->ChangeStripTrack(-1, 1, true);
    EXPECT_EQ(Lights(), "**....");
    TapKey(1);
    // The same key now carries the number of the focus track.
    EXPECT_THAT(Commands(), ElementsAre("command PLDP 1 0 0 0 0 0 0 0"));
    desk.GetUnit(0)->ChangeStripTrack(-1, 6, true);
    EXPECT_EQ(Lights(), "......");
}

TEST_F(SoftKeyManagementTest, TheTrackGroupAndFileKeysLightFromVandrasFileMenu) {
    struct Case {
        const char* page;
        std::vector<std::int16_t> items; // by key, -1 for none
        std::vector<const char*> commands;
    };
    // Items are bit numbers in the file menu. The three Create keys share item 11 and differ only
    // in the argument of GRCR.
    for (const Case& c : {Case{"mgmttrack", {1, 2, 3, 4, 0, -1}, {"TKNW", "TKDP", "TKDL", "TKAI", "BNCE", ""}},
                          Case{"mgmtgroup", {11, -1, 11, -1, 11, -1}, {"GRCR 0", "", "GRCR 1", "", "GRCR 2", ""}},
                          Case{"audiofile", {5, 10, 7, 8, 6, 9}, {"IMPA", "IMPM", "AUTK", "MITK", "IMPS", "EXPS"}}}) {
        ShowPage(c.page);
        // The session's file menu offers everything.
        std::string all;
        // Builds the expected lights from the table: items 11, -1, 11, -1, 11, -1 give "*.*.*.".
        for (const std::int16_t item : c.items)
            all += item >= 0 ? '*' : '.';
        EXPECT_EQ(Lights(), all) << c.page;
        for (int key = 0; key < kNumKeys; ++key) {
            const std::int16_t item = c.items[static_cast<std::size_t>(key)];
            if (item < 0) continue;
            // With a single bit set, the key can only be lit by its own item. The other lights are
            // not compared, because keys that share item 11 light together.
            SetHost("filemenu", 1u << item);
            EXPECT_TRUE(desk.IsLit(SoftKey(key))) << c.page << " " << key;
            Take();
            TapKey(key);
            EXPECT_THAT(Commands(), ElementsAre(testing::StartsWith(std::string("command ") +
                                                                    c.commands[static_cast<std::size_t>(key)])))
                << c.page << " " << key;
        }
        // Offers items 0 to 11 again, since the next page begins by expecting a light on every key
        // that has an item.
        SetHost("filemenu", 0xFFF);
    }
    EXPECT_EQ(Bottom(3), "To Trk");
}

TEST_F(SoftKeyManagementTest, TheSuspendKeyFlashesWhileTheMixGroupsAreSuspended) {
    ShowPage("mgmtgroup");
    EXPECT_THAT(Cells(), ElementsAre("Create", "Edit  ", "Suspnd", "      ", "Create", "Mix   ", "      ", "      ",
                                     "Create", "Both  ", "      ", "      "));
    TapKey(1);
    EXPECT_TRUE(desk.GetHost().GetAppState().IsMixGroupsSuspended());
    EXPECT_TRUE(FlashesAt(SoftKey(1)));
    TapKey(1);
    EXPECT_FALSE(FlashesAt(SoftKey(1)));
    // A steadily lit key would not flash either, so the light itself has to be checked as well.
    EXPECT_FALSE(desk.IsLit(SoftKey(1)));
    // The blank keys do nothing.
    Take();
    TapKey(3);
    TapKey(5);
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(SoftKeyManagementTest, TheShowAndHideKeysChooseTheTracksThatVandrasWindowsShow) {
    ShowPage("showhide");
    EXPECT_THAT(Cells(), ElementsAre("Show  ", "All   ", "Hide  ", "All   ", "Show  ", "Selctd", "Hide  ", "Selctd",
                                     "Show  ", "Inactv", "Hide  ", "Inactv"));
    // Looks the track up afresh on every call, so it reports the state after the latest tap.
    const auto shown = [this](std::uint32_t track) { return desk.GetHost().GetSession().FindTrack(track)->IsShown(); };
    // Only track 2 is selected, so track 1 tells the keys for all tracks from the keys for the
    // selected ones.
    desk.GetHost().SetTrackValue(*desk.GetHost().FindTrack(2), ETrackValue::Selected, 1, kExtentThisTrack);
    TapKey(3);
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(shown(1));
    TapKey(1);
    EXPECT_FALSE(shown(1));
    TapKey(2);
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(1));
    TapKey(0);
    EXPECT_TRUE(shown(1));
    PressKey(5);
    // These keys have no light, not even while held.
    EXPECT_EQ(Lights(), "......");
    ReleaseKey(5);
    // The first number chooses the tracks, 0 for all, 1 for selected and 2 for inactive; the
    // second is 1 to show and 0 to hide. Key 3, Hide Selected, therefore sends 1 0.
    EXPECT_THAT(Lines(Take(), {"command SHTR"}),
                ElementsAre("command SHTR 1 0 0 0 0 0 0 0", "command SHTR 0 0 0 0 0 0 0 0",
                            "command SHTR 1 1 0 0 0 0 0 0", "command SHTR 0 1 0 0 0 0 0 0",
                            "command SHTR 2 0 0 0 0 0 0 0"));
}

TEST_F(SoftKeyMidiTest, TheMidiOptionsLightWhileOnAndTheClickNamesItsState) {
    ShowPage("midi1");
    // The "Off" under Count belongs to the key's name and stays, while the "Off" under Click is
    // its state and turns to "On" below.
    EXPECT_THAT(Cells(), ElementsAre("Wait  ", "Note  ", "Count ", "Off   ", "Merge ", "Record", "Transp", "ose   ",
                                     "Veloc ", "      ", "Click ", "Off   "));
    for (const int key : {0, 1, 2, 5})
        TapKey(key);
    EXPECT_THAT(Commands(), ElementsAre("command MSWN 1 0 0 0 0 0 0 0", "command MSCO 1 0 0 0 0 0 0 0",
                                        "command MSMR 1 0 0 0 0 0 0 0", "command MSCT 1 0 0 0 0 0 0 0"));
    EXPECT_EQ(Lights(), "***..*");
    EXPECT_EQ(Bottom(5), "On    ");
    // The transport's merge light shows the same option.
    EXPECT_TRUE(desk.IsLit("transport.merge"));
    // A count-off change relights the keys and leaves the cells.
    Take();
    SetHost("countoff", 0);
    // Only key 1 goes out; the other three options stay on.
    EXPECT_EQ(Lights(), "*.*..*");
    EXPECT_THAT(Lines(Take(), {"frame center 05 "}), IsEmpty());
    // The panel keys show their panel of the MIDI operations window, and a second press closes it.
    TapKey(3);
    EXPECT_EQ(Host("midiaction"), 7u);
    EXPECT_EQ(Lights(), "*.**.*");
    TapKey(4);
    // One value holds the panel, so opening the second panel puts the light of key 3 out.
    EXPECT_EQ(Lights(), "*.*.**");
    TapKey(4);
    EXPECT_EQ(Host("midiaction"), 0u);
}

TEST_F(SoftKeyMidiTest, TheSecondMidiPageLightsFromThePanelsOfBothWindows) {
    ShowPage("midi2");
    EXPECT_THAT(Cells(), ElementsAre("Change", "Tempo ", "Change", "Meter ", "Split ", "Notes ", "Select", "Notes ",
                                     "Quantz", "      ", "Input ", "Quantz"));
    struct Case {
        const char* field;
        std::uint32_t panel;
        const char* lights;
    };
    // The two windows keep separate values. The second case replaces tempo panel 1 with 2, and
    // that 2 stays while midiaction changes, so key 1 remains lit in the last four strings.
    for (const Case& c :
         {Case{"miditempo", 1, "*....."}, Case{"miditempo", 2, ".*...."}, Case{"midiaction", 9, ".**..."},
          Case{"midiaction", 8, ".*.*.."}, Case{"midiaction", 1, ".*..*."}, Case{"midiaction", 10, ".*...*"}}) {
        SetHost(c.field, c.panel);
        EXPECT_EQ(Lights(), c.lights) << c.field << " " << c.panel;
    }
    TapKey(0);
    // The tempo window stood at panel 2, so the tap switches it to panel 1 and does not close it.
    EXPECT_EQ(Host("miditempo"), 1u);
}

} // namespace
} // namespace transporttest
