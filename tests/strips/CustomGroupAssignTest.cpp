// The select key while the superfader's custom groups are assigned, over every view of the control section that
// can flip a row onto the fader: the assignment cancels the flip, so the key adds the strip's track to the group,
// or takes the member out on a strip of the superfader bank, once for each press.
#include "ControlViewDesk.h"

#include "core/TQV4_FaderPack.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "strips/StripFlip.h"
#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Mode = TQV4_StripCntlSect::Mode;

class CustomGroupAssignTest : public ControlViewDesk {
protected:
    TQV4_StripCntlSectCmnMode& ActiveView() {
        return dynamic_cast<TQV4_StripCntlSectCmnMode&>(*ControlSection(kKick).GetActiveInterpreter());
    }
    // The custom-group commands that Vandra received since `from`, as "code arg0 arg1".
    std::vector<std::string> GroupCommandsSince(std::size_t from) {
        std::vector<std::string> seen;
        const auto& commands = desk.GetHost().GetCommands();
        for (std::size_t i = from; i < commands.size(); ++i) {
            const TSRX_Command& c = commands[i].command;
            if (c.code == BankCommand::kAddToCustomGroup)
                seen.push_back("add " + std::to_string(c.Arg(0)) + " " + std::to_string(c.Arg(1)));
            else if (c.code == BankCommand::kRemoveFromCustomGroup)
                seen.push_back("remove " + std::to_string(c.Arg(0)) + " " + std::to_string(c.Arg(1)));
        }
        return seen;
    }
    // Kick on the first strip of the superfader bank, which shows custom group `group` flipped onto row `row`.
    void PutKickInTheSuperfaderBank(std::int16_t group, std::int16_t row) {
        auto& pack = static_cast<TQV4_FaderPack&>(*desk.GetUnit(1));
        TBankState bank;
        bank.Set(16, 1, TBankState::kCustomGroup, static_cast<std::uint32_t>(group), "Custom");
        pack.SetBankState(TSRX_Controller::kSuperfaderBank, bank);
        pack.AssignStripTrack(0, &Track(kKick), Sys_Umid::FromParts(7, 7), TSRX_Controller::kSuperfaderBank, true);
        constexpr std::int16_t kFlipMap = 2;
        Broadcast(SSetGlobalSuperfaderCustomGroupMapModeToken(group, kFlipMap, row));
    }
};

TEST_F(CustomGroupAssignTest, EachPressAddsOrRemovesTheStripOnceWhateverViewFlippedARow) {
    constexpr std::array<std::int16_t, 5> kViews{Mode::kMainPanMode, Mode::kSendsMode, Mode::kInsertNamesMode,
                                                 Mode::kInsertMode, Mode::kMicPreMode};
    constexpr std::int16_t kFlipRow = 5;
    constexpr std::uint32_t kCustomSuperfader = 4;
    const std::vector<std::string> add{"add 1 1"};
    const std::vector<std::string> remove{"remove 1 0"};
    Broadcast(SSetGlobalFaderFlipRowToken(kFlipRow));
    Broadcast(SSetGlobalSuperfaderModeToken(kCustomSuperfader, 0));
    for (const bool inTheBank : {false, true}) {
        if (inTheBank) PutKickInTheSuperfaderBank(3, kFlipRow);
        for (const std::int16_t view : kViews) {
            const std::string what =
                std::string(inTheBank ? "superfader bank" : "main bank") + ", view " + std::to_string(view);
            ShowView(kKick, view);
            ASSERT_EQ(ViewOf(kKick), view) << what;
            ASSERT_EQ(ActiveView().GetFaderFlipRow(), kFlipRow) << what << ": flipped until the assignment begins";
            Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(1));
            const std::size_t from = desk.GetHost().GetCommands().size();
            desk.Press("strip1.control.select");
            EXPECT_EQ(GroupCommandsSince(from), inTheBank ? remove : add) << what;
            desk.Release("strip1.control.select");
            EXPECT_EQ(GroupCommandsSince(from).size(), 1u) << what << ": the release sends nothing";
            Broadcast(SSetGlobalSuperfaderCustomGroupAssignModeToken(0));
        }
    }
}

// While the custom group's map is assigned, a strip of the superfader bank asks its channel strip to put the row whose
// select key is pressed onto the fader, in every view; once the map is done, the key is the view's own again.
TEST_F(CustomGroupAssignTest, WhileAMapIsAssignedARowKeyAsksForItsRowOnTheFaderInEveryView) {
    constexpr std::array<std::int16_t, 5> kViews{Mode::kMainPanMode, Mode::kSendsMode, Mode::kInsertNamesMode,
                                                 Mode::kInsertMode, Mode::kMicPreMode};
    constexpr std::uint32_t kCustomSuperfader = 4;
    Broadcast(SSetGlobalSuperfaderModeToken(kCustomSuperfader, 0));
    PutKickInTheSuperfaderBank(3, StripFlip::kNoRow);
    desk.SetTrace(desk::Desk::TraceLevel::All);
    const auto flipRowsAsked = [this] {
        std::size_t asked = 0;
        for (const std::string& line : desk.TakeTrace())
            if (line.rfind("token SETV CSFL", 0) == 0) ++asked;
        return asked;
    };
    for (const std::int16_t view : kViews) {
        const std::string what = "view " + std::to_string(view);
        ShowView(kKick, view);
        ASSERT_EQ(ViewOf(kKick), view) << what;
        for (const bool assigning : {true, false}) {
            Broadcast(SSetGlobalSuperfaderCustomGroupMapAssignModeToken(assigning ? 1 : 0));
            desk.TakeTrace();
            desk.Tap("strip1.control.select3");
            EXPECT_EQ(flipRowsAsked(), assigning ? 1u : 0u) << what << (assigning ? ", assigning" : ", not assigning");
        }
    }
}

} // namespace
