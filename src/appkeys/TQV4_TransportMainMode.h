// The transport section's mode while a session is open: the transport, locate, record-mode, machine and audition
// keys, the jog wheel with Scrub, Shuttle and Trim, and their lights.
//
// Most keys hand press and release to one framework behaviour, and most lights are one framework sync of Vandra's
// transport. What the mode decides itself: the jog wheel's pace (movement summed and forwarded at most once a
// tick), the trim flag that Scrub and Shuttle pass on, the audition mode of the roll and mark keys with its queue
// of two keys, Track Arm, Mach 1 with its soft-key messages, and the play-state frame that tells the surface
// whether the transport runs.
#pragma once

#include "core/TQV4_KeyMode.h"

#include <array>
#include <cstdint>
#include <string_view>

class TQV4_Controller;
class TSRX_Led;
class TSRX_Rotary;
class TSRX_Switch;
struct AppStateRecord;

class TQV4_TransportMainMode : public TQV4_KeyMode {
public:
    // The keys that locate or roll, and audition in audition mode.
    enum AuditionKey : std::size_t { kPreRoll, kMarkIn, kMarkOut, kPostRoll, kNumAuditionKeys };
    static constexpr std::size_t kNumMachineKeys = 5;
    // What the framework is told one turn of the jog wheel is.
    static constexpr std::int16_t kJogStepsPerTurn = 400;

    TQV4_TransportMainMode(TQV4_Controller* controller, TSRX_ComponentSet* set);
    ~TQV4_TransportMainMode() override;

    void CreateSDSListeners() override;
    void SyncComponents() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    // ---- Keys and the jog wheel ---------------------------------------------------------------------------------
    // A key, or the jog wheel's touch, that does nothing here.
    void IgnoreKey(bool /*pressed*/) {}
    void HandleReturnToZeroKey(bool pressed);
    void HandleEndKey(bool pressed);
    void HandleInstantPlaybackKey(bool pressed);
    void HandleTrackArmChannelStripsKey(bool pressed);
    void HandleMachineMasterSwitch(bool pressed);
    void HandleJogWheelDelta(std::int16_t delta);
    void HandleScrubKey(bool pressed);
    void HandleShuttleKey(bool pressed);
    void HandleTrimKey(bool pressed);
    void HandleAuditionModeKey(bool pressed);
    void HandleAuditionKey(AuditionKey key, bool pressed);
    template <AuditionKey Key>
    void HandleAuditionKeyOf(bool pressed) {
        HandleAuditionKey(Key, pressed);
    }

    // ---- Vandra's state -----------------------------------------------------------------------------------------
    void TransportStateHasChanged();
    void PreRollEnableHasChanged();
    void PostRollEnableHasChanged();
    void TimeEntryModeHasChanged();
    void RecordModeHasChanged();
    void RecordCountHasChanged();
    // The play-state frame, sent on every call.
    void SendTransportPlayState();
    void ShowMasterMachineMessage();

    // ---- Lights -------------------------------------------------------------------------------------------------
    void SyncTransportLeds();
    void SyncTrimLed();
    void SyncAuditionKeyLed(AuditionKey key);
    void SyncAuditionKeyLeds();
    void SyncMasterAutoInputLed();
    void SyncLoopPlaybackLed();
    void SyncMidiMergeRecordLed();
    void SyncMachineInsLed();
    void SyncAutoInsPunchLed();
    void SyncInsAssemLed();
    void SyncTrackArmLed();
    void SyncMach1Led();

    using TJogWheelTouchListener = SwitchListener<&TQV4_TransportMainMode::IgnoreKey>;
    using TJogWheelListener = RotaryListener<&TQV4_TransportMainMode::HandleJogWheelDelta>;
    using TScrubSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleScrubKey>;
    using TShuttleSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleShuttleKey>;
    using TRewindSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleRewindSwitch>>;
    using TFastForwardSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleFastForwardSwitch>>;
    using TStopSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleStopSwitch>>;
    using TPlaySwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandlePlaySwitch>>;
    using TRecordSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleRecordSwitch>>;
    using TTrimSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleTrimKey>;
    using TMachineRewindSwitchListener = SwitchListener<&TQV4_TransportMainMode::IgnoreKey>;
    using TMachineFastForwardSwitchListener = SwitchListener<&TQV4_TransportMainMode::IgnoreKey>;
    using TMachineStopSwitchListener = SwitchListener<&TQV4_TransportMainMode::IgnoreKey>;
    using TMachinePlaySwitchListener = SwitchListener<&TQV4_TransportMainMode::IgnoreKey>;
    using TMachineRecordSwitchListener = SwitchListener<&TQV4_TransportMainMode::IgnoreKey>;
    using TReturnToZeroSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleReturnToZeroKey>;
    using TEndSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleEndKey>;
    using TInstantPlaybackSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleInstantPlaybackKey>;
    using TMasterRecordSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleMasterRecordSwitch>>;
    using TMasterAutoInputSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleMasterAutoInputSwitch>>;
    using TAuditionSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleAuditionModeKey>;
    using TPreRollSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleAuditionKeyOf<kPreRoll>>;
    using TMarkInSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleAuditionKeyOf<kMarkIn>>;
    using TMarkOutSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleAuditionKeyOf<kMarkOut>>;
    using TPostRollSwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleAuditionKeyOf<kPostRoll>>;
    using TVandraOnlineSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleVandraOnlineSwitch>>;
    using T9PinRemoteSwitchListener = SwitchListener<&TQV4_TransportMainMode::IgnoreKey>;
    using TMachineOnlineSwitchListener = SwitchListener<&TQV4_TransportMainMode::IgnoreKey>;
    using TLoopPBSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleLoopPlaybackSwitch>>;
    using TPerTrackPunchSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandlePerTrackPunchSwitch>>;
    using TInstarecSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleInstarecSwitch>>;
    using TTrackArmChannelStripsSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::HandleTrackArmChannelStripsKey>;
    using TMachineInsSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleMachineInsSwitch>>;
    using TAutoInsPunchSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleAutoInsPunchSwitch>>;
    using TInsAssemSwitchListener =
        SwitchListener<&TQV4_TransportMainMode::PassKey<&TSRX_TransportBehaviours::HandleInsAssemSwitch>>;
    using TMach1SwitchListener = SwitchListener<&TQV4_TransportMainMode::HandleMachineMasterSwitch>;

private:
    const AppStateRecord& State() const;
    void ShowSoftKeysMessage(std::string_view text);
    // Sends the key that ends a scrub or a shuttle, down and up.
    void EndScrubOrShuttle();

    // The mode's own state, kept across sessions.
    std::uint32_t mJogTick = 0;
    std::int32_t mJogSum = 0;
    std::uint8_t mTrim = 0;
    std::uint8_t mAuditionMode = 0;
    // The audition key whose command plays now, and the one pressed while it played.
    TSRX_Switch* mFirstPending = nullptr;
    TSRX_Switch* mSecondPending = nullptr;

    // The components, in the set's order.
    TSRX_Rotary* mJogWheel = nullptr;
    TSRX_Switch* mScrub = nullptr;
    TSRX_Switch* mShuttle = nullptr;
    TSRX_Switch* mRewind = nullptr;
    TSRX_Switch* mFastForward = nullptr;
    TSRX_Switch* mStop = nullptr;
    TSRX_Switch* mPlay = nullptr;
    TSRX_Switch* mRecord = nullptr;
    TSRX_Switch* mTrimKey = nullptr;
    std::array<TSRX_Switch*, kNumMachineKeys> mMachineKeys{};
    TSRX_Switch* mReturnToZero = nullptr;
    TSRX_Switch* mEnd = nullptr;
    TSRX_Switch* mInstantPlayback = nullptr;
    TSRX_Switch* mMasterRecord = nullptr;
    TSRX_Switch* mMasterAutoInput = nullptr;
    TSRX_Switch* mAuditionModeKey = nullptr;
    std::array<TSRX_Switch*, kNumAuditionKeys> mAuditionKeys{};
    TSRX_Switch* mVandraOnline = nullptr;
    TSRX_Switch* m9PinRemote = nullptr;
    TSRX_Switch* mMachineOnline = nullptr;
    TSRX_Switch* mLoopPlayback = nullptr;
    TSRX_Switch* mPerTrackPunch = nullptr;
    TSRX_Switch* mInstarec = nullptr;
    TSRX_Switch* mTrackArm = nullptr;
    TSRX_Switch* mMachineIns = nullptr;
    TSRX_Switch* mAutoInsPunch = nullptr;
    TSRX_Switch* mInsAssem = nullptr;
    TSRX_Switch* mMach1 = nullptr;
    TSRX_Led* mMidiMergeRecord = nullptr;
};
