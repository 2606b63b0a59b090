// The lights that show an automation state, wherever they are shown: lit while what they show plays automation,
// flashing while it writes, in step with the fader's Write light, and dark while it has none; and the strip's own
// automation lights while Vandra's automation is suspended.
#include "../banks/CenterDesk.h"

#include "platform/srx/TAppStateValues.h"

#include <string>

namespace {

struct LightCase {
    const char* name;
    // What a person does first, so that the light is shown.
    const char* setup;
    // Vandra's lines that make what the light shows play automation, write it, and have none.
    const char* reads;
    const char* writes;
    const char* off;
    const char* light;
};
void PrintTo(const LightCase& c, std::ostream* out) { *out << c.name; }

// Strip 2 writes the whole time: its Write light is the flash that every other writing light keeps step with.
constexpr const char* kWritingReference = "value 2 automationmode 4\nvalue 2 automationrecording 1\n";
constexpr const char* kReferenceLight = "strip2.fader.write";

class AutomationLightTest : public banks::CenterDesk, public testing::WithParamInterface<LightCase> {
protected:
    void Play(const std::string& script) {
        std::ostringstream errors;
        ASSERT_EQ(desk.PlayScript(script, "lights.desk", errors), 0) << errors.str();
    }
};

TEST_P(AutomationLightTest, LightsWhileReadingFlashesWhileWritingAndDarkensWithoutAutomation) {
    const LightCase& c = GetParam();
    Play(kWritingReference);
    Play(c.setup);

    Play(c.reads);
    EXPECT_TRUE(IsSteady(c.light)) << "lit steadily while it plays automation";

    Play(c.writes);
    EXPECT_TRUE(IsFlashing(c.light)) << "flashing while it writes";
    // A flash that began in the lit half of a phase shows lit until the phase turns; from then on it is in step.
    desk.Wait(kFlashTicks);
    for (int phase = 0; phase < 3; ++phase) {
        EXPECT_EQ(desk.IsLit(c.light), desk.IsLit(kReferenceLight)) << "in step with the Write light, phase " << phase;
        desk.Wait(kFlashTicks);
    }

    Play(c.reads);
    EXPECT_TRUE(IsSteady(c.light)) << "steady again once it stops writing";

    Play(c.writes);
    Play(c.off);
    EXPECT_FALSE(desk.IsLit(c.light));
    EXPECT_FALSE(IsFlashing(c.light)) << "a light that stops writing to go dark stays dark";
}

// The second setup page's first key puts the main output's pan on the bottom row of the sends and insert-name
// views.
INSTANTIATE_TEST_SUITE_P(
    EveryView, AutomationLightTest,
    testing::Values(
        LightCase{"SendLevel", "tap strip1.edit.sends", "value 1 send 0 levelautostate 1",
                  "value 1 send 0 levelautostate 2", "value 1 send 0 levelautostate 0", "strip1.control.auto1"},
        LightCase{"SendsViewPanRow", "tap pages.setup2\ntap softkeys.key1\ntap strip1.edit.sends",
                  "value 1 main pan position autostate 1", "value 1 main pan position autostate 2",
                  "value 1 main pan position autostate 0", "strip1.control.auto6"},
        LightCase{"PanControl", "tap strip1.edit.pan", "value 1 main pan position autostate 1",
                  "value 1 main pan position autostate 2", "value 1 main pan position autostate 0",
                  "strip1.control.auto6"},
        LightCase{"LFE", "tap strip5.edit.pan", "value 5 main lfeautostate 1", "value 5 main lfeautostate 2",
                  "value 5 main lfeautostate 0", "strip5.control.auto1"},
        LightCase{"InsertNamesPanRow", "tap pages.setup2\ntap softkeys.key1\ntap strip1.edit.insert",
                  "value 1 main pan position autostate 1", "value 1 main pan position autostate 2",
                  "value 1 main pan position autostate 0", "strip1.control.auto6"},
        LightCase{"PlugInControl", "tap strip1.edit.insert\ntap strip1.control.select1",
                  "value 1 insert 0 control 1 autostate 1", "value 1 insert 0 control 1 autostate 2",
                  "value 1 insert 0 control 1 autostate 0", "strip1.control.auto1"},
        LightCase{"SuperfaderPlugInControl", "tap strip4.fader.select\ntap superfader.plugin",
                  "value 4 insert 0 control 1 autostate 1", "value 4 insert 0 control 1 autostate 2",
                  "value 4 insert 0 control 1 autostate 0", "strip13.control.auto6"},
        LightCase{"VolumeOnTheFlippedRow", "tap global1.flip5", "value 1 main levelautostate 1",
                  "value 1 main levelautostate 2", "value 1 main levelautostate 0", "strip1.fader.auto6"},
        LightCase{"EQPanelControl", "tap strip1.fader.select", "value 1 insert 0 control 3 autostate 1",
                  "value 1 insert 0 control 3 autostate 2", "value 1 insert 0 control 3 autostate 0", "eq.hpffreqauto"},
        LightCase{"DynamicsPanelControl", "tap strip1.fader.select", "value 1 insert 1 control 3 autostate 1",
                  "value 1 insert 1 control 3 autostate 2", "value 1 insert 1 control 3 autostate 0", "dyn.attackauto"},
        LightCase{"TheStripsWriteLight", "", "value 1 automationmode 4\nvalue 1 automationrecording 0",
                  "value 1 automationrecording 1", "value 1 automationmode 0", "strip1.fader.write"}),
    [](const testing::TestParamInfo<LightCase>& param) { return std::string(param.param.name); });

class SuspendedAutomationTest : public AutomationLightTest {};

// While Vandra's automation is suspended no mode plays or writes: every light of a strip's automation is dark, the
// track's mode stands in Vandra, and the lights show it again when automation resumes.
TEST_F(SuspendedAutomationTest, DarkensEveryStripsAutomationLightsUntilAutomationResumes) {
    Play("value 1 automationmode 4\nvalue 1 automationrecording 1\n"
         "value 2 automationmode 1\n"
         "value 3 automationmode 2\nvalue 3 automationtrim 1\n");
    const char* const lights[] = {"strip1.fader.write", "strip2.fader.read", "strip3.fader.touch",
                                  "strip3.fader.trimled"};
    EXPECT_TRUE(IsFlashing("strip1.fader.write"));
    EXPECT_TRUE(IsSteady("strip2.fader.read"));
    EXPECT_TRUE(IsSteady("strip3.fader.touch"));
    EXPECT_TRUE(IsSteady("strip3.fader.trimled"));

    desk.Tap("global1.autosuspend");
    ASSERT_TRUE(Host().GetAppState().IsAutoSuspended());
    EXPECT_TRUE(IsFlashing("global1.autosuspend"));
    for (const char* light : lights) {
        EXPECT_FALSE(desk.IsLit(light)) << light;
        EXPECT_FALSE(IsFlashing(light)) << light;
    }
    EXPECT_TRUE(desk.IsLit("strip3.fader.trim")) << "the trim key still shows the track's trim";

    // A mode chosen while suspended shows once automation resumes, here from Vandra's own window.
    Play("value 2 automationmode 3\n");
    EXPECT_FALSE(desk.IsLit("strip2.fader.latch"));
    Host().SetAppStateValue(EAppStateValue::AutoSuspended, 0);
    EXPECT_TRUE(IsFlashing("strip1.fader.write"));
    EXPECT_TRUE(IsSteady("strip2.fader.latch"));
    EXPECT_FALSE(desk.IsLit("strip2.fader.read"));
    EXPECT_TRUE(IsSteady("strip3.fader.touch"));
    EXPECT_TRUE(IsSteady("strip3.fader.trimled"));
}

} // namespace
