#include "platform/srx/TSRX_TransportBehaviours.h"

#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_KeyShapes.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_TransportCommands.h"
#include "platform/tarnext/TarnExt.h"

using namespace TransportCommand;

namespace {
constexpr std::uint32_t kOff = 0;
constexpr std::uint32_t kOn = 1;
} // namespace

TSRX_Controller& TSRX_TransportBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }
const TSRX_Controller& TSRX_TransportBehaviours::Unit() const { return static_cast<const TSRX_Controller&>(*this); }

const AppStateRecord& TSRX_TransportBehaviours::State() const { return *Unit().GetAppStateRecord(); }
std::uint32_t TSRX_TransportBehaviours::TransportState() const { return State().GetTransportState(); }
bool TSRX_TransportBehaviours::ShowsMachine(std::uint32_t machine) const {
    return machine == AppStateRecord::kAnyMachine || machine == State().GetMasterMachine();
}

// ---- The shapes ---------------------------------------------------------------------------------------------

void TSRX_TransportBehaviours::AskOnPress(std::uint32_t code, bool pressed, std::int32_t value) {
    if (pressed) Unit().SendTransportCommand(code, value);
}

void TSRX_TransportBehaviours::ChooseOnPress(std::uint32_t code, std::uint32_t current, std::uint32_t choice,
                                             bool pressed) {
    // A choice already made is taken back: a flag goes off, a mode back to none.
    AskOnPress(code, pressed, static_cast<std::int32_t>(current == choice ? kOff : choice));
}

void TSRX_TransportBehaviours::ToggleOnPress(std::uint32_t code, bool on, bool pressed) {
    ChooseOnPress(code, on ? kOn : kOff, kOn, pressed);
}

void TSRX_TransportBehaviours::AskWhileLit(std::uint32_t code, bool pressed, TSRX_Switch* key) {
    if (pressed) Unit().SendTransportCommand(code);
    ShowWhileHeld(key, pressed);
}

void TSRX_TransportBehaviours::Wind(std::uint32_t code, std::uint32_t windingState, WindKey& key, bool pressed) {
    if (pressed) {
        key.down = true;
        key.pressTick = TarnTickCount();
        Unit().SendTransportCommand(code);
        return;
    }
    if (!key.down) return;
    key.down = false;
    // Held, the key winds only while it is down; tapped, the transport keeps winding. Winding that another key
    // has ended already stays ended.
    if (TarnTicksSince(key.pressTick) > kHoldTicks && TransportState() == windingState)
        Unit().SendTransportCommand(kStop);
}

void TSRX_TransportBehaviours::Show(TSRX_Led* led, bool lit) {
    if (led != nullptr) led->SetState(lit);
}

void TSRX_TransportBehaviours::ShowArmed(TSRX_Led* led, bool armed, bool running) {
    if (led == nullptr) return;
    if (!armed || running)
        led->SetState(armed);
    else if (!led->IsFlashing()) // a flash already running keeps its phase
        led->Flash();
}

void TSRX_TransportBehaviours::ShowTransport(TSRX_Led* led, std::uint32_t machine, bool lit) {
    Show(led, lit && ShowsMachine(machine));
}

// ---- Keys and the jog wheel ---------------------------------------------------------------------------------

void TSRX_TransportBehaviours::HandleRewindSwitch(bool pressed) {
    Wind(kRewind, AppStateRecord::kRewinding, mRewind, pressed);
}
void TSRX_TransportBehaviours::HandleFastForwardSwitch(bool pressed) {
    Wind(kFastForward, AppStateRecord::kFastForwarding, mFastForward, pressed);
}
void TSRX_TransportBehaviours::HandleStopSwitch(bool pressed) { AskOnPress(kStop, pressed); }
void TSRX_TransportBehaviours::HandlePlaySwitch(bool pressed) { AskOnPress(kPlay, pressed); }
void TSRX_TransportBehaviours::HandleInstantPlaybackSwitch(bool pressed) { AskOnPress(kInstantPlay, pressed); }
void TSRX_TransportBehaviours::HandleRecordSwitch(bool pressed) {
    ToggleOnPress(kRecordArm, State().IsRecordArmed(), pressed);
}
void TSRX_TransportBehaviours::HandleReturnToZeroSwitch(bool pressed, TSRX_Switch* key) {
    AskWhileLit(kReturnToZero, pressed, key);
}
void TSRX_TransportBehaviours::HandleEndSwitch(bool pressed, TSRX_Switch* key) { AskWhileLit(kEnd, pressed, key); }
void TSRX_TransportBehaviours::HandleScrubSwitch(bool pressed, bool trim) { AskOnPress(kScrub, pressed, trim ? 1 : 0); }
void TSRX_TransportBehaviours::HandleShuttleSwitch(bool pressed, bool trim) {
    AskOnPress(kShuttle, pressed, trim ? 1 : 0);
}

void TSRX_TransportBehaviours::HandleJogWheel(std::int16_t delta, std::int16_t stepsPerTurn) {
    // While the transport shuttles the wheel sets its speed; otherwise it moves the play position.
    if (delta == 0) return;
    const AppStateRecord& state = State();
    Unit().SendJogWheelToken(
        static_cast<std::int32_t>(state.GetTransportState() == AppStateRecord::kShuttle ? kShuttleJog : kJog),
        state.IsModifier1Down() ? 1 : 0, state.IsModifier3Down() ? 1 : 0, delta, stepsPerTurn, 0);
}

void TSRX_TransportBehaviours::HandleMasterRecordSwitch(bool pressed) {
    // Arms every track while none is armed, and disarms them all otherwise.
    ToggleOnPress(kMasterRecord, State().GetRecordCount() > 0, pressed);
}
void TSRX_TransportBehaviours::HandleMasterAutoInputSwitch(bool pressed) {
    ToggleOnPress(kAutoInput, State().IsAutoInputOn(), pressed);
}
void TSRX_TransportBehaviours::HandleVandraOnlineSwitch(bool pressed) {
    ToggleOnPress(kOnline, State().IsVandraOnline(), pressed);
}
void TSRX_TransportBehaviours::HandleLoopPlaybackSwitch(bool pressed) {
    ToggleOnPress(kLoopPlayback, State().IsLoopPlaybackOn(), pressed);
}
void TSRX_TransportBehaviours::HandlePerTrackPunchSwitch(bool pressed) {
    ChooseOnPress(kRecordMode, State().GetRecordMode(), AppStateRecord::kRecordPerTrackPunch, pressed);
}
void TSRX_TransportBehaviours::HandleInstarecSwitch(bool pressed) {
    ChooseOnPress(kRecordMode, State().GetRecordMode(), AppStateRecord::kRecordInstantPunch, pressed);
}
void TSRX_TransportBehaviours::HandleMachineInsSwitch(bool pressed) {
    ToggleOnPress(kMachineFollowSelection, State().IsMachineFollowSelectionOn(), pressed);
}
void TSRX_TransportBehaviours::HandleAutoInsPunchSwitch(bool pressed) {
    ToggleOnPress(kMachineAutoPunch, State().IsMachineAutoPunchOn(), pressed);
}
void TSRX_TransportBehaviours::HandleInsAssemSwitch(bool pressed) {
    ToggleOnPress(kMachineInsertMode, State().IsMachineInsertModeOn(), pressed);
}
void TSRX_TransportBehaviours::HandlePreRollSwitch(bool pressed) {
    ToggleOnPress(kPreRoll, State().IsPreRollOn(), pressed);
}
void TSRX_TransportBehaviours::HandlePostRollSwitch(bool pressed) {
    ToggleOnPress(kPostRoll, State().IsPostRollOn(), pressed);
}
// The mark keys type the in or out point in on the main counter; a second press ends the entry.
void TSRX_TransportBehaviours::HandleMarkInSwitch(bool pressed, TSRX_Switch* /*key*/) {
    ChooseOnPress(kTimeEntry, State().GetTimeEntryMode(), AppStateRecord::kMarkInEntry, pressed);
}
void TSRX_TransportBehaviours::HandleMarkOutSwitch(bool pressed, TSRX_Switch* /*key*/) {
    ChooseOnPress(kTimeEntry, State().GetTimeEntryMode(), AppStateRecord::kMarkOutEntry, pressed);
}

void TSRX_TransportBehaviours::HandleTimeEntryModeSwitch(std::uint32_t field, bool pressed) {
    ChooseOnPress(kTimeEntry, State().GetTimeEntryMode(), field, pressed);
}

// ---- Lights -------------------------------------------------------------------------------------------------

void TSRX_TransportBehaviours::SyncRewindLed(TSRX_Led* led, std::uint32_t machine) {
    ShowTransport(led, machine, TransportState() == AppStateRecord::kRewinding);
}
void TSRX_TransportBehaviours::SyncFastForwardLed(TSRX_Led* led, std::uint32_t machine) {
    ShowTransport(led, machine, TransportState() == AppStateRecord::kFastForwarding);
}
void TSRX_TransportBehaviours::SyncStopLed(TSRX_Led* led, std::uint32_t machine) {
    ShowTransport(led, machine, TransportState() == AppStateRecord::kStopped);
}
void TSRX_TransportBehaviours::SyncPlayLed(TSRX_Led* led, std::uint32_t machine) {
    ShowTransport(led, machine, TransportState() == AppStateRecord::kPlaying);
}

void TSRX_TransportBehaviours::SyncRecordLed(TSRX_Led* led, std::uint32_t machine) {
    // Armed, the key flashes until the transport plays, and records.
    ShowArmed(led, State().IsRecordArmed() && ShowsMachine(machine), TransportState() == AppStateRecord::kPlaying);
}

void TSRX_TransportBehaviours::SyncScrubLed(TSRX_Led* led) { Show(led, TransportState() == AppStateRecord::kScrub); }
void TSRX_TransportBehaviours::SyncShuttleLed(TSRX_Led* led) {
    Show(led, TransportState() == AppStateRecord::kShuttle);
}

void TSRX_TransportBehaviours::SyncMasterRecordLed(TSRX_Led* led) {
    // Armed tracks flash the key until the transport records them.
    const AppStateRecord& state = State();
    ShowArmed(led, state.GetRecordCount() > 0,
              state.IsRecordArmed() && state.GetTransportState() == AppStateRecord::kPlaying);
}

void TSRX_TransportBehaviours::SyncMasterAutoInputLed(TSRX_Led* led) {
    // Auto input governs the armed tracks unless every one of them is set to monitor its input only.
    const AppStateRecord& state = State();
    const std::uint32_t armed = state.GetRecordCount();
    const bool allInputOnly = armed > 0 && state.GetNumTracksInRecordEnableAndInputOnlyMonitor() >= armed;
    Show(led, state.IsAutoInputOn() && !allInputOnly);
}

void TSRX_TransportBehaviours::SyncVandraOnlineLed(TSRX_Led* led) {
    // Online, Vandra waits for its machine's time code while the transport stands.
    ShowArmed(led, State().IsVandraOnline(), TransportState() != AppStateRecord::kStopped);
}

void TSRX_TransportBehaviours::SyncLoopPlaybackLed(TSRX_Led* led) { Show(led, State().IsLoopPlaybackOn()); }
void TSRX_TransportBehaviours::SyncPerTrackPunchLed(TSRX_Led* led) {
    Show(led, State().GetRecordMode() == AppStateRecord::kRecordPerTrackPunch);
}
void TSRX_TransportBehaviours::SyncInstarecLed(TSRX_Led* led) {
    Show(led, State().GetRecordMode() == AppStateRecord::kRecordInstantPunch);
}
void TSRX_TransportBehaviours::SyncMidiMergeRecordLed(TSRX_Led* led) { Show(led, State().IsMIDIMergeRecordOn()); }
void TSRX_TransportBehaviours::SyncMachineInsLed(TSRX_Led* led) { Show(led, State().IsMachineFollowSelectionOn()); }
void TSRX_TransportBehaviours::SynccAutoInsPunchLed(TSRX_Led* led) { Show(led, State().IsMachineAutoPunchOn()); }
void TSRX_TransportBehaviours::SyncInsAssemLed(TSRX_Led* led) { Show(led, State().IsMachineInsertModeOn()); }
void TSRX_TransportBehaviours::SyncPreRollLed(TSRX_Led* led) { Show(led, State().IsPreRollOn()); }
void TSRX_TransportBehaviours::SyncPostRollLed(TSRX_Led* led) { Show(led, State().IsPostRollOn()); }
void TSRX_TransportBehaviours::SyncMarkInLed(TSRX_Led* led) {
    Show(led, State().GetTimeEntryMode() == AppStateRecord::kMarkInEntry);
}
void TSRX_TransportBehaviours::SyncMarkOutLed(TSRX_Led* led) {
    Show(led, State().GetTimeEntryMode() == AppStateRecord::kMarkOutEntry);
}

void TSRX_TransportBehaviours::SyncTimeEntryModeLed(TSRX_Led* led, std::uint32_t field) {
    // The field being typed in flashes until its entry ends.
    ShowArmed(led, State().GetTimeEntryMode() == field, false);
}
