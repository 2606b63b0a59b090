// The window keys played as a person would: each shows and hides one of Vandra's windows and lights while it is
// shown, Pan and Mic Pre work on the focused track, Plug-In opens or closes the windows of the plug-ins that the
// superfader and the two plug-in panels show, and without a session only Workspace acts.
#include "desk/Desk.h"
#include "host/Insert.h"
#include "host/Output.h"
#include "host/Track.h"
#include "platform/srx/AppStateRecord.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using desk::Desk;

class WindowKeysTest : public testing::Test {
protected:
    std::ostringstream out;
    Desk desk{Desk::kDefaultPacks, std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME, out};

    void SetUp() override {
        desk.OpenSession();
        desk.SetTrace(true);
    }
    vandra::Track& Track(std::uint32_t id) { return *desk.GetHost().GetSession().FindTrack(id); }
    const AppStateRecord& State() { return desk.GetHost().GetAppState(); }
    // The host commands since the last look.
    std::vector<std::string> Commands() {
        std::vector<std::string> found;
        for (const std::string& line : desk.TakeTrace())
            if (line.rfind("command ", 0) == 0) found.push_back(line);
        return found;
    }
};

TEST_F(WindowKeysTest, TheNineWindowKeysShowAndHideVandrasWindows) {
    struct Row {
        const char* key;
        bool floater;
        std::int16_t window;
    };
    const Row rows[] = {
        {"windows.midievents", false, 4}, {"windows.midiops", true, 10},   {"windows.tempo", true, 15},
        {"windows.bigcounter", true, 6},  {"windows.workspace", false, 3}, {"windows.memloc", true, 8},
        {"windows.transport", true, 4},   {"windows.mix", false, 1},       {"windows.edit", false, 2},
    };
    const auto shown = [&](const Row& row) {
        return row.floater ? State().IsFloaterWindowOpen(row.window) : State().IsNonFloaterWindowOpen(row.window);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        desk.Tap(row.key);
        EXPECT_TRUE(shown(row));
        EXPECT_TRUE(desk.IsLit(row.key));
        desk.Tap(row.key);
        EXPECT_FALSE(shown(row));
        EXPECT_FALSE(desk.IsLit(row.key));
    }
    // The lights follow Vandra, whoever shows the window.
    desk.Run("host floaters 16");
    EXPECT_TRUE(desk.IsLit("windows.transport"));
    desk.Run("host windows 6");
    EXPECT_TRUE(desk.IsLit("windows.mix"));
    EXPECT_TRUE(desk.IsLit("windows.edit"));
}

TEST_F(WindowKeysTest, WithoutASessionOnlyWorkspaceActs) {
    desk.CloseSession();
    desk.TakeTrace();
    for (const char* key : {"windows.mix", "windows.transport", "windows.plugin", "windows.pan"})
        desk.Tap(key);
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(desk.IsLit("windows.mix"));
    desk.Tap("windows.workspace");
    EXPECT_TRUE(desk.IsLit("windows.workspace"));
    desk.OpenSession();
    EXPECT_TRUE(desk.IsLit("windows.workspace")) << "still shown when the session opens";
}

TEST_F(WindowKeysTest, PanAndMicPreOpenAndCloseTheFocusTracksWindows) {
    desk.Tap("windows.pan");
    desk.Tap("windows.micpre");
    EXPECT_TRUE(Commands().empty()) << "no focused track";

    desk.Tap("strip1.fader.select");
    desk.TakeTrace();
    desk.Tap("windows.pan");
    EXPECT_EQ(Commands(), std::vector<std::string>{"command OPPW 1 1 0 0 1 0 0 0"});
    EXPECT_TRUE(Track(1).GetMainOutput().IsWindowOpen(nullptr, nullptr, nullptr));
    EXPECT_TRUE(desk.IsLit("windows.pan"));
    desk.Tap("windows.pan");
    EXPECT_EQ(Commands(), std::vector<std::string>{"command OPPW 1 1 0 0 0 0 0 0"});
    EXPECT_FALSE(desk.IsLit("windows.pan"));

    desk.Tap("windows.micpre");
    EXPECT_EQ(Commands(), std::vector<std::string>{"command OPMW 1 0 1 0 0 0 0 0"});
    EXPECT_TRUE(desk.IsLit("windows.micpre"));

    // Modifier 3 closes all windows of the kind, whatever modifier 1 says.
    desk.Run("host modifier1 1");
    desk.Run("host modifier3 1");
    desk.TakeTrace();
    desk.Tap("windows.pan");
    desk.Tap("windows.micpre");
    EXPECT_EQ(Commands(), (std::vector<std::string>{"command CLSW 1 0 0 0 0 0 0 0", "command CLSW 3 0 0 0 0 0 0 0"}));
    EXPECT_FALSE(Track(1).IsMicPreWindowOpen());
    EXPECT_FALSE(desk.IsLit("windows.micpre"));
}

TEST_F(WindowKeysTest, PlugInOpensThePanelsWindowsWhenNoneIsOpenAndClosesThemOtherwise) {
    desk.Tap("strip1.fader.select");
    const vandra::Insert& eq = *Track(1).FindInsert(0);
    const vandra::Insert& compressor = *Track(1).FindInsert(1);
    desk.Tap("windows.plugin");
    EXPECT_TRUE(eq.IsWindowOpen(0));
    EXPECT_TRUE(compressor.IsWindowOpen(0));
    EXPECT_TRUE(desk.IsLit("windows.plugin"));
    desk.Tap("windows.plugin");
    EXPECT_FALSE(eq.IsWindowOpen(0));
    EXPECT_FALSE(compressor.IsWindowOpen(0));
    EXPECT_FALSE(desk.IsLit("windows.plugin"));

    // One open window is enough for the key to close them all.
    desk.Tap("dyn.window");
    EXPECT_TRUE(desk.IsLit("windows.plugin"));
    desk.Tap("windows.plugin");
    EXPECT_FALSE(compressor.IsWindowOpen(0));
    EXPECT_FALSE(eq.IsWindowOpen(0));

    // A panel that shows no plug-in has no window to open.
    desk.Tap("strip3.fader.select");
    desk.TakeTrace();
    desk.Tap("windows.plugin");
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(desk.IsLit("windows.plugin"));
    desk.Run("host modifier3 1");
    desk.Tap("windows.plugin");
    EXPECT_EQ(Commands(), std::vector<std::string>{"command CLSW 2 0 0 0 0 0 0 0"});
}

} // namespace
