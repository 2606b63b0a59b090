// Escape on the fader-global panels, played on the desk: it dismisses Vandra's dialog, ends a time entry or a scrub
// with a key to Vandra, and otherwise leaves every pending surface mode; its light flashes while there is anything
// to leave. Without a session only the dialog part works.
#include "CenterDesk.h"

#include "core/TQV4_GlobalTokens.h"

#include <gmock/gmock.h>

namespace {

using banks::CenterDesk;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Each key goes to Vandra as a down followed by its up, so one Escape leaves no key held there.
const Lines kEscapeKey{"key 38 down", "key 38 up"};
const Lines kReturnKey{"key 33 down", "key 33 up"};

class FaderGlobalEscapeTest : public CenterDesk {
protected:
    // What Escape sends: keys to Vandra and global modes, in order.
    Lines Escape(const char* panel = "global1.escape") {
        // One trace for keys and broadcasts keeps their order relative to each other. Only frames
        // and saved strip states are dropped afterwards, so an unexpected command would still show
        // up and fail the comparison.
        Lines sent = Traced("", [&] { desk.Tap(panel); });
        std::erase_if(sent, [](const std::string& line) {
            return line.starts_with("frame") || line.starts_with("broadcast SETV QNCS");
        });
        return sent;
    }
};

TEST_F(FaderGlobalEscapeTest, EscapeEndsWhatVandraHasOpenBeforeAnySurfaceMode) {
    struct Case {
        const char* what;
        std::uint32_t dialog; // 0 none, n a dialog of type n - 1
        std::uint32_t transport;
        std::uint32_t machine;
        Lines sent;
    };
    // The rows run by precedence. A dialog wins over a scrub and gets one key pair, not two. A
    // scrub or shuttle counts only when the host is the machine. With another machine the same
    // scrub falls through to the surface mode, which is the last row.
    const Case cases[] = {
        {"a dialog of type 0", 1, AppStateRecord::kStopped, AppStateRecord::kHost, kEscapeKey},
        {"a dialog that takes Return", 2, AppStateRecord::kStopped, AppStateRecord::kHost, kReturnKey},
        {"a dialog while scrubbing", 1, AppStateRecord::kScrub, AppStateRecord::kHost, kEscapeKey},
        {"Vandra's own scrub", 0, AppStateRecord::kScrub, AppStateRecord::kHost, kEscapeKey},
        {"Vandra's own shuttle", 0, AppStateRecord::kShuttle, AppStateRecord::kHost, kEscapeKey},
        {"another machine's scrub", 0, AppStateRecord::kScrub, AppStateRecord::kMMC, {"broadcast SETV QNGM 00 00"}},
    };
    for (const Case& c : cases) {
        // Every case starts with a surface mode pending. The rows that expect only a key therefore
        // also prove that Escape left this mode alone.
        Broadcast(SSetGlobalChannelStripModeToken(3));
        Host().SetState("dialog", c.dialog);
        Host().SetState("transport", c.transport);
        Host().SetState("machine", c.machine);
        EXPECT_EQ(Escape(), c.sent) << c.what;
    }
}

TEST_F(FaderGlobalEscapeTest, EscapeLeavesEveryPendingModeInItsOrder) {
    // The channel strip mode is set last here and left first below, so the expected order is
    // Escape's own and not the order in which the modes were set.
    Broadcast(SSetGlobalSuperfaderGroupEnableModeToken(1));
    Broadcast(SSetGlobalSuperfaderCustomGroupMapAssignModeToken(1));
    Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(1));
    Broadcast(SSetGlobalSuperfaderGroupMapAssignModeToken(1));
    Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(1));
    Broadcast(SSetGlobalPendingSaveModeToken(1));
    Broadcast(SSetGlobalJoystickCustomAssignModeToken(1, 0, 1));
    Broadcast(SSetGlobalChannelStripModeToken(7));
    EXPECT_TRUE(IsFlashing("global2.escape"));
    // A single tap leaves all eight modes, and it comes from the second panel although the modes
    // were set by neither.
    EXPECT_THAT(Escape("global2.escape"),
                ElementsAre("broadcast SETV QNGM 00 00", "broadcast SETV QNGJ 00 01 00 00 00 00",
                            "broadcast SETV QNSV 00 00", "broadcast SETV QNGG 00 00", "broadcast SETV BAGA 00 00",
                            "broadcast SETV QNCG 00 00", "broadcast SETV QNXZ 00 00", "broadcast SETV BSGA 00 00"));
    EXPECT_FALSE(desk.IsLit("global1.escape"));
    EXPECT_FALSE(desk.IsLit("global2.escape"));
    EXPECT_THAT(Escape(), IsEmpty()) << "nothing left to escape";
}

TEST_F(FaderGlobalEscapeTest, OnlyTheModesThatAreSetAreLeft) {
    Broadcast(SSetGlobalChannelStripModeToken(3));
    // The superfader mode is set as well, but it is not one that Escape leaves: nothing is sent
    // for it below.
    Broadcast(SSetGlobalSuperfaderModeToken(3, 1));
    Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(1));
    EXPECT_THAT(Escape(), ElementsAre("broadcast SETV QNGM 00 00", "broadcast SETV QNGG 00 00"));
}

TEST_F(FaderGlobalEscapeTest, TheLightFlashesWhileVandraHasSomethingToEscape) {
    EXPECT_FALSE(desk.IsLit("global1.escape"));
    Host().SetState("dialog", 1);
    EXPECT_TRUE(IsFlashing("global1.escape"));
    Host().SetState("dialog", 0);
    EXPECT_FALSE(desk.IsLit("global1.escape"));
    Host().SetState("transport", AppStateRecord::kShuttle);
    EXPECT_TRUE(IsFlashing("global2.escape"));
    // The shuttle goes on as in the check above, and only the machine differs, so the machine
    // alone decides that there is nothing to escape.
    Host().SetState("machine", AppStateRecord::kSerial);
    Host().SetState("transport", AppStateRecord::kShuttle);
    EXPECT_FALSE(desk.IsLit("global2.escape")) << "another machine's shuttle is not Vandra's";
}

TEST_F(FaderGlobalEscapeTest, WithoutASessionEscapeOnlyDismissesDialogs) {
    desk.CloseSession();
    // With a session open this mode would light the key and be left by a tap. Here it stays
    // pending to show that neither happens.
    Broadcast(SSetGlobalPendingSaveModeToken(1));
    EXPECT_THAT(Escape(), IsEmpty());
    EXPECT_FALSE(desk.IsLit("global1.escape"));
    Host().SetState("dialog", 2);
    EXPECT_TRUE(IsFlashing("global1.escape"));
    EXPECT_EQ(Escape(), kReturnKey);
    // The pending save mode has still not been left, yet the light goes dark with the dialog, so
    // without a session the light goes by the dialog alone.
    Host().SetState("dialog", 0);
    EXPECT_FALSE(desk.IsLit("global1.escape"));
}

} // namespace
