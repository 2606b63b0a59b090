/*
 * Turns MIDI keys into command tokens and shows the application's state on their lights. Keys and
 * lights read the same AppStateRecord; a key sends the wanted new value and stores nothing, so its
 * light changes only after the record has changed and a Sync method runs. The panel keys of a
 * window share one value in the record, so no two different panels of a window light together.
 */
#include "platform/srx/TSRX_MidiBehaviours.h"

#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_SessionCommands.h"

using namespace SessionCommand;

TSRX_Controller& TSRX_MidiBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }
// The record is dereferenced at once, so it must exist before a handler or Sync method runs, even
// for a release or a null light.
const AppStateRecord& TSRX_MidiBehaviours::State() const {
    return *static_cast<const TSRX_Controller&>(*this).GetAppStateRecord();
}

// The token carries the target value, not a request to flip: with the state on, a press sends 0. A
// second press before the record updates sends the same value again.
void TSRX_MidiBehaviours::ToggleOnPress(std::uint32_t code, bool on, bool pressed) {
    if (pressed) Unit().SendCommandToken(code, on ? 0 : 1);
}
// The key of the panel already shown sends 0: with panel 3 shown, the key for 3 sends 0 and the
// key for 2 sends 2.
void TSRX_MidiBehaviours::PanelOnPress(std::uint32_t code, std::uint32_t shown, std::int32_t panel, bool pressed) {
    if (pressed) Unit().SendCommandToken(code, shown == static_cast<std::uint32_t>(panel) ? 0 : panel);
}
void TSRX_MidiBehaviours::Show(TSRX_Led* led, bool lit) {
    if (led != nullptr) led->SetState(lit);
}

void TSRX_MidiBehaviours::HandleMidiWaitForNoteSwitch(bool pressed) {
    ToggleOnPress(kMidiWaitForNote, State().IsMIDIWaitForNoteOn(), pressed);
}
void TSRX_MidiBehaviours::HandleMidiCountoffSwitch(bool pressed) {
    ToggleOnPress(kMidiCountoff, State().IsMIDICountoffOn(), pressed);
}
void TSRX_MidiBehaviours::HandleMidiMergeRecordSwitch(bool pressed) {
    ToggleOnPress(kMidiMergeRecord, State().IsMIDIMergeRecordOn(), pressed);
}
void TSRX_MidiBehaviours::HandleMidiClickSwitch(bool pressed) {
    ToggleOnPress(kMidiClick, State().IsMIDIClickOn(), pressed);
}

void TSRX_MidiBehaviours::HandleMidiTransposePanelSwitch(bool pressed) {
    PanelOnPress(kMidiActionPanel, State().GetMIDIActionWindowPanel(), kTransposePanel, pressed);
}
void TSRX_MidiBehaviours::HandleMidiVelocityPanelSwitch(bool pressed) {
    PanelOnPress(kMidiActionPanel, State().GetMIDIActionWindowPanel(), kVelocityPanel, pressed);
}
void TSRX_MidiBehaviours::HandleMidiSplitNotesPanelSwitch(bool pressed) {
    PanelOnPress(kMidiActionPanel, State().GetMIDIActionWindowPanel(), kSplitNotesPanel, pressed);
}
void TSRX_MidiBehaviours::HandleMidiSelectNotesPanelSwitch(bool pressed) {
    PanelOnPress(kMidiActionPanel, State().GetMIDIActionWindowPanel(), kSelectNotesPanel, pressed);
}
void TSRX_MidiBehaviours::HandleMidiQuantizePanelSwitch(bool pressed) {
    PanelOnPress(kMidiActionPanel, State().GetMIDIActionWindowPanel(), kQuantizePanel, pressed);
}
void TSRX_MidiBehaviours::HandleMidiInputQuantizePanelSwitch(bool pressed) {
    PanelOnPress(kMidiActionPanel, State().GetMIDIActionWindowPanel(), kInputQuantizePanel, pressed);
}
// Tempo and meter use their own code and record value, so one of them can be lit alongside an
// action panel.
void TSRX_MidiBehaviours::HandleMidiChangeTempoPanelSwitch(bool pressed) {
    PanelOnPress(kMidiTempoMeterPanel, State().GetMIDITempoMeterWindowPanel(), kTempoPanel, pressed);
}
void TSRX_MidiBehaviours::HandleMidiChangeMeterPanelSwitch(bool pressed) {
    PanelOnPress(kMidiTempoMeterPanel, State().GetMIDITempoMeterWindowPanel(), kMeterPanel, pressed);
}

void TSRX_MidiBehaviours::SyncMidiWaitForNoteLed(TSRX_Led* led) { Show(led, State().IsMIDIWaitForNoteOn()); }
void TSRX_MidiBehaviours::SyncMidiCountoffLed(TSRX_Led* led) { Show(led, State().IsMIDICountoffOn()); }
void TSRX_MidiBehaviours::SyncMidiClickLed(TSRX_Led* led) { Show(led, State().IsMIDIClickOn()); }
// A panel of 0 lights when the record holds 0, the value that a press on the shown panel's key
// sends.
void TSRX_MidiBehaviours::SyncMIDIActionWindowPanelLed(std::int32_t panel, TSRX_Led* led) {
    Show(led, State().GetMIDIActionWindowPanel() == static_cast<std::uint32_t>(panel));
}
void TSRX_MidiBehaviours::SyncMIDITempoMeterWindowPanelLed(std::int32_t panel, TSRX_Led* led) {
    Show(led, State().GetMIDITempoMeterWindowPanel() == static_cast<std::uint32_t>(panel));
}
