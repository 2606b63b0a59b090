/*
 * Defines the two MIDI soft-key pages as constant tables that tie each key to a framework
 * behaviour and to the function that syncs its light. Option lights follow the recording options,
 * panel lights follow the panels of two different windows. Each page listens for the changes its
 * own lights depend on and then syncs them all; the click key also has a label that changes with
 * its state.
 */
#include "appkeys/TQV4_SoftKeysMidiPages.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "resources/LibraryStrings.h"

using namespace SoftKey;
using namespace LibraryText;
using M = TSRX_MidiBehaviours;

namespace {
// The panel number must belong to the MIDI action window; panels of the tempo and meter window go
// through TempoMeterPanelLight, which asks the controller about that window instead.
template <class Page, std::int32_t Panel>
void ActionPanelLight(Page& page, TSRX_Switch& key) {
    page.Controller().SyncMIDIActionWindowPanelLed(Panel, &key);
}
template <class Page, std::int32_t Panel>
void TempoMeterPanelLight(Page& page, TSRX_Switch& key) {
    page.Controller().SyncMIDITempoMeterWindowPanelLed(Panel, &key);
}
// Sync takes a TSRX_Led pointer and is given the switch, which works because a switch is also a
// led.
template <class Page, void (M::*Sync)(TSRX_Led*)>
void OptionLight(Page& page, TSRX_Switch& key) {
    (page.Controller().*Sync)(&key);
}

} // namespace

// ---- Page 11 --------------------------------------------------------------------------------------------------

std::span<const TQV4_SoftKeysMidi1::Row> TQV4_SoftKeysMidi1::Keys() {
    using P = TQV4_SoftKeysMidi1;
    // Only the click row has a fifth entry, a function that picks a text by state: kOnText while
    // the click is on, kOffText otherwise.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kWaitText, kNoteText, Pass<&M::HandleMidiWaitForNoteSwitch, P>, OptionLight<P, &M::SyncMidiWaitForNoteLed>},
        {kCountText, kCountOffText, Pass<&M::HandleMidiCountoffSwitch, P>, OptionLight<P, &M::SyncMidiCountoffLed>},
        {kMergeText, kRecordText, Pass<&M::HandleMidiMergeRecordSwitch, P>,
         [](P& p, TSRX_Switch& key) { p.Controller().SyncMidiMergeRecordLed(&key); }},
        {kTransposeText, kOseText, Pass<&M::HandleMidiTransposePanelSwitch, P>,
         ActionPanelLight<P, M::kTransposePanel>},
        {kVelocityText, kBlank, Pass<&M::HandleMidiVelocityPanelSwitch, P>, ActionPanelLight<P, M::kVelocityPanel>},
        {kClickText, kBlank, Pass<&M::HandleMidiClickSwitch, P>, OptionLight<P, &M::SyncMidiClickLed>,
         [](P& p) { return p.State().IsMIDIClickOn() ? kOnText : kOffText; }},
    }};
    return kKeys;
}

// Lists the texts that the click row's function can return, since they do not stand among the
// label texts of the rows. A new text returned there belongs here too.
std::span<const std::int16_t> TQV4_SoftKeysMidi1::ShownTexts() {
    static constexpr std::array kTexts = {kOnText, kOffText};
    return kTexts;
}

// The click changes both its light and its label; with SyncParamLeds alone the label would keep
// the old state.
void TQV4_SoftKeysMidi1::ClickHasChanged() {
    SyncParamLeds();
    SyncParamDisplay();
}

void TQV4_SoftKeysMidi1::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    using P = TQV4_SoftKeysMidi1;
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    // The Transpose and Velocity lights depend on the first two listeners, the window's state and
    // the front floater; the remaining four follow one option each.
    Listen<TSRX_AppStateMIDIActionWindowStateHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
    Listen<TSRX_AppStateFrontmostFloaterWindowHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
    Listen<TSRX_AppStateMIDIWaitForNoteHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
    Listen<TSRX_AppStateMIDICountoffHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
    Listen<TSRX_AppStateMIDIClickHasChangedListener<P, &P::ClickHasChanged>>(unit, name, this);
    Listen<TSRX_AppStateMIDIMergeRecordHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
}

// ---- Page 12 --------------------------------------------------------------------------------------------------

std::span<const TQV4_SoftKeysMidi2::Row> TQV4_SoftKeysMidi2::Keys() {
    using P = TQV4_SoftKeysMidi2;
    // The first two keys open panels of the tempo and meter window, the other four panels of the
    // action window, so each row needs the light function of its own window.
    static constexpr std::array<Row, kNumKeys> kKeys = {{
        {kChangeText, kTempoText, Pass<&M::HandleMidiChangeTempoPanelSwitch, P>,
         TempoMeterPanelLight<P, M::kTempoPanel>},
        {kChangeText, kMeterText, Pass<&M::HandleMidiChangeMeterPanelSwitch, P>,
         TempoMeterPanelLight<P, M::kMeterPanel>},
        {kSplitText, kNotesText, Pass<&M::HandleMidiSplitNotesPanelSwitch, P>,
         ActionPanelLight<P, M::kSplitNotesPanel>},
        {kSelectText, kNotesText, Pass<&M::HandleMidiSelectNotesPanelSwitch, P>,
         ActionPanelLight<P, M::kSelectNotesPanel>},
        {kQuantizeText, kBlank, Pass<&M::HandleMidiQuantizePanelSwitch, P>, ActionPanelLight<P, M::kQuantizePanel>},
        {kInputText, kQuantizeText, Pass<&M::HandleMidiInputQuantizePanelSwitch, P>,
         ActionPanelLight<P, M::kInputQuantizePanel>},
    }};
    return kKeys;
}

void TQV4_SoftKeysMidi2::CreateSDSListeners() {
    TQV4_SoftKeysParamsMode::CreateSDSListeners();
    using P = TQV4_SoftKeysMidi2;
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    // Each window has its own state listener, while the front floater listener serves the lights
    // of both.
    Listen<TSRX_AppStateMIDIActionWindowStateHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
    Listen<TSRX_AppStateMIDITempoMeterWindowStateHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
    Listen<TSRX_AppStateFrontmostFloaterWindowHasChangedListener<P, &P::SyncParamLeds>>(unit, name, this);
}
