/*
 * Maps each key to an edit mode in a constant table whose light functions ask the controller to
 * compare the key's mode with the current one. A change of edit mode redraws the page through
 * SyncComponents.
 */
#include "appkeys/TQV4_SoftKeysEditModes.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "resources/LibraryStrings.h"

using namespace SoftKey;
using namespace LibraryText;
using Page = TQV4_SoftKeysEditModes;
using E = TSRX_EditingBehaviours;
using State = AppStateRecord;

namespace {
// The mode is a template argument because a light function receives only the page and the key.
template <std::uint32_t Mode>
void EditModeLight(Page& page, TSRX_Switch& key) {
    page.Controller().SyncEditModeLed(&key, Mode);
}

} // namespace

std::span<const Page::Row> Page::Keys() {
    // The empty fifth row holds its place, so that the absolute grid stays on the sixth key. The
    // two grid keys have handlers and lights of their own, since kGrid alone would not tell
    // relative from absolute.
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
