// The sections' listeners of Vandra's application state: each hears one state token on its unit's controller name
// and calls one member of its owner, which reads the new state from the unit's application-state record.
//
//     Listen<TSRX_AppStateTransportHasChangedListener<Mode, &Mode::TransportStateHasChanged>>(
//         *mController, mController->GetSDSControllerName(), this);
#pragma once

#include "core/TQV4_TokenListeners.h"
#include "platform/srx/FourCC.h"

template <class Owner, std::uint32_t Id, auto Method>
using TSRX_AppStateListener = TQV4_NotifyListener<Owner, TokenClass::kState, Id, Method>;

template <class Owner, auto Method>
using TSRX_AppStateTransportHasChangedListener = TSRX_AppStateListener<Owner, FourCC("TRNS"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateTrimScrubFromCSHasChangedListener = TSRX_AppStateListener<Owner, FourCC("TRMS"), Method>;
template <class Owner, auto Method>
using TSRX_AppStatePreRollEnableHasChangedListener = TSRX_AppStateListener<Owner, FourCC("PRER"), Method>;
template <class Owner, auto Method>
using TSRX_AppStatePostRollEnableHasChangedListener = TSRX_AppStateListener<Owner, FourCC("POST"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateTimeEntryModeHasChangedListener = TSRX_AppStateListener<Owner, FourCC("TMEN"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateLoopPlaybackHasChangedListener = TSRX_AppStateListener<Owner, FourCC("LOOP"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateRecordModeHasChangedListener = TSRX_AppStateListener<Owner, FourCC("RECM"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateRecordMonitorModeHasChangedListener = TSRX_AppStateListener<Owner, FourCC("MNTR"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateRecordCountHasChangedListener = TSRX_AppStateListener<Owner, FourCC("RECC"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateNumTracksInRecordEnableAndInputOnlyMonitorHasChangedListener =
    TSRX_AppStateListener<Owner, FourCC("NMIM"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateMIDIMergeRecordHasChangedListener = TSRX_AppStateListener<Owner, FourCC("MSMR"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateMachineFollowSelectionHasChangedListener = TSRX_AppStateListener<Owner, FourCC("SMFI"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateMachineRecordProtocolHasChangedListener = TSRX_AppStateListener<Owner, FourCC("SMRP"), Method>;
template <class Owner, auto Method>
using TSRX_AppStateMachineRecordModeHasChangedListener = TSRX_AppStateListener<Owner, FourCC("SMRM"), Method>;

// The master machine is announced by its echo, not by a state token.
template <class Owner, auto Method>
using TSRX_MasterMachineHasChangedListener = TQV4_NotifyListener<Owner, TokenClass::kCurrent, FourCC("HMMC"), Method>;
