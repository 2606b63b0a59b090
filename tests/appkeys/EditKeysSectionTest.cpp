/*
 * Taps the edit section's keys on a simulated desk and checks both directions: what a key sends or
 * changes in Vandra, and which lights and counter digits follow from Vandra's state. SetHost
 * plants a state and Host reads one back, while Take hands over the output recorded so far, so
 * that a check sees only what came after the last Take. The selection chosen by edit.selection
 * decides which fields the entry keys type in and which times the counters show, so several tests
 * depend on the order of their taps.
 */
#include "EditingDesk.h"

#include <gmock/gmock.h>

namespace transporttest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using EditKeysSectionTest = EditingDesk;

TEST_F(EditKeysSectionTest, TheSelectionSwitchBroadcastsTheOtherSelectionAndLightsOnlyWhileHeld) {
    // The desk starts on the edit selection, so the first press must arrive at the timeline and
    // the second must come back.
    for (const bool timeline : {true, false}) {
        desk.Press("edit.selection");
        EXPECT_TRUE(IsLitAt("edit.selection"));
        desk.Release("edit.selection");
        EXPECT_FALSE(IsLitAt("edit.selection"));
        // One element for a press and a release together: the release broadcasts nothing of its
        // own.
        EXPECT_THAT(Lines(Take(), {"broadcast SETV QNCT"}),
                    ElementsAre(timeline ? "broadcast SETV QNCT 01 00" : "broadcast SETV QNCT 00 00"));
        EXPECT_EQ(IsLitAt("edit.timelinesel"), timeline);
        EXPECT_EQ(IsLitAt("edit.editsel"), !timeline);
    }
}

TEST_F(EditKeysSectionTest, EntryKeysTypeInTheFieldsOfTheChosenSelectionAndFlashWhileTheirFieldIsTyped) {
    struct Case {
        const char* key;
        bool timeline;
        std::uint32_t field;
    };
    for (const Case& c : {Case{"start", false, 4}, Case{"end", false, 5}, Case{"length", false, 6},
                          Case{"start", true, 7}, Case{"end", true, 8}, Case{"length", true, 9}}) {
        // The switch only toggles, so it is tapped just when the wrong selection is lit. With this
        // table that happens once, between field 6 and field 7.
        if (c.timeline != IsLitAt("edit.timelinesel")) desk.Tap("edit.selection");
        const std::string key = std::string("edit.") + c.key;
        desk.Tap(key);
        EXPECT_EQ(Host("timeentry"), c.field) << key;
        EXPECT_TRUE(FlashesAt(key)) << key;
        // A second press ends the entry.
        desk.Tap(key);
        EXPECT_EQ(Host("timeentry"), 0u) << key;
        EXPECT_FALSE(FlashesAt(key)) << key;
    }
    // The lights show the fields of the selection chosen now: the timeline's.
    SetHost("timeentry", 4);
    // The loop ended on the timeline selection, whose start is field 7, so field 4 flashes nothing
    // here. The tap below changes only the chosen selection, and the same field 4 then flashes.
    EXPECT_FALSE(FlashesAt("edit.start"));
    desk.Tap("edit.selection");
    EXPECT_TRUE(FlashesAt("edit.start"));
}

TEST_F(EditKeysSectionTest, AnEndedEntryTakesTheMainCountersTimeIntoTheSelection) {
    Play(60);
    // The first tap opens the entry and the second ends it. No digit is typed in between, so the
    // end takes the time that the main counter reached by playing.
    desk.Tap("edit.end");
    desk.Tap("edit.end");
    EXPECT_EQ(Digits("end"), "   13000");
    EXPECT_EQ(Digits("length"), "   13000");
    // With a selection, Cut, Copy and Repeat can act; Paste needs a copy first.
    EXPECT_TRUE(IsLitAt("edit.cut"));
    EXPECT_FALSE(IsLitAt("edit.paste"));
    desk.Tap("edit.copy");
    EXPECT_TRUE(IsLitAt("edit.paste"));
    // The timeline selection stays where it was until the two are linked.
    desk.Tap("edit.selection");
    EXPECT_EQ(Digits("end"), "   11000");
    desk.Tap("edit.link");
    EXPECT_EQ(Host("link"), 1u);
    EXPECT_TRUE(IsLitAt("edit.link"));
    EXPECT_EQ(Digits("end"), "   13000");
}

TEST_F(EditKeysSectionTest, EscapeCancelsAnEntryAndTheSelectionKeepsItsTime) {
    Play(60);
    desk.Tap("edit.end");
    // Drops what opening the entry sent, so that the next check sees the Escape key alone.
    Take();
    desk.Tap("global1.escape");
    EXPECT_THAT(Asked(Take()), ElementsAre("key 38 down", "key 38 up"));
    EXPECT_EQ(Host("timeentry"), 0u);
    EXPECT_FALSE(FlashesAt("edit.end"));
    // The counter has moved on by 60 ticks, so 11000 shows that the cancelled entry did not take
    // its time, as a second tap of the key would have done.
    EXPECT_EQ(Digits("end"), "   11000");
    EXPECT_FALSE(IsLitAt("edit.cut"));
}

TEST_F(EditKeysSectionTest, KeysPassPressAndReleaseAndLightFromVandrasState) {
    struct Case {
        const char* key;
        std::uint32_t mode;
    };
    for (const Case& c : {Case{"grid", 3}, Case{"spot", 2}, Case{"slip", 1}, Case{"shuffle", 0}}) {
        desk.Tap(std::string("edit.") + c.key);
        EXPECT_THAT(Asked(Take()), ElementsAre("command EDMD " + std::to_string(c.mode) + " 0 0 0 0 0 0 0"));
        EXPECT_EQ(Host("editmode"), c.mode);
        // All four lights are read for each mode, so the light of the mode before must have gone
        // out as well.
        for (const char* key : {"grid", "spot", "slip", "shuffle"})
            EXPECT_EQ(IsLitAt(std::string("edit.") + key), std::string_view(key) == c.key) << key;
    }
    // The keys that act at once light while held, and ask once.
    for (const auto& [key, command] : {std::pair{"sizeup", "TKSU"},
                                       {"sizedown", "TKSD"},
                                       {"explode", "TKEX"},
                                       {"goto", "GOTR"},
                                       {"mainmode", "CNTF"}}) {
        const std::string element = std::string("edit.") + key;
        desk.Press(element);
        EXPECT_TRUE(IsLitAt(element)) << key;
        desk.Release(element);
        EXPECT_FALSE(IsLitAt(element)) << key;
        // Only the start of the command is compared, whatever its arguments. The single matcher
        // also proves that the release asked nothing more.
        EXPECT_THAT(Lines(Take(), {"command "}), ElementsAre(testing::StartsWith(std::string("command ") + command)));
    }
    // The counter mode keys step their counter's format.
    EXPECT_EQ(Host("mainformat"), 1u);
    // The main counter already stands at format 1 because the loop above tapped mainmode once;
    // this is the first tap for the sub counter.
    desk.Tap("edit.submode");
    EXPECT_EQ(Host("subformat"), 1u);
    EXPECT_TRUE(IsLitAt("counter.subminsecs"));
}

TEST_F(EditKeysSectionTest, TheEditMenuLightsTheEditKeysItEnables) {
    // Each bit of the menu enables one item: bit 13 is Repeat, and bits 0, 1 and 2 are Cut, Copy
    // and Paste.
    SetHost("editmenu", 1u << 13);
    EXPECT_TRUE(IsLitAt("edit.repeat"));
    for (const char* key : {"edit.cut", "edit.copy", "edit.paste"})
        EXPECT_FALSE(IsLitAt(key)) << key;
    SetHost("editmenu", 0b111);
    EXPECT_FALSE(IsLitAt("edit.repeat"));
    for (const char* key : {"edit.cut", "edit.copy", "edit.paste"})
        EXPECT_TRUE(IsLitAt(key)) << key;
    // Nothing to paste yet: Vandra does nothing, and nothing is undone.
    Take();
    // The light follows the menu bit that the test planted, not whether a copy exists, so the key
    // is lit and its tap still changes nothing.
    desk.Tap("edit.paste");
    EXPECT_EQ(Host("undo"), 0u);
    EXPECT_THAT(Lines(Take(), {"frame "}), IsEmpty());
}

} // namespace
} // namespace transporttest
