// The framework's transport behaviours: what the transport, locate, record-mode, machine and audition keys and the
// jog wheel ask of Vandra's transport, and how their lights show it.
//
// A key asks by a transport command (TSRX_TransportCommands.h); Vandra changes its transport and announces the
// change with the state's token, and the light follows from the unit's copy of the application state. Every
// operation is one of a few shapes written once below it: a key that chooses a value on its press (a flag's other
// value, a mode or back to none), a key that asks once on its press, a key that acts at once and lights while
// held, a wind key that latches when tapped and winds only while held when held, a light that shows a flag, a
// light that flashes while something is armed and waits and lights while it runs, and a light of the transport of
// one machine.
#pragma once

#include "platform/srx/SRX_Shared.h"

#include <cstdint>

struct AppStateRecord;
class TSRX_Controller;
class TSRX_Led;
class TSRX_Switch;

class TSRX_TransportBehaviours {
public:
    // ---- Keys and the jog wheel ---------------------------------------------------------------------------------
    void HandleRewindSwitch(bool pressed);
    void HandleFastForwardSwitch(bool pressed);
    void HandleStopSwitch(bool pressed);
    void HandlePlaySwitch(bool pressed);
    void HandleRecordSwitch(bool pressed);
    void HandleInstantPlaybackSwitch(bool pressed);
    void HandleReturnToZeroSwitch(bool pressed, TSRX_Switch* key);
    void HandleEndSwitch(bool pressed, TSRX_Switch* key);
    void HandleScrubSwitch(bool pressed, bool trim);
    void HandleShuttleSwitch(bool pressed, bool trim);
    // A movement of the jog wheel in its steps, of which `stepsPerTurn` make one turn.
    void HandleJogWheel(std::int16_t delta, std::int16_t stepsPerTurn);
    void HandleMasterRecordSwitch(bool pressed);
    void HandleMasterAutoInputSwitch(bool pressed);
    void HandleVandraOnlineSwitch(bool pressed);
    void HandleLoopPlaybackSwitch(bool pressed);
    void HandlePerTrackPunchSwitch(bool pressed);
    void HandleInstarecSwitch(bool pressed);
    void HandleMachineInsSwitch(bool pressed);
    void HandleAutoInsPunchSwitch(bool pressed);
    void HandleInsAssemSwitch(bool pressed);
    void HandlePreRollSwitch(bool pressed);
    void HandlePostRollSwitch(bool pressed);
    void HandleMarkInSwitch(bool pressed, TSRX_Switch* key);
    void HandleMarkOutSwitch(bool pressed, TSRX_Switch* key);
    // Starts typing the time of `field`, an ETimeEntryMode, in; a second press ends the entry.
    void HandleTimeEntryModeSwitch(std::uint32_t field, bool pressed);

    // ---- Lights -------------------------------------------------------------------------------------------------
    // The five transport lights show the transport of `machine`, an EMasterMachine: dark while another machine is
    // the master; kAnyMachine follows the master, whichever it is.
    void SyncRewindLed(TSRX_Led* led, std::uint32_t machine);
    void SyncFastForwardLed(TSRX_Led* led, std::uint32_t machine);
    void SyncStopLed(TSRX_Led* led, std::uint32_t machine);
    void SyncPlayLed(TSRX_Led* led, std::uint32_t machine);
    void SyncRecordLed(TSRX_Led* led, std::uint32_t machine);
    void SyncScrubLed(TSRX_Led* led);
    void SyncShuttleLed(TSRX_Led* led);
    void SyncMasterRecordLed(TSRX_Led* led);
    void SyncMasterAutoInputLed(TSRX_Led* led);
    void SyncVandraOnlineLed(TSRX_Led* led);
    void SyncLoopPlaybackLed(TSRX_Led* led);
    void SyncPerTrackPunchLed(TSRX_Led* led);
    void SyncInstarecLed(TSRX_Led* led);
    void SyncMidiMergeRecordLed(TSRX_Led* led);
    void SyncMachineInsLed(TSRX_Led* led);
    void SynccAutoInsPunchLed(TSRX_Led* led);
    void SyncInsAssemLed(TSRX_Led* led);
    void SyncPreRollLed(TSRX_Led* led);
    void SyncPostRollLed(TSRX_Led* led);
    void SyncMarkInLed(TSRX_Led* led);
    void SyncMarkOutLed(TSRX_Led* led);
    void SyncTimeEntryModeLed(TSRX_Led* led, std::uint32_t field);

protected:
    TSRX_TransportBehaviours() = default;
    ~TSRX_TransportBehaviours() = default;

private:
    // A wind key: whether it is down, and since when.
    struct WindKey {
        bool down = false;
        std::uint32_t pressTick = 0;
    };

    TSRX_Controller& Unit();
    const TSRX_Controller& Unit() const;
    const AppStateRecord& State() const;
    std::uint32_t TransportState() const;
    bool ShowsMachine(std::uint32_t machine) const;
    // The shapes.
    void AskOnPress(std::uint32_t code, bool pressed, std::int32_t value = 0);
    void ToggleOnPress(std::uint32_t code, bool on, bool pressed);
    void ChooseOnPress(std::uint32_t code, std::uint32_t current, std::uint32_t choice, bool pressed);
    void AskWhileLit(std::uint32_t code, bool pressed, TSRX_Switch* key);
    void Wind(std::uint32_t code, std::uint32_t windingState, WindKey& key, bool pressed);
    void Show(TSRX_Led* led, bool lit);
    void ShowArmed(TSRX_Led* led, bool armed, bool running);
    void ShowTransport(TSRX_Led* led, std::uint32_t machine, bool lit);

    WindKey mRewind;
    WindKey mFastForward;
};
