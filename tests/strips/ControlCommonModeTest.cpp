// The control section's common mode: its flip and flop rules and its paging, seen through a view of the test's
// own that can page.
#include "../core/UnitFixture.h"

#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalTokens.h"
#include "strips/StripFlip.h"
#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <gtest/gtest.h>

namespace {

// Tests the paging, flop-row and flip-row rules on a view set up on the first strip of one fader
// pack. SetUp gives the view the section's components and activates it before each test. The tests
// then reach it by calling its handlers or by sending tokens through the pack, and read back its
// page and rows. A tap on the strip's tokens gathers the page steps it announces.
class PagingView : public TQV4_StripCntlSectCmnMode {
public:
    using TQV4_StripCntlSectCmnMode::TQV4_StripCntlSectCmnMode;
    // True on pages 0 and 1, false on 2, which makes 2 the last page.
    bool CanPageUp() override { return mPage < 2; }
};

class ControlCommonModeTest : public ::testing::Test {
protected:
    UnitFixture world;
    TQV4_FaderPack& pack = world.Start<TQV4_FaderPack>(kSRX_FaderPack);
    TSRX_ComponentSet& control = *pack.GetSubSet(0)->GetSubSet(0)->GetSubSet(0);
    PagingView view{&pack, &control, 0, 100};
    std::vector<std::string> saves;

    void SetUp() override {
        view.Init(control.GetComponents());
        view.Activate();
        // Registered after Activate, so nothing sent while the view starts up is counted.
        pack.GetTokenListenerMgr()->RegisterSRXListener(
            new TokenTap(saves, TSRX_Controller::GetSDSControllerStripName(0), TokenClass::kCurrent, FourCC("QNCS")));
    }
    void Broadcast(const SZunSDSToken& token) { pack.SendAllControllersToken(token); }
};

TEST_F(ControlCommonModeTest, PagesWithinWhatTheViewOffersAndAnnouncesEachStep) {
    view.HandlePageDownSwitch(true);
    EXPECT_EQ(view.GetPage(), 0) << "nothing below the first page";
    view.HandlePageUpSwitch(true);
    view.HandlePageUpSwitch(false);
    Broadcast(SGlobalPageUpDownToken(1));
    Broadcast(SGlobalPageUpDownToken(1));
    // Three requests to go up make two steps, 0 to 1 to 2; the third changes nothing and announces
    // nothing.
    EXPECT_EQ(view.GetPage(), 2);
    EXPECT_EQ(saves.size(), 2u);
    Broadcast(SGlobalPageUpDownToken(0));
    EXPECT_EQ(view.GetPage(), 1);
    view.ResetLocalState();
    EXPECT_EQ(view.GetPage(), 0);
}

TEST_F(ControlCommonModeTest, TheFlopSwapsItsRowWithTheBottomOne) {
    std::int16_t row = 2;
    view.SwapFlopRow(row);
    EXPECT_EQ(row, 2) << "no flop row";
    Broadcast(SSetGlobalFaderFlopRowToken(2));
    // The swap works both ways, and a row that is neither 2 nor 5 keeps its number.
    for (const auto& [from, to] : {std::pair<std::int16_t, std::int16_t>{2, 5}, {5, 2}, {1, 1}}) {
        row = from;
        view.SwapFlopRow(row);
        EXPECT_EQ(row, to);
    }
    EXPECT_TRUE(view.IsFlopRow(2));
    EXPECT_TRUE(view.IsFlopRow(5));
    EXPECT_FALSE(view.IsFlopRow(3));
}

TEST_F(ControlCommonModeTest, OneFlipRuleServesBothSectionsAndAChannelStripViewCancelsIt) {
    Broadcast(SSetGlobalFaderFlipRowToken(3));
    EXPECT_EQ(view.GetFaderFlipRow(), 3);
    EXPECT_EQ(StripFlip::EffectiveFaderFlipRow(pack, 0, nullptr), 3);
    Broadcast(SSetGlobalChannelStripModeToken(2));
    EXPECT_EQ(view.GetFaderFlipRow(), StripFlip::kNoRow);
    // Back to mode 0 first, so that the missing row below can come only from the group assignment.
    Broadcast(SSetGlobalChannelStripModeToken(0));
    Broadcast(SSetGlobalSuperfaderGroupAssignModeToken(1));
    EXPECT_EQ(view.GetFaderFlipRow(), StripFlip::kNoRow);
}

} // namespace
