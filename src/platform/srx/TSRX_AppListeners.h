// The framework's listeners of Vandra's state: one per state token, each calling one member of its owner when
// the state changed. Track and output tokens are heard under a strip's names, application state under the
// controller's own.
#pragma once

#include "platform/srx/FourCC.h"
#include "platform/srx/TAppStateValues.h"
#include "platform/srx/TSRX_TokenListener.h"

template <std::uint32_t Id>
struct TSRX_AppToken {
    template <class Owner, auto Method>
    using Current = TSRX_NotifyListener<Owner, TokenClass::kCurrent, Id, Method>;
    template <class Owner, auto Method>
    using State = TSRX_NotifyListener<Owner, TokenClass::kState, Id, Method>;
};

// A track's own state, under its strip's base name.
template <class Owner, auto M>
using TSRX_AppTrackNameListener = TSRX_AppToken<FourCC("TNME")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackSoloListener = TSRX_AppToken<FourCC("TSOL")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackSelectionListener = TSRX_AppToken<FourCC("TSEL")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackAutomationModeListener = TSRX_AppToken<FourCC("TAUM")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackAutomationTrimListener = TSRX_AppToken<FourCC("TAUT")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackAutomationRecordingListener = TSRX_AppToken<FourCC("TAUR")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackRecordEnableListener = TSRX_AppToken<FourCC("TREC")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackPunchReadyListener = TSRX_AppToken<FourCC("TTPR")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMixGroupSymbolListener = TSRX_AppToken<FourCC("TMGI")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackClearHeadRoomListener = TSRX_AppToken<FourCC("HRCR")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackInputMonitorListener = TSRX_AppToken<FourCC("TTIM")>::Current<Owner, M>;

// An output's state, under its section's name.
template <class Owner, auto M>
using TSRX_AppTrackVolListener = TSRX_AppToken<FourCC("TAVL")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackVolTouchListener = TSRX_AppToken<FourCC("TTVL")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackNullVolListener = TSRX_AppToken<FourCC("TNVL")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackVolAutoStateListener = TSRX_AppToken<FourCC("EAST")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMuteListener = TSRX_AppToken<FourCC("TMTE")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackClipListener = TSRX_AppToken<FourCC("TCMC")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppOutSectionAutoRecordProtectedListener = TSRX_AppToken<FourCC("TSRP")>::Current<Owner, M>;

// The banks and the application state, under the controller's own name.
template <class Owner, auto M>
using TSRX_BankStateHasChangedListener = TSRX_AppToken<FourCC("HCBS")>::Current<Owner, M>;
// Vandra changed its group menu: a group's flags or the groups themselves.
inline constexpr std::uint32_t kGroupMenuHasChangedToken = FourCC("GRPM");
template <class Owner, auto M>
using TSRX_AppStateGroupMenuHasChangedListener = TSRX_AppToken<kGroupMenuHasChangedToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateTransportHasChangedListener = TSRX_AppToken<kTransportStateToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateModalHasChangedListener = TSRX_AppToken<kModalDialogToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateTimeEntryModeHasChangedListener = TSRX_AppToken<kTimeEntryToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoSuspendedHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoSuspended)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoEnablesVolHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoEnableVolume)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoEnablesPanHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoEnablePan)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoEnablesMuteHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoEnableMute)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoEnablesSendLvlHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoEnableSendLevel)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoEnablesSendMuteHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoEnableSendMute)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoEnablesSendPanHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoEnableSendPan)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoEnablesPlugInsHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoEnablePlugIn)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoEnablesWriteToHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoWriteTo)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMixGroupsSuspendedHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::MixGroupsSuspended)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateEditGroupsSuspendedHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::EditGroupsSuspended)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateSoloCountHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::SoloCount)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMuteCountHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::MuteCount)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoModesOnSelectedTracksHasChangedListener =
    TSRX_AppToken<AppStateToken(EAppStateValue::AutoModesOnSelectedTracks)>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateSessionLoadingHasChangedListener = TSRX_AppToken<FourCC("SESL")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineTrackEnablesHasChangedListener = TSRX_AppToken<FourCC("STRK")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateTrimScrubFromCSHasChangedListener = TSRX_AppToken<FourCC("TRMS")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStatePreRollEnableHasChangedListener = TSRX_AppToken<FourCC("PRER")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStatePostRollEnableHasChangedListener = TSRX_AppToken<FourCC("POST")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateTimeEntryModeHasChangedListener = TSRX_AppToken<FourCC("TMEN")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateLoopPlaybackHasChangedListener = TSRX_AppToken<FourCC("LOOP")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateRecordModeHasChangedListener = TSRX_AppToken<FourCC("RECM")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateRecordMonitorModeHasChangedListener = TSRX_AppToken<FourCC("MNTR")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateRecordCountHasChangedListener = TSRX_AppToken<FourCC("RECC")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateNumTracksInRecordEnableAndInputOnlyMonitorHasChangedListener =
    TSRX_AppToken<FourCC("NMIM")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMIDIMergeRecordHasChangedListener = TSRX_AppToken<FourCC("MSMR")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineFollowSelectionHasChangedListener = TSRX_AppToken<FourCC("SMFI")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineRecordProtocolHasChangedListener = TSRX_AppToken<FourCC("SMRP")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineRecordModeHasChangedListener = TSRX_AppToken<FourCC("SMRM")>::State<Owner, M>;
// The master machine is announced by its echo, not by a state token.
template <class Owner, auto M>
using TSRX_MasterMachineHasChangedListener = TSRX_AppToken<FourCC("HMMC")>::Current<Owner, M>;
