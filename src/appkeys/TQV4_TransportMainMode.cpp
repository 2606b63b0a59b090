/*
 * Turns the transport section's key and jog-wheel messages into commands for Vandra, and Vandra's
 * state changes into lights. BindComponents resolves the set's components first, then the message
 * and state listeners route input and state to the handlers and sync methods below. Handlers
 * mostly send and leave the light alone: it changes when Vandra's state or the controller's echo
 * comes back through a listener. The exceptions are the trim flag, the audition mode and the
 * instant-playback light, which are set here directly. SyncComponents repaints everything from the
 * current state and the mode's own flags.
 */
#include "appkeys/TQV4_TransportMainMode.h"

#include "appkeys/TQV4_App2SRXTransportPlayMessage.h"
#include "core/TQV4_Controller.h"
#include "core/TQV4_CoreTokens.h"
#include "core/TQV4_GlobalEchoListeners.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_IOMgr.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Rotary.h"
#include "platform/srx/TSRX_TransportCommands.h"
#include "platform/tarnext/TarnExt.h"

#include <initializer_list>

using Mode = TQV4_TransportMainMode;
using namespace TransportCommand;

namespace {

// The components of the set, by index.
namespace Index {
// The values are positions in the component set, so they have to match the surface's layout. Two
// ranges are filled by loops from their first entry: the machine keys take 9 to 13 and the
// audition keys 22 to 25, the latter in the order of AuditionKey.
enum : std::int16_t {
    kJogWheel = 0,
    kScrub = 1,
    kShuttle = 2,
    kRewind = 3,
    kFastForward = 4,
    kStop = 5,
    kPlay = 6,
    kRecord = 7,
    kTrim = 8,
    kFirstMachineKey = 9,
    kMachinePlay = 12,
    kMachineRecord = 13,
    kReturnToZero = 14,
    kEnd = 15,
    kInstantPlayback = 18,
    kMasterRecord = 19,
    kMasterAutoInput = 20,
    kAudition = 21,
    kFirstAuditionKey = 22,
    kVandraOnline = 26,
    k9PinRemote = 27,
    kMachineOnline = 28,
    kLoopPlayback = 29,
    kPerTrackPunch = 30,
    kInstarec = 31,
    kTrackArm = 32,
    kMachineIns = 33,
    kAutoInsPunch = 34,
    kInsAssem = 35,
    kMach1 = 36,
    kMidiMergeRecord = 40,
};
} // namespace Index

constexpr std::uint32_t kSendFlags = 0;
// The superfader announces a mode change to the banks.
constexpr std::uint8_t kAnnounceMode = 1;
// The jog token of the Trim key: no movement, only the trim of the scrub or shuttle in progress.
constexpr std::int32_t kSwitchTrim = 1;

// The soft-key messages, laid out over the twelve six-character cells.
constexpr std::string_view kSelectMachineMasterText = "PleaseSelectMchineMaster";
// Indexed by the master machine less kHost. The padding places the words: "Transport" and
// "Controls" are each filled up to twelve characters, so the three words start at characters 0, 12
// and 24, which are cells 0, 2 and 4 of six characters each. Changing a word means adjusting its
// spaces.
constexpr std::array<std::string_view, AppStateRecord::kNumMachines> kMasterMachineTexts = {
    "Transport   Controls    Vandra     ",
    "Transport   Controls    SerialMach",
    "Transport   Controls    ADAT",
    "Transport   Controls    MMC",
};

// What each audition key does: its commands in audition mode, and the framework's behaviour and light outside it.
struct AuditionKeyRow {
    // The plain command, sent unless modifiers 3 and 4 are both down.
    std::uint32_t code;
    // Sent instead of the plain command while modifiers 3 and 4 are held together.
    std::uint32_t throughCode;
    // The mark behaviours need the key itself and the roll behaviours do not; one signature lets a
    // single call serve all four rows.
    void (*pass)(TSRX_Controller& unit, bool pressed, TSRX_Switch* key);
    void (*sync)(TSRX_Controller& unit, TSRX_Led* led);
};
// The rows are indexed by AuditionKey, so their order must follow that enum. The first two keys
// share one through command around the in point and the last two share one around the out point.
// The lambdas capture nothing, which is what lets them convert to plain function pointers in a
// constant table.
constexpr std::array<AuditionKeyRow, Mode::kNumAuditionKeys> kAuditionKeys = {{
    {kPlayUpToIn, kPlayThroughIn, [](TSRX_Controller& u, bool p, TSRX_Switch*) { u.HandlePreRollSwitch(p); },
     [](TSRX_Controller& u, TSRX_Led* l) { u.SyncPreRollLed(l); }},
    {kPlayFromIn, kPlayThroughIn, [](TSRX_Controller& u, bool p, TSRX_Switch* k) { u.HandleMarkInSwitch(p, k); },
     [](TSRX_Controller& u, TSRX_Led* l) { u.SyncMarkInLed(l); }},
    {kPlayUpToOut, kPlayThroughOut, [](TSRX_Controller& u, bool p, TSRX_Switch* k) { u.HandleMarkOutSwitch(p, k); },
     [](TSRX_Controller& u, TSRX_Led* l) { u.SyncMarkOutLed(l); }},
    {kPlayFromOut, kPlayThroughOut, [](TSRX_Controller& u, bool p, TSRX_Switch*) { u.HandlePostRollSwitch(p); },
     [](TSRX_Controller& u, TSRX_Led* l) { u.SyncPostRollLed(l); }},
}};

} // namespace

TQV4_TransportMainMode::TQV4_TransportMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_KeyMode(controller, set, 0) {}

TQV4_TransportMainMode::~TQV4_TransportMainMode() = default;

// The record is dereferenced without a test, so the controller must have one whenever a handler or
// a sync runs.
const AppStateRecord& TQV4_TransportMainMode::State() const { return *mController->GetAppStateRecord(); }

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_TransportMainMode::BindComponents(const Components& components) {
    // Everything below works with these pointers. A component can be absent, so code that compares
    // or dereferences one has to allow for null.
    BindComponent(mJogWheel, Index::kJogWheel, components);
    BindComponent(mScrub, Index::kScrub, components);
    BindComponent(mShuttle, Index::kShuttle, components);
    BindComponent(mRewind, Index::kRewind, components);
    BindComponent(mFastForward, Index::kFastForward, components);
    BindComponent(mStop, Index::kStop, components);
    BindComponent(mPlay, Index::kPlay, components);
    BindComponent(mRecord, Index::kRecord, components);
    BindComponent(mTrimKey, Index::kTrim, components);
    // The five keys land at indices 9 to 13, so array entry 3 is the machine's play key (12 - 9)
    // and entry 4 its record key (13 - 9). The flash list below uses the same subtraction.
    for (std::size_t i = 0; i < kNumMachineKeys; ++i)
        BindComponent(mMachineKeys[i], static_cast<std::int16_t>(Index::kFirstMachineKey + i), components);
    BindComponent(mReturnToZero, Index::kReturnToZero, components);
    BindComponent(mEnd, Index::kEnd, components);
    BindComponent(mInstantPlayback, Index::kInstantPlayback, components);
    BindComponent(mMasterRecord, Index::kMasterRecord, components);
    BindComponent(mMasterAutoInput, Index::kMasterAutoInput, components);
    BindComponent(mAuditionModeKey, Index::kAudition, components);
    // Entry i has to be the key of AuditionKey i, because the command table and the listeners use
    // the same index.
    for (std::size_t i = 0; i < kNumAuditionKeys; ++i)
        BindComponent(mAuditionKeys[i], static_cast<std::int16_t>(Index::kFirstAuditionKey + i), components);
    BindComponent(mVandraOnline, Index::kVandraOnline, components);
    BindComponent(m9PinRemote, Index::k9PinRemote, components);
    BindComponent(mMachineOnline, Index::kMachineOnline, components);
    BindComponent(mLoopPlayback, Index::kLoopPlayback, components);
    BindComponent(mPerTrackPunch, Index::kPerTrackPunch, components);
    BindComponent(mInstarec, Index::kInstarec, components);
    // This one is a light without a key: it is bound and synced, but no message listener is made
    // for it.
    BindComponent(mMidiMergeRecord, Index::kMidiMergeRecord, components);
    BindComponent(mMachineIns, Index::kMachineIns, components);
    BindComponent(mAutoInsPunch, Index::kAutoInsPunch, components);
    BindComponent(mInsAssem, Index::kInsAssem, components);
    BindComponent(mTrackArm, Index::kTrackArm, components);
    BindComponent(mMach1, Index::kMach1, components);

    // The lights that can flash follow the framework's flash phase.
    const std::initializer_list<TSRX_Component*> flashing = {
        mPlay,
        mRecord,
        mMachineKeys[Index::kMachinePlay - Index::kFirstMachineKey],
        mMachineKeys[Index::kMachineRecord - Index::kFirstMachineKey],
        mTrimKey,
        mMasterRecord,
        mAuditionKeys[kPreRoll],
        mAuditionKeys[kMarkIn],
        mAuditionKeys[kMarkOut],
        mAuditionKeys[kPostRoll],
        mVandraOnline};
    // The list holds copies of the pointers as they were when it was built, so it has to stay
    // below the binds; built earlier, it would hold stale or null pointers. Missing components are
    // skipped.
    for (TSRX_Component* component : flashing)
        if (component != nullptr) AddFlashComponent(component);
}

// Each listener is built from a bound component and this mode, so BindComponents has to come
// first. The new objects are handed straight to AddIncomingMessageListener and no pointer to them
// is kept here.
void TQV4_TransportMainMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TJogWheelTouchListener(mJogWheel, this));
    AddIncomingMessageListener(new TJogWheelListener(mJogWheel, this));
    AddIncomingMessageListener(new TScrubSwitchListener(mScrub, this));
    AddIncomingMessageListener(new TShuttleSwitchListener(mShuttle, this));
    AddIncomingMessageListener(new TRewindSwitchListener(mRewind, this));
    AddIncomingMessageListener(new TFastForwardSwitchListener(mFastForward, this));
    AddIncomingMessageListener(new TStopSwitchListener(mStop, this));
    AddIncomingMessageListener(new TPlaySwitchListener(mPlay, this));
    AddIncomingMessageListener(new TRecordSwitchListener(mRecord, this));
    AddIncomingMessageListener(new TTrimSwitchListener(mTrimKey, this));
    // The machine keys are addressed by position, 0 to 4, matching set indices 9 to 13. Their
    // presses end in IgnoreKey, and their lights are only ever cleared by this mode.
    AddIncomingMessageListener(new TMachineRewindSwitchListener(mMachineKeys[0], this));
    AddIncomingMessageListener(new TMachineFastForwardSwitchListener(mMachineKeys[1], this));
    AddIncomingMessageListener(new TMachineStopSwitchListener(mMachineKeys[2], this));
    AddIncomingMessageListener(new TMachinePlaySwitchListener(mMachineKeys[3], this));
    AddIncomingMessageListener(new TMachineRecordSwitchListener(mMachineKeys[4], this));
    AddIncomingMessageListener(new TReturnToZeroSwitchListener(mReturnToZero, this));
    AddIncomingMessageListener(new TEndSwitchListener(mEnd, this));
    AddIncomingMessageListener(new TInstantPlaybackSwitchListener(mInstantPlayback, this));
    AddIncomingMessageListener(new TMasterRecordSwitchListener(mMasterRecord, this));
    AddIncomingMessageListener(new TMasterAutoInputSwitchListener(mMasterAutoInput, this));
    AddIncomingMessageListener(new TAuditionSwitchListener(mAuditionModeKey, this));
    // Each of these four types has its AuditionKey compiled in, so the array index and the
    // listener type on a line must name the same key. A mismatch would light one key and run
    // another one's command.
    AddIncomingMessageListener(new TPreRollSwitchListener(mAuditionKeys[kPreRoll], this));
    AddIncomingMessageListener(new TMarkInSwitchListener(mAuditionKeys[kMarkIn], this));
    AddIncomingMessageListener(new TMarkOutSwitchListener(mAuditionKeys[kMarkOut], this));
    AddIncomingMessageListener(new TPostRollSwitchListener(mAuditionKeys[kPostRoll], this));
    AddIncomingMessageListener(new TVandraOnlineSwitchListener(mVandraOnline, this));
    AddIncomingMessageListener(new T9PinRemoteSwitchListener(m9PinRemote, this));
    AddIncomingMessageListener(new TMachineOnlineSwitchListener(mMachineOnline, this));
    AddIncomingMessageListener(new TLoopPBSwitchListener(mLoopPlayback, this));
    AddIncomingMessageListener(new TPerTrackPunchSwitchListener(mPerTrackPunch, this));
    AddIncomingMessageListener(new TInstarecSwitchListener(mInstarec, this));
    AddIncomingMessageListener(new TTrackArmChannelStripsSwitchListener(mTrackArm, this));
    AddIncomingMessageListener(new TMachineInsSwitchListener(mMachineIns, this));
    AddIncomingMessageListener(new TAutoInsPunchSwitchListener(mAutoInsPunch, this));
    AddIncomingMessageListener(new TInsAssemSwitchListener(mInsAssem, this));
    AddIncomingMessageListener(new TMach1SwitchListener(mMach1, this));
}

// Each listener type carries the member function to call as a template argument. All of them
// subscribe under the unit's own controller name.
void TQV4_TransportMainMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    // The busiest of these: besides the transport lights it moves the audition queue on and tells
    // the surface whether the transport runs.
    Listen<TSRX_AppStateTransportHasChangedListener<Mode, &Mode::TransportStateHasChanged>>(unit, name, this);
    Listen<TSRX_AppStateTrimScrubFromCSHasChangedListener<Mode, &Mode::SyncTrimLed>>(unit, name, this);
    Listen<TSRX_AppStatePreRollEnableHasChangedListener<Mode, &Mode::PreRollEnableHasChanged>>(unit, name, this);
    Listen<TSRX_AppStatePostRollEnableHasChangedListener<Mode, &Mode::PostRollEnableHasChanged>>(unit, name, this);
    Listen<TSRX_AppStateTimeEntryModeHasChangedListener<Mode, &Mode::TimeEntryModeHasChanged>>(unit, name, this);
    Listen<TSRX_AppStateLoopPlaybackHasChangedListener<Mode, &Mode::SyncLoopPlaybackLed>>(unit, name, this);
    Listen<TSRX_AppStateRecordModeHasChangedListener<Mode, &Mode::RecordModeHasChanged>>(unit, name, this);
    // The auto-input light is refreshed from three sources: the monitor mode here, the count of
    // input-only tracks below, and the record count through RecordCountHasChanged.
    Listen<TSRX_AppStateRecordMonitorModeHasChangedListener<Mode, &Mode::SyncMasterAutoInputLed>>(unit, name, this);
    Listen<TSRX_AppStateRecordCountHasChangedListener<Mode, &Mode::RecordCountHasChanged>>(unit, name, this);
    Listen<
        TSRX_AppStateNumTracksInRecordEnableAndInputOnlyMonitorHasChangedListener<Mode, &Mode::SyncMasterAutoInputLed>>(
        unit, name, this);
    Listen<TSRX_AppStateMIDIMergeRecordHasChangedListener<Mode, &Mode::SyncMidiMergeRecordLed>>(unit, name, this);
    Listen<TSRX_AppStateMachineFollowSelectionHasChangedListener<Mode, &Mode::SyncMachineInsLed>>(unit, name, this);
    Listen<TSRX_AppStateMachineRecordProtocolHasChangedListener<Mode, &Mode::SyncAutoInsPunchLed>>(unit, name, this);
    Listen<TSRX_AppStateMachineRecordModeHasChangedListener<Mode, &Mode::SyncInsAssemLed>>(unit, name, this);
    // This is the echo that HandleTrackArmChannelStripsKey relies on; without it the Track Arm
    // light would change only at a full sync.
    Listen<TQV4_GlobalSuperfaderModeHasChangedListener<Mode, &Mode::SyncTrackArmLed>>(unit, name, this);
    // The confirming text comes from here and not from the Mach 1 key's handler, so it appears
    // once the master has changed, whatever caused the change.
    Listen<TSRX_MasterMachineHasChangedListener<Mode, &Mode::ShowMasterMachineMessage>>(unit, name, this);
}

// ---- Keys -----------------------------------------------------------------------------------------------------

void TQV4_TransportMainMode::HandleReturnToZeroKey(bool pressed) {
    mController->HandleReturnToZeroSwitch(pressed, mReturnToZero);
}

void TQV4_TransportMainMode::HandleEndKey(bool pressed) { mController->HandleEndSwitch(pressed, mEnd); }

void TQV4_TransportMainMode::HandleInstantPlaybackKey(bool pressed) {
    // Lit while held; the next change of the transport puts it out.
    Light(mInstantPlayback, pressed);
    mController->HandleInstantPlaybackSwitch(pressed);
}

void TQV4_TransportMainMode::HandleTrackArmChannelStripsKey(bool pressed) {
    // Releases do nothing, and neither does a press while the wheel is scrubbing or shuttling.
    // Otherwise the key toggles: TrackArm goes back to Normal, and any mode other than TrackArm
    // goes to TrackArm.
    if (State().IsScrubbingOrShuttling(true) || !pressed) return;
    // The light follows the controller's echo of the new mode.
    const SuperfaderMode next = Controller().GetGlobalSuperfaderMode() == SuperfaderMode::TrackArm
                                    ? SuperfaderMode::Normal
                                    : SuperfaderMode::TrackArm;
    // The mode goes out to all controllers and is not stored here, so the next press decides from
    // the controller's global mode and not from a copy that could differ.
    mController->SendAllControllersToken(SSetGlobalSuperfaderModeToken(static_cast<std::int16_t>(next), kAnnounceMode));
    mController->IncChangeCount();
}

// A press has three outcomes, tried in order. With modifier 2 down, the master steps to the next
// machine, whatever is selected. Without it, the selected machine becomes master if it is not so
// already. If it is, there is nothing to change and the soft keys ask for a selection.
void TQV4_TransportMainMode::HandleMachineMasterSwitch(bool pressed) {
    if (!pressed) return;
    const AppStateRecord& state = State();
    if (state.IsModifier2Down())
        mController->SendTransportCommand(kNextMasterMachine);
    else if (state.GetMasterMachine() != state.GetSelectedMachine())
        mController->SendCommandToken(kSetMasterMachine, static_cast<std::int32_t>(state.GetSelectedMachine()));
    else
        ShowSoftKeysMessage(kSelectMachineMasterText);
}

// Say the last forward was at tick 99. A delta of 3 at tick 100 is forwarded as 3 and the sum
// returns to 0. A delta of 2 in the same tick is only added. A delta of 4 at tick 101 makes the
// sum 6, and that is forwarded, so no movement is lost while the wheel keeps turning.
void TQV4_TransportMainMode::HandleJogWheelDelta(std::int16_t delta) {
    mJogSum += delta;
    // At most once a tick: whenever the clock reads another tick than at the last forward, across its wrap too.
    // A sum held here goes with the next movement; no idle pass flushes it.
    if (TarnTickCount() == mJogTick) return;
    mController->HandleJogWheel(static_cast<std::int16_t>(mJogSum), kJogStepsPerTurn);
    mJogSum = 0;
    // The clock is read again after the forward. If the forward itself ran into a new tick, that
    // tick counts as used and the next movement waits for another one.
    mJogTick = TarnTickCount();
}

// Both halves are sent so that the key does not stay down on Vandra's side.
void TQV4_TransportMainMode::EndScrubOrShuttle() {
    mController->SendKeyToken(kEndKey, 0, kVirtualKeyDown);
    mController->SendKeyToken(kEndKey, 0, kVirtualKeyUp);
}

// Scrub toggles: a press while Vandra scrubs ends it, and a press in any other transport state
// starts from the framework's behaviour with the local trim flag. The release goes to the
// framework in either case, even when its press ended the scrub.
void TQV4_TransportMainMode::HandleScrubKey(bool pressed) {
    if (pressed && State().GetTransportState() == AppStateRecord::kScrub)
        EndScrubOrShuttle();
    else
        mController->HandleScrubSwitch(pressed, mTrim != 0);
}

// The same toggle for the shuttle. A press of Shuttle during a scrub does not end the scrub here;
// it goes to the framework like any other start.
void TQV4_TransportMainMode::HandleShuttleKey(bool pressed) {
    if (pressed && State().GetTransportState() == AppStateRecord::kShuttle)
        EndScrubOrShuttle();
    else
        mController->HandleShuttleSwitch(pressed, mTrim != 0);
}

void TQV4_TransportMainMode::HandleTrimKey(bool pressed) {
    if (!pressed) return;
    const AppStateRecord& state = State();
    // Read once, so that the test below and the choice between the jog and shuttle tokens rest on
    // the same state.
    const std::uint32_t transport = state.GetTransportState();
    // Both conditions are needed. If Vandra's trim is on but neither a scrub nor a shuttle runs,
    // there is nothing to send a jog token for, and the press changes the local flag.
    if (state.IsTrimScrubFromCSOn() && (transport == AppStateRecord::kScrub || transport == AppStateRecord::kShuttle)) {
        // Vandra trims already: the key switches its trim, the local flag stays as it is.
        mController->SendJogWheelToken(
            static_cast<std::int32_t>(transport == AppStateRecord::kScrub ? kJog : kShuttleJog),
            state.IsModifier1Down() ? 1 : 0, state.IsModifier3Down() ? 1 : 0, 0, 0, kSwitchTrim);
        // No light is set on this path: the trim listener calls SyncTrimLed when Vandra's trim
        // changes.
        return;
    }
    // The flag reaches the framework only as an argument of the next Scrub or Shuttle key, so
    // changing it sends nothing by itself.
    mTrim = mTrim != 0 ? 0 : 1;
    SyncTrimLed();
}

void TQV4_TransportMainMode::HandleAuditionModeKey(bool pressed) {
    // The pending keys stay as they are: the queue still advances while audition mode is off.
    if (!pressed) return;
    // The mode is local, so no listener reports it and its light is set here. The four audition
    // keys then need a full refresh, because their lights change meaning: playing audition in one
    // mode, framework state in the other. That also catches up on enable and time-entry changes
    // skipped while audition mode was on.
    mAuditionMode = mAuditionMode != 0 ? 0 : 1;
    Light(mAuditionModeKey, mAuditionMode != 0);
    SyncAuditionKeyLeds();
}

void TQV4_TransportMainMode::HandleAuditionKey(AuditionKey key, bool pressed) {
    const AuditionKeyRow& row = kAuditionKeys[key];
    TSRX_Switch* keySwitch = mAuditionKeys[key];
    // Outside audition mode the framework gets both press and release, since its behaviours may
    // act on either.
    if (mAuditionMode == 0) {
        row.pass(*mController, pressed, keySwitch);
        return;
    }
    // Only the press acts in audition mode. For example, with an empty queue, Pre-Roll becomes the
    // first pending key. Mark In pressed before a stop becomes the second, and Mark Out pressed
    // after that replaces Mark In. The next stop then moves Mark Out to the front and leaves the
    // second place empty.
    if (!pressed) return;
    // A key pressed while another one's audition plays waits behind it, in place of any that waited before. The
    // lights follow the transport.
    (mFirstPending != nullptr ? mSecondPending : mFirstPending) = keySwitch;
    const AppStateRecord& state = State();
    // The command is sent at once even for a key that waits; the queue only decides which light
    // flashes and delays nothing.
    mController->SendTransportCommand(state.IsModifier3Down() && state.IsModifier4Down() ? row.throughCode : row.code);
}

// ---- Vandra's state -------------------------------------------------------------------------------------------

void TQV4_TransportMainMode::TransportStateHasChanged() {
    // The order matters in one place: the audition queue has to move on before the audition lights
    // are synced, because they compare each key with the first pending one.
    SyncTransportLeds();
    // The instant-playback light was set by the key's press and has no state of its own to follow,
    // so any transport change clears it, even while the key is held.
    Clear(mInstantPlayback);
    mController->SyncVandraOnlineLed(mVandraOnline);
    mController->SyncMasterRecordLed(mMasterRecord);
    for (TSRX_Switch* key : mMachineKeys)
        Clear(key);
    SyncMach1Led();
    // A stop ends the audition that played: the key behind it moves up.
    if (State().GetTransportState() == AppStateRecord::kStopped && mFirstPending != nullptr) {
        // With nothing waiting, the second pointer is null and this empties the queue. The move
        // happens once for each stop that is reported, so two waiting keys need two stops to
        // clear.
        mFirstPending = mSecondPending;
        mSecondPending = nullptr;
    }
    // Outside audition mode these lights do not show the transport; their own listeners keep them
    // current.
    if (mAuditionMode != 0) SyncAuditionKeyLeds();
    SendTransportPlayState();
}

// In audition mode the light tells which audition plays, so the enable state must not overwrite
// it. HandleAuditionModeKey refreshes it when the mode ends.
void TQV4_TransportMainMode::PreRollEnableHasChanged() {
    if (mAuditionMode == 0) SyncAuditionKeyLed(kPreRoll);
}

void TQV4_TransportMainMode::PostRollEnableHasChanged() {
    if (mAuditionMode == 0) SyncAuditionKeyLed(kPostRoll);
}

// All four keys are refreshed, since the framework's lights for them can depend on this mode.
void TQV4_TransportMainMode::TimeEntryModeHasChanged() {
    if (mAuditionMode == 0) SyncAuditionKeyLeds();
}

// Also called by SyncComponents, as the shared refresh of these two lights.
void TQV4_TransportMainMode::RecordModeHasChanged() {
    mController->SyncPerTrackPunchLed(mPerTrackPunch);
    mController->SyncInstarecLed(mInstarec);
}

void TQV4_TransportMainMode::RecordCountHasChanged() {
    mController->SyncMasterRecordLed(mMasterRecord);
    SyncMasterAutoInputLed();
}

void TQV4_TransportMainMode::SendTransportPlayState() {
    // Every state but stopped counts as running, so a scrub or a shuttle is reported as running
    // too.
    const TQV4_App2SRXTransportPlayMessage message(State().GetTransportState() != AppStateRecord::kStopped);
    // Without an I/O manager the frame is dropped and not kept for later; the next transport
    // change or full sync sends the state afresh.
    if (TSRX_IOMgr* io = mController->GetIOMgr()) io->SendOutgoingMessage(message, kSendFlags);
}

void TQV4_TransportMainMode::ShowMasterMachineMessage() {
    // The value is unsigned, so the lower bound matters: a master below kHost would wrap in the
    // subtraction and give a huge index. A value outside the range shows no message. kHost itself
    // gives index 0, the text that names Vandra.
    const std::uint32_t master = State().GetMasterMachine();
    if (master >= AppStateRecord::kHost && master <= AppStateRecord::kNumMachines)
        ShowSoftKeysMessage(kMasterMachineTexts[master - AppStateRecord::kHost]);
}

void TQV4_TransportMainMode::ShowSoftKeysMessage(std::string_view text) {
    mController->SendAllControllersToken(SDisplaySoftKeysMessageToken(SoftKeysMessageText(text)));
}

// ---- Lights ---------------------------------------------------------------------------------------------------

void TQV4_TransportMainMode::SyncComponents() {
    TSRX_ComponentInterpreter::SyncComponents();
    SyncTransportLeds();
    SyncTrimLed();
    for (TSRX_Switch* key : mMachineKeys)
        Clear(key);
    Clear(mInstantPlayback);
    mController->SyncMasterRecordLed(mMasterRecord);
    SyncMasterAutoInputLed();
    Light(mAuditionModeKey, mAuditionMode != 0);
    SyncAuditionKeyLeds();
    mController->SyncVandraOnlineLed(mVandraOnline);
    SyncLoopPlaybackLed();
    RecordModeHasChanged();
    SyncMidiMergeRecordLed();
    // Sent even if nothing changed, so that the surface learns the play state without waiting for
    // the next transport change.
    SendTransportPlayState();
    SyncMachineInsLed();
    SyncAutoInsPunchLed();
    SyncInsAssemLed();
    SyncTrackArmLed();
    SyncMach1Led();
}

// The five transport keys are synced for any machine, so they show the transport whichever machine
// is master.
void TQV4_TransportMainMode::SyncTransportLeds() {
    mController->SyncScrubLed(mScrub);
    mController->SyncShuttleLed(mShuttle);
    mController->SyncRewindLed(mRewind, AppStateRecord::kAnyMachine);
    mController->SyncFastForwardLed(mFastForward, AppStateRecord::kAnyMachine);
    mController->SyncStopLed(mStop, AppStateRecord::kAnyMachine);
    mController->SyncPlayLed(mPlay, AppStateRecord::kAnyMachine);
    mController->SyncRecordLed(mRecord, AppStateRecord::kAnyMachine);
}

void TQV4_TransportMainMode::SyncTrimLed() {
    // While Vandra trims, the key flashes whatever the local flag says.
    if (State().IsTrimScrubFromCSOn())
        KeepFlashing(mTrimKey);
    else
        Light(mTrimKey, mTrim != 0);
}

void TQV4_TransportMainMode::SyncAuditionKeyLed(AuditionKey key) {
    TSRX_Switch* keySwitch = mAuditionKeys[key];
    // A key that is absent still reaches the framework's sync here, as a null pointer. In audition
    // mode the null test below has another job: with an empty queue the first pending pointer is
    // null as well, and an absent key would otherwise match it.
    if (mAuditionMode == 0) {
        kAuditionKeys[key].sync(*mController, keySwitch);
        return;
    }
    // The key whose audition plays flashes; the others are dark.
    if (keySwitch != nullptr && keySwitch == mFirstPending && State().GetTransportState() == AppStateRecord::kPlaying)
        KeepFlashing(keySwitch);
    else
        Light(keySwitch, false);
}

void TQV4_TransportMainMode::SyncAuditionKeyLeds() {
    for (const AuditionKey key : {kPreRoll, kMarkIn, kMarkOut, kPostRoll})
        SyncAuditionKeyLed(key);
}

// This and the wrappers below exist because a listener calls a member of this mode without naming
// a light, while the framework's sync has to be told which component to set.
void TQV4_TransportMainMode::SyncMasterAutoInputLed() { mController->SyncMasterAutoInputLed(mMasterAutoInput); }
void TQV4_TransportMainMode::SyncLoopPlaybackLed() { mController->SyncLoopPlaybackLed(mLoopPlayback); }
void TQV4_TransportMainMode::SyncMidiMergeRecordLed() { mController->SyncMidiMergeRecordLed(mMidiMergeRecord); }
void TQV4_TransportMainMode::SyncMachineInsLed() { mController->SyncMachineInsLed(mMachineIns); }
void TQV4_TransportMainMode::SyncAutoInsPunchLed() { mController->SynccAutoInsPunchLed(mAutoInsPunch); }
void TQV4_TransportMainMode::SyncInsAssemLed() { mController->SyncInsAssemLed(mInsAssem); }

// Shows the controller's global mode, not the last press, so it is also right when the mode was
// changed from elsewhere.
void TQV4_TransportMainMode::SyncTrackArmLed() {
    Light(mTrackArm, Controller().GetGlobalSuperfaderMode() == SuperfaderMode::TrackArm);
}

// Lit while a machine other than the host is master.
void TQV4_TransportMainMode::SyncMach1Led() { Light(mMach1, State().GetMasterMachine() != AppStateRecord::kHost); }
