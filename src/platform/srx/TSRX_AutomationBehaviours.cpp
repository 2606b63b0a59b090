/*
 * Turns key presses into changes of Vandra's application state or of track values, and shows that
 * state on lights. A key handler reads the current value through `State()`, works out the new one
 * and hands it to one of the shared shapes, which passes it to the host. No copy of the wanted
 * state is kept here, so a light that shows a field changes when its sync method next runs on an
 * updated record, not when the key goes down. The exception is `RunWhileHeld`, which drives its
 * light from the key itself.
 */
#include "platform/srx/TSRX_AutomationBehaviours.h"

#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TVandraLink.h"

// The cast is unchecked, so an object of this class must be the base part of a `TSRX_Controller`;
// the protected constructor keeps it from being created on its own.
TSRX_Controller& TSRX_AutomationBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

const AppStateRecord& TSRX_AutomationBehaviours::State() { return *Unit().GetAppStateRecord(); }

// ---- The shapes ---------------------------------------------------------------------------------------------

void TSRX_AutomationBehaviours::SetState(EAppStateValue value, std::uint32_t number) {
    // Without a host the change is dropped; nothing is remembered for later.
    if (Unit().GetHost() != nullptr) Unit().GetHost()->SetAppStateValue(value, number);
}

void TSRX_AutomationBehaviours::ToggleOnPress(EAppStateValue value, bool on, bool pressed) {
    // Acts on the press alone, so a press and its release flip the field once: on sends 0, off
    // sends 1.
    if (pressed) SetState(value, on ? 0 : 1);
}

void TSRX_AutomationBehaviours::ChooseOnPress(EAppStateValue value, std::uint32_t current, std::uint32_t chosen,
                                              std::uint32_t none, bool pressed) {
    // With start chosen, the start key sends `none`, while the end key sends `kWriteToEnd` and so
    // replaces start. One field holds the choice, so two targets cannot be chosen together.
    if (pressed) SetState(value, current == chosen ? none : chosen);
}

void TSRX_AutomationBehaviours::RunWhileHeld(std::uint32_t command, bool pressed, TSRX_Led* led) {
    // The light follows the press and the release, but the command goes out on the press only.
    if (led != nullptr) led->SetState(pressed);
    if (pressed) Unit().SendCommandToken(command);
}

void TSRX_AutomationBehaviours::SetSelectedTracks(ETrackValue value, std::int32_t number, bool pressed) {
    if (pressed && Unit().GetHost() != nullptr) Unit().GetHost()->SetTracksValue(kExtentSelectedTracks, value, number);
}

void TSRX_AutomationBehaviours::FlashWhile(bool on, TSRX_Led* led) {
    // A null light is accepted, so callers need not test for one.
    if (led == nullptr) return;
    if (!on)
        led->SetState(false);
    else if (!led->IsFlashing()) // a flash already running keeps its phase
        led->Flash();
}

void TSRX_AutomationBehaviours::LightWhile(bool on, TSRX_Led* led) {
    if (led != nullptr) led->SetState(on);
}

// ---- Keys ---------------------------------------------------------------------------------------------------

void TSRX_AutomationBehaviours::HandleGlobalAutoEnableSwitch(std::int32_t type, bool pressed) {
    // The range test comes before `State()` is asked, so a type outside the enables neither
    // indexes the record nor reaches the host.
    if (type >= 0 && type < AppStateRecord::kNumAutoEnables)
        ToggleOnPress(AutoEnableValue(type), State().IsAutoEnableOn(type), pressed);
}

void TSRX_AutomationBehaviours::HandleAutoWriteToStartSwitch(bool pressed, TSRX_Led* /*led*/) {
    // The key's light is left alone here: `SyncAutoWriteToStartLed` flashes it once the record
    // shows the new target.
    ChooseOnPress(EAppStateValue::AutoWriteTo, State().GetAutoWriteTo(), AppStateRecord::kWriteToStart,
                  AppStateRecord::kWriteToNone, pressed);
}
void TSRX_AutomationBehaviours::HandleAutoWriteToAllSwitch(bool pressed, TSRX_Led* /*led*/) {
    ChooseOnPress(EAppStateValue::AutoWriteTo, State().GetAutoWriteTo(), AppStateRecord::kWriteToAll,
                  AppStateRecord::kWriteToNone, pressed);
}
void TSRX_AutomationBehaviours::HandleAutoWriteToEndSwitch(bool pressed, TSRX_Led* /*led*/) {
    ChooseOnPress(EAppStateValue::AutoWriteTo, State().GetAutoWriteTo(), AppStateRecord::kWriteToEnd,
                  AppStateRecord::kWriteToNone, pressed);
}
void TSRX_AutomationBehaviours::HandleAutoWriteToCurrentSwitch(bool pressed, TSRX_Led* led) {
    RunWhileHeld(AutomationCommand::kWriteToCurrent, pressed, led);
}
void TSRX_AutomationBehaviours::HandleAutoWriteToAllEnabledSwitch(bool pressed, TSRX_Led* led) {
    RunWhileHeld(AutomationCommand::kWriteToAllEnabled, pressed, led);
}
void TSRX_AutomationBehaviours::HandleAutoSuspendSwitch(bool pressed, TSRX_Led* /*led*/) {
    ToggleOnPress(EAppStateValue::AutoSuspended, State().IsAutoSuspended(), pressed);
}

void TSRX_AutomationBehaviours::HandleSuspendGroupsSwitch(EGroupType type, bool pressed) {
    // A group type other than these two is ignored.
    if (type == kMixGroups)
        ToggleOnPress(EAppStateValue::MixGroupsSuspended, State().IsMixGroupsSuspended(), pressed);
    else if (type == kEditGroups)
        ToggleOnPress(EAppStateValue::EditGroupsSuspended, State().IsEditGroupsSuspended(), pressed);
}

void TSRX_AutomationBehaviours::HandleGlobalAutoModeSwitch(EAutoMode mode, bool pressed) {
    SetSelectedTracks(ETrackValue::AutomationMode, mode, pressed);
}

// With one of three selected tracks trimming, a press sends 0 to the selection; the next press,
// once the record shows none trimming, sends 1.
void TSRX_AutomationBehaviours::HandleGlobalAutoTrimSwitch(bool pressed) {
    // Trim goes off on every selected track as soon as one of them trims.
    SetSelectedTracks(ETrackValue::AutomationTrim, State().IsAutoTrimOnSelectedTracks() ? 0 : 1, pressed);
}

// Takes no `pressed` flag, so a caller that answers a key has to filter out the release itself.
void TSRX_AutomationBehaviours::ClearAllSolos() {
    if (Unit().GetHost() != nullptr) Unit().GetHost()->SetTracksValue(kExtentAllTracks, ETrackValue::Solo, 0);
}

void TSRX_AutomationBehaviours::ClearAllMutes() {
    // Mute is a value of a track's outputs, hence another host call than the one for solo.
    if (Unit().GetHost() != nullptr) Unit().GetHost()->SetTracksOutputValue(kExtentAllTracks, EOutputValue::Mute, 0);
}

// ---- Lights -------------------------------------------------------------------------------------------------

void TSRX_AutomationBehaviours::SyncAutoWriteToStartLed(TSRX_Led* led) {
    // This light and the next two compare the same field with different targets, so at most one of
    // the three flashes.
    FlashWhile(State().GetAutoWriteTo() == AppStateRecord::kWriteToStart, led);
}
void TSRX_AutomationBehaviours::SyncAutoWriteToAllLed(TSRX_Led* led) {
    FlashWhile(State().GetAutoWriteTo() == AppStateRecord::kWriteToAll, led);
}
void TSRX_AutomationBehaviours::SyncAutoWriteToEndLed(TSRX_Led* led) {
    FlashWhile(State().GetAutoWriteTo() == AppStateRecord::kWriteToEnd, led);
}
void TSRX_AutomationBehaviours::SyncAutoSuspendLed(TSRX_Led* led) { FlashWhile(State().IsAutoSuspended(), led); }

void TSRX_AutomationBehaviours::SyncSuspendGroupsLed(EGroupType type, TSRX_Led* led) {
    // Each type but `kMixGroups` reads the edit groups' field.
    FlashWhile(type == kMixGroups ? State().IsMixGroupsSuspended() : State().IsEditGroupsSuspended(), led);
}

void TSRX_AutomationBehaviours::SyncAutoModesOnSelectedTracksLed(EAutoMode mode, TSRX_Led* led) {
    LightWhile(State().IsAutoModeOnSelectedTracks(mode), led);
}
void TSRX_AutomationBehaviours::SyncAutoTrimOnSelectedTracksLed(TSRX_Led* led) {
    LightWhile(State().IsAutoTrimOnSelectedTracks(), led);
}
