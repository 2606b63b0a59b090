/*
 * Describes each page as a constant table with one row per key: two texts, the function that takes
 * press and release, and the function that sets the light. The shared template adds the one
 * subscription the pages need, to changes of the edit menu. The rows supply no function for a
 * changing text, so a menu change has only lights to renew.
 */
#include "appkeys/TQV4_SoftKeysEditFuncPages.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_EditingCommands.h"
#include "resources/LibraryStrings.h"

using namespace SoftKey;
using namespace EditingCommand;
using namespace LibraryText;
using E = TSRX_EditingBehaviours;

// Page is the concrete class that derives from this template, so the listener can call the page's
// own SyncParamLeds without a virtual call through the template. The cast below holds only while
// each page passes itself as the argument.
template <class Page>
void TQV4_SoftKeysEditFuncPage<Page>::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    TSRX_Controller& unit = *this->mController;
    Listen<TSRX_AppStateEditMenuHasChangedListener<Page, &Page::SyncParamLeds>>(unit, unit.GetSDSControllerName(),
                                                                                static_cast<Page*>(this));
}

std::span<const TQV4_SoftKeysEditFunc1::Row> TQV4_SoftKeysEditFunc1::Keys() {
    using P = TQV4_SoftKeysEditFunc1;
    // Static storage matters here: the returned span only points at the rows, and a local table
    // would be gone once the method returned. A row's position is its key's position. The command
    // and the menu item are named separately in each row, so they must be changed together or a
    // key would light for another command.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kCutText, kBlank, Pass<&E::HandleCutSwitch, P>, LitByEditMenu<kCutItem, P>},
        {kCopyText, kBlank, Pass<&E::HandleCopySwitch, P>, LitByEditMenu<kCopyItem, P>},
        {kPasteText, kBlank, Pass<&E::HandlePasteSwitch, P>, LitByEditMenu<kPasteItem, P>},
        {kFillText, kPasteText, Pass<&E::HandleFillPasteSwitch, P>, LitByEditMenu<kFillPasteItem, P>},
        {kPasteText, kSpecialText, Pass<&E::HandlePasteSpecialSwitch, P>, LitByEditMenu<kPasteSpecialItem, P>},
        {kClearText, kBlank, Pass<&E::HandleClearSwitch, P>, LitByEditMenu<kClearItem, P>},
    }};
    return kKeys;
}

std::span<const TQV4_SoftKeysEditFunc2::Row> TQV4_SoftKeysEditFunc2::Keys() {
    using P = TQV4_SoftKeysEditFunc2;
    // A name too long for one text is split over the two, as with the Consolidate row.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kTrimText, kToSelectionText, Pass<&E::HandleTrimRegionToSelectionSwitch, P>,
         LitByEditMenu<kTrimToSelectionItem, P>},
        {kCaptureText, kRegionText, Pass<&E::HandleCaptureRegionSwitch, P>, LitByEditMenu<kCaptureRegionItem, P>},
        {kSeparateText, kBlank, Pass<&E::HandleSeparateRegionSwitch, P>, LitByEditMenu<kSeparateRegionItem, P>},
        {kHealText, kSeparationText, Pass<&E::HandleHealSeparationSwitch, P>, LitByEditMenu<kHealSeparationItem, P>},
        {kConsolText, kIdateText, Pass<&E::HandleConsolidateSelectionSwitch, P>, LitByEditMenu<kConsolidateItem, P>},
        {kTimeText, kStampText, Pass<&E::HandleTimeStampSelectedAudioRegionsSwitch, P>,
         LitByEditMenu<kTimeStampItem, P>},
    }};
    return kKeys;
}

std::span<const TQV4_SoftKeysEditFunc3::Row> TQV4_SoftKeysEditFunc3::Keys() {
    using P = TQV4_SoftKeysEditFunc3;
    // Repeat is offered here as well as on the section's fixed key; both use the same command and
    // the same menu item.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kDuplicText, kAteText, Pass<&E::HandleDuplicateSwitch, P>, LitByEditMenu<kDuplicateItem, P>},
        {kRepeatText, kBlank, Pass<&E::HandleRepeatSwitch, P>, LitByEditMenu<kRepeatItem, P>},
        {kShiftText, kBlank, Pass<&E::HandleShiftSelectionSwitch, P>, LitByEditMenu<kShiftSelectionItem, P>},
        {kInsertText, kSilenceText, Pass<&E::HandleInsSilenceSwitch, P>, LitByEditMenu<kInsertSilenceItem, P>},
        {kLockText, kRegionText, Pass<&E::HandleLockRegionSwitch, P>, LitByEditMenu<kLockRegionItem, P>},
        {kMuteText, kRegionText, Pass<&E::HandleMuteUnmuteRegionSwitch, P>, LitByEditMenu<kMuteRegionItem, P>},
    }};
    return kKeys;
}

// The template's method is defined in this source file only, so it has to be instantiated here for
// the files that create the pages. A further page needs its own line, or linking fails.
template class TQV4_SoftKeysEditFuncPage<TQV4_SoftKeysEditFunc1>;
template class TQV4_SoftKeysEditFuncPage<TQV4_SoftKeysEditFunc2>;
template class TQV4_SoftKeysEditFuncPage<TQV4_SoftKeysEditFunc3>;
