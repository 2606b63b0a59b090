#include "EditingDesk.h"

#include "core/TQV4_Controller.h"

#include <gmock/gmock.h>

namespace transporttest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using UtilityKeysTest = EditingDesk;
using ZoomNavTest = EditingDesk;

constexpr std::string_view kSaveCommand = "command SAVE 0 0 0 0 0 0 0 0";

TEST_F(UtilityKeysTest, SaveAsksTwiceOnlyWithUnsavedChangesAndTheSecondPressSavesTheSession) {
    // Nothing to save: the press does nothing.
    desk.Tap("utility.save");
    EXPECT_THAT(Lines(Take(), {"broadcast SETV QNSV", "command SAVE"}), IsEmpty());
    EXPECT_FALSE(FlashesAt("utility.save"));

    // A change that the session keeps with the surface's session preferences: the superfader's mode.
    Tap("trackarm");
    Take();
    ASSERT_EQ(Host("save"), 1u);
    EXPECT_TRUE(IsLitAt("utility.save"));
    EXPECT_FALSE(FlashesAt("utility.save"));
    desk.Tap("utility.save");
    EXPECT_THAT(Asked(Take()), IsEmpty());
    for (std::size_t unit = 0; unit < 2; ++unit)
        EXPECT_TRUE(static_cast<TQV4_Controller*>(desk.GetUnit(unit))->GetGlobalPendingSaveMode()) << unit;
    EXPECT_TRUE(FlashesAt("utility.save"));

    // A release never saves; the second press does. Vandra then has nothing unsaved, which disarms the pending
    // save on every unit and puts the light out.
    desk.Press("utility.save");
    EXPECT_THAT(Asked(Take()), ElementsAre(kSaveCommand));
    EXPECT_EQ(desk.GetHost().GetEditing().GetSaves(), 1u);
    EXPECT_EQ(Host("save"), 0u);
    desk.Release("utility.save");
    EXPECT_THAT(Asked(Take()), IsEmpty());
    for (std::size_t unit = 0; unit < 2; ++unit)
        EXPECT_FALSE(static_cast<TQV4_Controller*>(desk.GetUnit(unit))->GetGlobalPendingSaveMode()) << unit;
    EXPECT_FALSE(FlashesAt("utility.save"));
    EXPECT_FALSE(IsLitAt("utility.save"));

    // What was saved comes back with the session.
    desk.CloseSession();
    desk.OpenSession();
    EXPECT_TRUE(IsLit("trackarm"));
}

TEST_F(UtilityKeysTest, AnArmedSaveStaysArmedWhileVandraReportsUnsavedChanges) {
    SetHost("save", 1);
    desk.Tap("utility.save");
    ASSERT_TRUE(FlashesAt("utility.save"));
    // Vandra marks a change again before the light has gone out: the save is still wanted.
    SetHost("save", 1);
    EXPECT_TRUE(FlashesAt("utility.save"));
    // Only a save state other than 1 disarms it.
    SetHost("save", 0);
    EXPECT_FALSE(FlashesAt("utility.save"));
    EXPECT_FALSE(IsLitAt("utility.save"));
}

TEST_F(UtilityKeysTest, EscapeAndAnySaveStateButUnsavedCancelAnArmedSave) {
    for (const bool byEscape : {true, false}) {
        SetHost("save", 1);
        desk.Tap("utility.save");
        ASSERT_TRUE(FlashesAt("utility.save"));
        if (byEscape)
            desk.Tap("global1.escape");
        else
            SetHost("save", 2);
        EXPECT_FALSE(FlashesAt("utility.save")) << byEscape;
        EXPECT_THAT(Lines(Take(), {"command SAVE"}), IsEmpty());
        SetHost("save", 0);
    }
}

TEST_F(UtilityKeysTest, UndoRedoAndClipLightsFollowVandra) {
    // An edit can be undone, and the undone edit redone.
    SetHost("editmenu", 0);
    desk.Tap("edit.copy");
    desk.Tap("edit.paste");
    EXPECT_TRUE(IsLitAt("utility.undo"));
    EXPECT_FALSE(IsLitAt("utility.redo"));
    desk.Tap("utility.undo");
    EXPECT_FALSE(IsLitAt("utility.undo"));
    EXPECT_TRUE(IsLitAt("utility.redo"));
    desk.Tap("utility.redo");
    EXPECT_TRUE(IsLitAt("utility.undo"));
    EXPECT_FALSE(IsLitAt("utility.redo"));

    // Clear Clip clears the clip light while it is held, and lights meanwhile.
    SetHost("clip", 1);
    EXPECT_TRUE(IsLitAt("utility.clip"));
    desk.Press("utility.clearclip");
    EXPECT_TRUE(IsLitAt("utility.clearclip"));
    EXPECT_FALSE(IsLitAt("utility.clip"));
    desk.Release("utility.clearclip");
    EXPECT_FALSE(IsLitAt("utility.clearclip"));
    EXPECT_THAT(Lines(Take(), {"command CLRC"}),
                ElementsAre("command CLRC 1 0 0 0 0 0 0 0", "command CLRC 0 0 0 0 0 0 0 0"));

    desk.Press("utility.notesoff");
    EXPECT_TRUE(IsLitAt("utility.notesoff"));
    desk.Release("utility.notesoff");
    EXPECT_FALSE(IsLitAt("utility.notesoff"));
    EXPECT_THAT(Asked(Take()), ElementsAre("command ANOF 0 0 0 0 0 0 0 0"));
}

TEST_F(ZoomNavTest, ZoomAndNavigateChooseWhatTheArrowsAsk) {
    EXPECT_TRUE(IsLitAt("zoomnav.navigate"));
    EXPECT_FALSE(IsLitAt("zoomnav.zoom"));
    struct Case {
        const char* arrow;
        const char* navigate;
        const char* zoom;
    };
    for (const Case& c : {Case{"up", "RNUP", "VZIN"}, Case{"down", "RNDN", "VZOT"}, Case{"left", "RNLT", "HZOT"},
                          Case{"right", "RNRT", "HZIN"}}) {
        for (const char* state : {"navigate", "zoom"}) {
            desk.Tap(std::string("zoomnav.") + state);
            Take();
            desk.Tap(std::string("zoomnav.") + c.arrow);
            const char* code = std::string_view(state) == "zoom" ? c.zoom : c.navigate;
            EXPECT_THAT(Asked(Take()), ElementsAre(std::string("command ") + code + " 0 0 0 0 0 0 0 0"))
                << c.arrow << " " << state;
            // The arrows' lights are not driven.
            EXPECT_FALSE(IsLitAt(std::string("zoomnav.") + c.arrow));
        }
    }
    EXPECT_TRUE(IsLitAt("zoomnav.zoom"));
    EXPECT_FALSE(IsLitAt("zoomnav.navigate"));
    // Zoom again while zooming relights nothing.
    desk.Tap("zoomnav.zoom");
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ZoomNavTest, PresetKeysRecallTheirPresetAndLightWhileHeld) {
    desk.Press("zoomnav.preset3");
    EXPECT_TRUE(IsLitAt("zoomnav.preset3"));
    desk.Release("zoomnav.preset3");
    EXPECT_FALSE(IsLitAt("zoomnav.preset3"));
    EXPECT_THAT(Asked(Take()), ElementsAre("command ZMPR 2 0 0 0 0 0 0 0"));
}

} // namespace
} // namespace transporttest
