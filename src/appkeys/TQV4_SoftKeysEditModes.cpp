#include "appkeys/TQV4_SoftKeysEditModes.h"

#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"

using namespace SoftKey;
using Page = TQV4_SoftKeysEditModes;
using E = TSRX_EditingBehaviours;
using State = AppStateRecord;

namespace {

// The label texts, by their ids in the string table.
constexpr std::int16_t kShuffleText = 45;
constexpr std::int16_t kSlipText = 46;
constexpr std::int16_t kSpotText = 47;
constexpr std::int16_t kGridText = 48;
constexpr std::int16_t kRelativeText = 49;
constexpr std::int16_t kAbsoluteText = 50;

template <std::uint32_t Mode>
void EditModeLight(Page& page, TSRX_Switch& key) {
    page.Controller().SyncEditModeLed(&key, Mode);
}

} // namespace

std::span<const Page::Row> Page::Keys() {
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kShuffleText, kBlank, PassWith<&E::HandleEditModeSwitch, State::kShuffle, Page>,
         EditModeLight<State::kShuffle>},
        {kSpotText, kBlank, PassWith<&E::HandleEditModeSwitch, State::kSpot, Page>, EditModeLight<State::kSpot>},
        {kSlipText, kBlank, PassWith<&E::HandleEditModeSwitch, State::kSlip, Page>, EditModeLight<State::kSlip>},
        {kGridText, kRelativeText, Pass<&E::HandleRelGridModeSwitch, Page>,
         [](Page& p, TSRX_Switch& key) { p.Controller().SyncRelGridModeLed(&key); }},
        {},
        {kGridText, kAbsoluteText, Pass<&E::HandleAbsGridModeSwitch, Page>,
         [](Page& p, TSRX_Switch& key) { p.Controller().SyncAbsGridModeLed(&key); }},
    }};
    return kKeys;
}

void TQV4_SoftKeysEditModes::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    Listen<TSRX_AppStateEditModeHasChangedListener<Page, &Page::SyncComponents>>(unit, unit.GetSDSControllerName(),
                                                                                 this);
}
