// The dynamics panel played as a person would: it follows the focus to each track's compressor or gate, its knobs
// and a strip's encoders move the same control, the comp/exp key walks a plug-in's two tables and the gate's
// alternate view, and its meters read the plug-in's levels and gain reduction.
#include "desk/Desk.h"
#include "host/BuiltInSession.h"
#include "host/Host.h"
#include "host/Insert.h"
#include "host/Track.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Utils.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

using desk::Desk;

constexpr std::int16_t kDynamicsStrip = -10;
constexpr std::uint32_t kBass = 3;
constexpr std::uint32_t kCompressorTable = FourCC("TrCP");
constexpr std::uint32_t kGateTable = FourCC("TrGT");

class DynamicsSectionTest : public testing::Test {
protected:
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override { desk.OpenSession(); }

    vandra::Track& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    TSRX_Controller& Center() { return *desk.GetUnit(0); }
    std::uint32_t ShownTable() { return Center().GetStripPlugInControlTarget(kDynamicsStrip).GetPageTableType(); }
    // The number of the plug-in control that the panel's section control drives now.
    std::int32_t Mapped(std::int16_t control) { return Center().GetStripPlugInControlNum(kDynamicsStrip, control); }
    std::int32_t Touch(std::uint32_t track, std::int16_t insert, std::int32_t control) {
        return Track(track).GetInsert(insert)->GetControlValue(0, control, EPlugInControlValue::Touch);
    }
    // Bass gets a dynamics plug-in that offers both tables.
    void GiveBassBothTables() {
        vandra::Insert::Description both = vandra::DescribePlugIn(vandra::PlugIn::kCompressor);
        both.pageTables.push_back({kGateTable, 20});
        Track(kBass).PutInsert(0, std::make_unique<vandra::Insert>(std::move(both)));
    }
};

TEST_F(DynamicsSectionTest, KickBringsItsCompressorAndSnareItsGate) {
    desk.Tap("strip1.fader.select");
    EXPECT_EQ(desk.Value("dyn.top"), "\"Comp  \"");
    EXPECT_EQ(desk.Value("dyn.bottom"), "\"Kick  \"");
    EXPECT_EQ(ShownTable(), kCompressorTable);
    EXPECT_TRUE(desk.IsLit("dyn.knee"));
    EXPECT_TRUE(desk.IsLit("dyn.ratioled"));
    EXPECT_FALSE(desk.IsLit("dyn.compexp")) << "a compressor alone has nothing to switch to";

    desk.Tap("strip2.fader.select");
    EXPECT_EQ(desk.Value("dyn.top"), "\"Gate  \"");
    EXPECT_EQ(ShownTable(), kGateTable) << "the gate's own table, found at the first remapping";
    EXPECT_TRUE(desk.IsLit("dyn.hyst"));
    EXPECT_TRUE(desk.IsLit("dyn.rangeled"));
    EXPECT_FALSE(desk.IsLit("dyn.knee"));
    // Threshold is the first control in both tables; every other element works one further on with the gate's.
    EXPECT_EQ(Mapped(0), 1);
    desk.Press("dyn.attack");
    EXPECT_NE(Touch(2, 0, 4), 0);
    desk.Release("dyn.attack");
    desk.Wait(200);

    // The automation and clip lights follow the gate's state in Vandra.
    vandra::Host& host = desk.GetHost();
    host.SetPlugInControlValue(Track(2), 0, 0, 1, EPlugInControlValue::AutoState, 1);
    EXPECT_TRUE(desk.IsLit("dyn.thresholdauto"));
    EXPECT_FALSE(desk.IsLit("dyn.attackauto"));
    host.SetInsertValue(Track(2), 0, EInsertValue::Clip, 1, kExtentThisTrack);
    EXPECT_TRUE(desk.IsLit("dyn.clip"));

    desk.Tap("strip3.fader.select");
    EXPECT_EQ(desk.Value("dyn.top"), "\"No Ins\"");
    EXPECT_FALSE(desk.IsLit("dyn.clip"));
}

TEST_F(DynamicsSectionTest, AKnobAndAStripsEncoderMoveTheSameControl) {
    desk.Tap("strip1.fader.select");
    // Strip 1 shows Kick's compressor in insert 1 on its encoders; the table's first control is the first encoder.
    desk.Tap("strip1.edit.insert");
    desk.Tap("strip1.control.select2");
    const std::string before = desk.Value("dyn.threshold");
    desk.Turn("dyn.threshold", 8);
    EXPECT_NE(desk.Value("dyn.threshold"), before);
    EXPECT_EQ(desk.Value("strip1.control.rotary1"), desk.Value("dyn.threshold"));
    desk.Turn("strip1.control.rotary1", -20);
    EXPECT_EQ(desk.Value("dyn.threshold"), desk.Value("strip1.control.rotary1"));
}

TEST_F(DynamicsSectionTest, CompExpWalksBothTablesAndTheGatesAlternateView) {
    GiveBassBothTables();
    desk.Tap("strip3.fader.select");
    EXPECT_TRUE(desk.IsLit("dyn.compexp"));
    EXPECT_EQ(ShownTable(), kCompressorTable);
    EXPECT_EQ(Mapped(1), 2) << "Ratio";

    struct Step {
        const char* text;
        std::uint32_t table;
        std::int32_t ratioRangeControl; // the plug-in control that the Ratio/Range knob edits
        bool ratioLit;
        bool rangeLit;
    };
    const Step steps[] = {
        {"\"ExpGte\"", kGateTable, 3, false, true},
        {"\"ExpGt2\"", kGateTable, 2, true, false},
        {"\"CmpLim\"", kCompressorTable, 2, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        desk.Tap("dyn.compexp");
        EXPECT_EQ(desk.Value("dyn.bottom"), step.text);
        EXPECT_EQ(ShownTable(), step.table);
        EXPECT_EQ(desk.IsLit("dyn.ratioled"), step.ratioLit);
        EXPECT_EQ(desk.IsLit("dyn.rangeled"), step.rangeLit);
        desk.Press("dyn.ratio");
        EXPECT_NE(Touch(kBass, 0, step.ratioRangeControl), 0);
        desk.Release("dyn.ratio");
        EXPECT_EQ(Touch(kBass, 0, step.ratioRangeControl), 0);
    }
    desk.Wait(121);
    EXPECT_EQ(desk.Value("dyn.bottom"), "\"Bass  \"") << "the message goes when its time is up";

    // The table and the view are remembered for the insert, also across the session.
    desk.Tap("dyn.compexp");
    desk.Tap("dyn.compexp");
    desk.ReopenSession();
    desk.Tap("strip1.fader.select");
    desk.Tap("strip3.fader.select");
    EXPECT_EQ(ShownTable(), kGateTable);
    desk.Press("dyn.ratio");
    EXPECT_NE(Touch(kBass, 0, 2), 0) << "back in the alternate view";
    desk.Release("dyn.ratio");
}

// The Ratio/Range knob edits another control once the view changes; what it held must be let go where it was taken.
TEST_F(DynamicsSectionTest, AKnobHeldWhileTheViewChangesIsLetGoWhereItWasTaken) {
    desk.Tap("strip2.fader.select");
    desk.Press("dyn.ratio");
    EXPECT_NE(Touch(2, 0, 3), 0) << "Range";
    desk.Tap("dyn.compexp");
    EXPECT_EQ(desk.Value("dyn.bottom"), "\"ExpGt2\"");
    EXPECT_EQ(Touch(2, 0, 3), 0);
    desk.Release("dyn.ratio");
    EXPECT_EQ(Touch(2, 0, 2), 0) << "and nothing reaches the control it edits now";
    desk.Tap("dyn.compexp");
    EXPECT_EQ(desk.Value("dyn.bottom"), "\"ExpGte\"") << "a gate alone leaves the view and keeps its table";
    EXPECT_EQ(ShownTable(), kGateTable);
}

TEST_F(DynamicsSectionTest, MetersFollowThePlugInAndStopWithIt) {
    desk.Tap("strip1.fader.select");
    const auto plugInMeters = [&] {
        std::size_t count = 0;
        for (const auto& m : desk.GetHost().GetMeterSubscriptions().GetPlugIns())
            count += m.strip == kDynamicsStrip ? 1u : 0u;
        return count;
    };
    EXPECT_EQ(plugInMeters(), 3u) << "input, output and gain reduction";
    desk.Run("host transport 1");
    desk.Wait(30);
    // The reduction on the first level meter, nothing on the second; input and output on the hanging bars.
    std::istringstream shown(desk.Value("dyn.meters"));
    std::string reduction, second, input, output;
    shown >> reduction >> second >> input >> output;
    EXPECT_NE(reduction, "0x0");
    EXPECT_EQ(second, "0x0");
    EXPECT_NE(input, "0x0");
    EXPECT_EQ(input, output);
    desk.Tap("strip3.fader.select");
    EXPECT_EQ(plugInMeters(), 0u);
    desk.Wait(4);
    EXPECT_EQ(desk.Value("dyn.meters"), "0x0 0x0 0x0 0x0");
}

// A side-chain type light follows its type control's value as Vandra sends it, with the compressor's table and with
// the gate's, where the type control lies one further on: what it shows is what a full refresh shows.
TEST_F(DynamicsSectionTest, TheSideChainTypeLightsFollowTheirControlInBothTables) {
    struct Case {
        const char* select;
        std::uint32_t track;
        std::int16_t insert;
        std::int16_t typeControl;
    };
    for (const Case& c : {Case{"strip1.fader.select", 1, 1, 7}, Case{"strip2.fader.select", 2, 0, 8}}) {
        desk.Tap(c.select);
        const std::int32_t number = Mapped(c.typeControl);
        ASSERT_GT(number, 0) << c.select;
        std::set<bool> shown;
        for (const std::int32_t value : {0, 5, 3, TSRX_Utils::kMinExtValue, 0, 1, TSRX_Utils::kMaxExtValue, 0}) {
            desk.GetHost().SetPlugInControlValue(Track(c.track), c.insert, 0, number, EPlugInControlValue::Value,
                                                 value);
            const bool first = desk.IsLit("dyn.hpftype1");
            const bool second = desk.IsLit("dyn.hpftype2");
            Center().ClearComponentsCache(true);
            Center().SyncComponents(true);
            EXPECT_EQ(desk.IsLit("dyn.hpftype1"), first) << c.select << ", value " << value;
            EXPECT_EQ(desk.IsLit("dyn.hpftype2"), second) << c.select << ", value " << value;
            shown.insert(second);
        }
        EXPECT_EQ(shown.size(), 2u) << c.select << ": the values light the second type light and put it out";
    }
}

} // namespace
