// The inactive views played as a person would: the keys that make inputs, outputs, sends and inserts inactive,
// the page of each output, and that page's place in the strip's saved state.
#include "core/TQV4_GlobalTokens.h"
#include "desk/Desk.h"
#include "platform/cask/Cmn_MemBufferInStream.h"
#include "platform/cask/Cmn_VectorOutStream.h"
#include "platform/cask/FF_StreamHeaderWriter.h"
#include "platform/cask/Sys_CrossPlatformInStream.h"
#include "platform/cask/Sys_CrossPlatformOutStream.h"
#include "platform/srx/TSRX_Controller.h"
#include "strips/TQV4_StripCntlSect.h"
#include "strips/TQV4_StripCntlSectOtInacMode.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

using desk::Desk;

// Plays a desk with an open session: a token broadcast from unit 0 puts the strips into one of the
// four views below, then the tests tap strip keys and compare the cells and lights with the
// inactive state that the host's track reports. Strip names in key paths count from 1, while the
// indices passed to the subsets and the bits of an output mask count from 0. The last test leaves
// the keys aside and feeds hand-built records to the state reader of a single mode object.
enum View : std::int16_t { kInputsInactive = 5, kOutputsInactive = 6, kSendsInactive = 7, kInsertsInactive = 8 };

class InactiveViewTest : public testing::Test {
protected:
    // The desk is built with a reference to out, and members are built in the order of their
    // declaration, so out has to stand first.
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override { desk.OpenSession(); }

    vandra::Track& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    // The result is a bit mask with bit 0 for the first output of the path: 0b11 means that the
    // first two are inactive, 1 << 7 the eighth alone. With main true the tests pass send 0; with
    // main false the send index picks the path.
    std::int32_t InactiveOutputs(std::uint32_t id, bool main, std::int16_t send) {
        return Track(id).GetOutput(main, send)->GetOutputValue(EOutputValue::InactiveOutputs);
    }
    void Broadcast(const SZunSDSToken& token) { desk.GetUnit(0)->SendAllControllersToken(token); }
    void Show(View view) { Broadcast(SSetGlobalChannelStripModeToken(view)); }
    // Takes the strip from 0, so Control(4) belongs to the keys named strip5. The control section
    // lies two subsets below the strip.
    TSRX_ComponentSet& Control(std::int16_t strip) {
        return *desk.GetUnit(1)->GetSubSet(strip)->GetSubSet(0)->GetSubSet(0);
    }
};

TEST_F(InactiveViewTest, TheInputKeyMakesTheInputInactiveAndItsLightFollowsTheHost) {
    Show(kInputsInactive);
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"In 1  \"");
    desk.Tap("strip1.control.function6");
    EXPECT_EQ(Track(1).GetTrackValue(ETrackValue::InputInactive), 1);
    EXPECT_TRUE(desk.IsLit("strip1.control.function6"));
    desk.Tap("strip1.control.function6");
    EXPECT_FALSE(desk.IsLit("strip1.control.function6"));
}

TEST_F(InactiveViewTest, TheOutputsKeySwitchesAllOutputsAndTheSelectKeyShowsThemOneByOne) {
    Show(kOutputsInactive);
    // Here one key stands for the whole main path: both bits of the stereo output change with a
    // single tap.
    desk.Tap("strip1.control.function6");
    EXPECT_EQ(InactiveOutputs(1, true, 0), 0b11);
    EXPECT_TRUE(desk.IsLit("strip1.control.function6"));

    desk.Tap("strip1.control.select6");
    EXPECT_EQ(Control(0).GetActiveInterpreterIndex(), TQV4_StripCntlSect::kOutputInactiveMode);
    // The first output lies on the bottom row and the next one above it, so row 6 is bit 0 and row
    // 5 is bit 1.
    EXPECT_EQ(desk.Value("strip1.control.display6"), "\"Out 1 \"");
    EXPECT_EQ(desk.Value("strip1.control.display5"), "\"Out 2 \"");
    // Both outputs come in inactive from the tap before, so this one brings back only the first:
    // 0b11 becomes 0b10.
    desk.Tap("strip1.control.function6");
    EXPECT_EQ(InactiveOutputs(1, true, 0), 0b10);
    EXPECT_FALSE(desk.IsLit("strip1.control.function6"));
    EXPECT_TRUE(desk.IsLit("strip1.control.function5"));

    // Row 3 holds no output of this pair, yet its select key still leads back to the view of whole
    // paths.
    desk.Tap("strip1.control.select3");
    EXPECT_EQ(Control(0).GetActiveInterpreterIndex(), TQV4_StripCntlSect::kOutputsInactiveMode);

    desk.Tap("strip7.control.select6");
    EXPECT_EQ(Control(6).GetActiveInterpreterIndex(), TQV4_StripCntlSect::kOutputsInactiveMode)
        << "a MIDI track shows no outputs one by one";
}

TEST_F(InactiveViewTest, ThePageOfEachOutputPagesSixAtATimeAndFallsBackWhenOutputsGo) {
    Show(kOutputsInactive);
    desk.Tap("strip5.control.select6");
    // Six rows counted from the bottom put outputs 1 to 6 on the first page, so the top row shows
    // the sixth and two of the eight are left for the next page.
    EXPECT_EQ(desk.Value("strip5.control.display1"), "\"Out 6 \"");
    EXPECT_TRUE(desk.IsLit("strip5.control.pageup"));
    desk.Tap("strip5.control.pageup");
    EXPECT_EQ(desk.Value("strip5.control.display6"), "\"Out 7 \"");
    EXPECT_EQ(desk.Value("strip5.control.display5"), "\"Out 8 \"");
    EXPECT_EQ(desk.Value("strip5.control.display4"), "\"      \"") << "past the last output";
    EXPECT_FALSE(desk.IsLit("strip5.control.pageup"));
    desk.Tap("strip5.control.function5");
    // Row 5 is the second place from the bottom: page 1 times 6 plus 1 gives bit 7, the eighth
    // output.
    EXPECT_EQ(InactiveOutputs(5, true, 0), 1 << 7);

    // The new assignment no longer reaches a second page, so the strip has to leave page 1 by
    // itself, with no key tapped.
    desk.GetHost().AssignOutput(Track(5), true, 0, {1, 2});
    EXPECT_EQ(desk.Value("strip5.control.display6"), "\"Out 3 \"") << "back on the first page";
    EXPECT_FALSE(desk.IsLit("strip5.control.pagedown"));
    // The page belongs to the main output, so a new assignment of a send must not disturb it.
    desk.GetHost().AssignOutput(Track(5), false, 0, {2, 0});
    EXPECT_EQ(desk.Value("strip5.control.display6"), "\"Out 3 \"") << "another send changes nothing";
}

TEST_F(InactiveViewTest, SendRowsFollowTheBottomJustifyAndASendOpensItsOwnOutputs) {
    Broadcast(SSetGlobalBottomJustifySendsInsertsToken(1));
    Show(kSendsInactive);
    EXPECT_EQ(desk.Value("strip5.control.display6"), "\"Bus 3 \"") << "send A at the bottom";
    EXPECT_EQ(desk.Value("strip5.control.display1"), "\"      \"");
    desk.Tap("strip5.control.function6");
    // Send A has index 0, and its key switches both of its busses at once.
    EXPECT_EQ(InactiveOutputs(5, false, 0), 0b11);

    desk.Tap("strip5.control.select6");
    EXPECT_EQ(desk.Value("strip5.control.display5"), "\"Bus 4 \"");
    // Row 5 is bit 1 of the send's mask, so 0b11 becomes 0b01 and the send is left partly
    // inactive, which the flashing check below needs.
    desk.Tap("strip5.control.function5");
    EXPECT_EQ(InactiveOutputs(5, false, 0), 0b01);
    // The way back leads to the view that the page was opened from, here the sends and not the
    // outputs.
    desk.Tap("strip5.control.select1");
    EXPECT_EQ(Control(4).GetActiveInterpreterIndex(), TQV4_StripCntlSect::kSendsInactiveMode);
    // Some outputs inactive: the key flashes, lit and dark within three flash phases.
    std::set<bool> seen;
    // The light is read before each wait. The set holds at most one true and one false, so a size
    // of 2 proves that both were seen.
    for (int tick = 0; tick < 48; ++tick, desk.Wait(1))
        seen.insert(desk.IsLit("strip5.control.function6"));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(InactiveViewTest, TheInsertKeysMakePlugInsInactive) {
    Show(kInsertsInactive);
    EXPECT_EQ(desk.Value("strip1.control.display1"), "\"EQ    \"");
    EXPECT_EQ(desk.Value("strip1.control.display2"), "\"Comp  \"");
    EXPECT_EQ(desk.Value("strip1.control.display3"), "\"      \"") << "an empty insert";
    // Row 2 is insert index 1, the compressor; the lit key means inactive, not active.
    desk.Tap("strip1.control.function2");
    EXPECT_FALSE(Track(1).FindInsert(1)->IsActive());
    EXPECT_TRUE(desk.IsLit("strip1.control.function2"));
    desk.Tap("strip1.control.function3");
    EXPECT_FALSE(desk.IsLit("strip1.control.function3"));
}

// The page's saved record, as a strip's saved state would carry it.
std::vector<std::uint8_t> PageRecord(std::int16_t id, std::int16_t version, std::int16_t page, bool main,
                                     std::int16_t send) {
    std::vector<std::uint8_t> bytes;
    Cmn_VectorOutStream memory(bytes);
    Sys_CrossPlatformOutStream stream(memory);
    {
        // The inner block ends the header writer's life before the bytes are returned. The fields
        // must be written in the order in which the view reads them: page, main, send.
        FF_StreamHeaderWriter record(nullptr, stream, id, version);
        stream.Write(page);
        stream.Write(main);
        stream.Write(send);
    }
    return bytes;
}

TEST_F(InactiveViewTest, ThePageOfEachOutputKeepsItsPlaceInTheSavedStateAndRepairsAWrongOne) {
    // A cast to a reference throws when the interpreter is of another type, so the test cannot go
    // on with the wrong object.
    auto& page = dynamic_cast<TQV4_StripCntlSectOtInacMode&>(
        *Control(4).GetInterpreter(TQV4_StripCntlSect::kOutputInactiveMode));
    struct Case {
        std::int16_t version, page;
        bool main;
        std::int16_t send;
        std::int16_t wantPage;
        bool wantMain;
        std::int16_t wantSend;
    };
    // A negative page is repaired alone and the send it came with is kept. A send of 7 or a record
    // of version 0 gives the defaults instead: page 0 of the main output, even though the page in
    // the record was 1.
    for (const Case& c : {Case{1, 1, false, 2, 1, false, 2}, Case{1, -3, false, 0, 0, false, 0},
                          Case{1, 1, false, 7, 0, true, 0}, Case{0, 1, false, 3, 0, true, 0}}) {
        // Without this reset, values left by the case before could pass for the result of a record
        // that the reader skipped.
        page.ResetLocalState();
        const std::vector<std::uint8_t> bytes = PageRecord(page.GetStreamID(), c.version, c.page, c.main, c.send);
        Cmn_MemBufferInStream source(bytes.data(), bytes.data() + bytes.size());
        Sys_CrossPlatformInStream stream(source);
        page.StreamInLocalState(stream);
        EXPECT_EQ(page.GetPage(), c.wantPage) << c.page << " " << c.send;
        EXPECT_EQ(page.IsOutputMain(), c.wantMain) << c.page << " " << c.send;
        EXPECT_EQ(page.GetOutputSend(), c.wantSend) << c.page << " " << c.send;
    }
}

} // namespace
