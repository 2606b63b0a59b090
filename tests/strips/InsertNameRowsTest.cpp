// The insert-name view's rows as Vandra's audio drives them: a plug-in that clips shows its name in the clip colour,
// and with the insert meters on a row's ring shows every meter of its plug-in, however many it has.
#include "../banks/CenterDesk.h"

#include "core/TQV4_GlobalTokens.h"
#include "host/Insert.h"
#include "host/Track.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAreArray;
using vandra::Insert;

class InsertNameRowsTest : public banks::CenterDesk {
protected:
    void SetUp() override {
        CenterDesk::SetUp();
        desk.Tap("strip1.edit.insert");
    }
    void Play(const std::string& script) {
        std::ostringstream errors;
        ASSERT_EQ(desk.PlayScript(script, "rows.desk", errors), 0) << errors.str();
    }
    // The colour code that a cell was last sent with.
    int ColourOf(const std::string& cell) {
        const desk::ElementState* state = desk.StateOf(cell);
        return state != nullptr && state->cell ? state->cell->attribute : -1;
    }
    Insert& KicksInsert(std::int16_t insert) { return *Host().GetSession().FindTrack(1)->FindInsert(insert); }
    // The insert meters' key of the first meter page.
    void SwitchInsertMeters() {
        desk.Tap("pages.meter1");
        desk.Tap("softkeys.key2");
    }
};

TEST_F(InsertNameRowsTest, APlugInThatClipsShowsItsNameInTheClipColourUntilTheClipIsCleared) {
    const int normal = ColourOf("strip1.control.display2");
    Play("value 1 insert 1 clip 1");
    const int clipped = ColourOf("strip1.control.display2");
    EXPECT_NE(clipped, normal) << "the row's cell, sent again in the clip colour";
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Comp  \"");
    EXPECT_EQ(ColourOf("strip1.control.display1"), normal) << "the EQ does not clip";

    // A clip shows over the colour of the flop row too, and Switch Info's label of the key is no name of the insert.
    Broadcast(SSetGlobalFaderFlopRowToken(1));
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Comp  \"");
    EXPECT_EQ(ColourOf("strip1.control.display6"), clipped);
    Broadcast(SSetGlobalFaderFlopRowToken(-1));
    Broadcast(SSetGlobalSwitchDownToken(0, 1));
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Bypass\"");
    EXPECT_EQ(ColourOf("strip1.control.display2"), normal);
    Broadcast(SSetGlobalSwitchDownToken(0, 0));
    EXPECT_EQ(ColourOf("strip1.control.display2"), clipped);

    desk.Tap("utility.clearclip");
    EXPECT_EQ(ColourOf("strip1.control.display2"), normal);
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Comp  \"");
}

// Kick's compressor with eleven level meters and, last, the meter of the gain it takes away: twelve in all, more
// than a row's list holds at the start.
TEST_F(InsertNameRowsTest, AnInsertsRingAsksForEveryMeterOfItsPlugInAndShowsTheQuietest) {
    std::vector<Insert::MeterKind> kinds(11, Insert::kLevelMeter);
    kinds.push_back(Insert::kReductionMeter);
    KicksInsert(1).SetMeters(kinds);

    std::vector<std::string> compressor;
    for (std::size_t id = 1; id <= kinds.size(); ++id)
        compressor.push_back("meters on MTRE strip1 track 1 insert 1 stream 0 meter " + std::to_string(id));
    std::vector<std::string> asked;
    for (const std::string& line : Traced("meters on MTRE strip1 ", [&] { SwitchInsertMeters(); }))
        if (line.find(" insert 1 ") != std::string::npos) asked.push_back(line);
    EXPECT_THAT(asked, ElementsAreArray(compressor));

    // The EQ's two level meters show the track's level; the compressor's ring shows the quietest of its twelve,
    // the gain it takes away.
    Play("host transport 1\nwait 30");
    EXPECT_NE(desk.Value("strip1.control.rotary2"), desk.Value("strip1.control.rotary1"));
    KicksInsert(1).SetMeters(std::vector<Insert::MeterKind>(12, Insert::kLevelMeter));
    Play("tap strip1.edit.sends\ntap strip1.edit.insert\nwait 30");
    EXPECT_EQ(desk.Value("strip1.control.rotary2"), desk.Value("strip1.control.rotary1"))
        << "twelve level meters show the level";

    const auto stopped = Traced("meters off MTRE strip1 track 1 insert 1 ", [&] { desk.Tap("softkeys.key2"); });
    EXPECT_EQ(stopped.size(), kinds.size()) << "every one asked for, and no more";
}

} // namespace
