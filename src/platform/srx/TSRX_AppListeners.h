// The framework's listeners of Vandra's state: one per state token, each calling one member of its owner when
// the state changed. Track and output tokens are heard under a strip's names, application state under the
// controller's own. A listener may keep values to hand to its member, such as the output it listens for.
#pragma once

#include "platform/srx/FourCC.h"
#include "platform/srx/TPanValues.h"
#include "platform/srx/TSRX_TokenListener.h"

template <std::uint32_t Id>
struct TSRX_AppToken {
    template <class Owner, auto Method, class... Kept>
    using Current = TSRX_NotifyListener<Owner, TokenClass::kCurrent, Id, Method, Kept...>;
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
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackVolListener = TSRX_AppToken<FourCC("TAVL")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackVolTouchListener = TSRX_AppToken<FourCC("TTVL")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackNullVolListener = TSRX_AppToken<FourCC("TNVL")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackVolAutoStateListener = TSRX_AppToken<FourCC("EAST")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackMuteListener = TSRX_AppToken<FourCC("TMTE")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackClipListener = TSRX_AppToken<FourCC("TCMC")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppOutSectionAutoRecordProtectedListener = TSRX_AppToken<FourCC("TSRP")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackOutputListener = TSRX_AppToken<FourCC("TOUT")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackSendPrePostListener = TSRX_AppToken<FourCC("TSPR")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackLFEListener = TSRX_AppToken<FourCC("TALF")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackLFETouchListener = TSRX_AppToken<FourCC("TTLF")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackNullLFEListener = TSRX_AppToken<FourCC("TNLF")>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackLFEAutoStateListener = TSRX_AppToken<FourCC("GAST")>::Current<Owner, M, Kept...>;

// A pan control's state, under its output's pan name: one id per control type and side (`MakePanTokenID`).
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackPanListener = TSRX_FamilyListener<Owner, TokenClass::kCurrent, PanTokenFamily::kPan, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackPanTouchListener =
    TSRX_FamilyListener<Owner, TokenClass::kCurrent, PanTokenFamily::kTouch, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackNullPanListener =
    TSRX_FamilyListener<Owner, TokenClass::kCurrent, PanTokenFamily::kNull, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackPanAutoStateListener =
    TSRX_FamilyListener<Owner, TokenClass::kCurrent, PanTokenFamily::kAutomationState, M, Kept...>;

// The banks and the application state, under the controller's own name.
template <class Owner, auto M>
using TSRX_BankStateHasChangedListener = TSRX_AppToken<FourCC("HCBS")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateTransportHasChangedListener = TSRX_AppToken<FourCC("TRNS")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoSuspendedHasChangedListener = TSRX_AppToken<FourCC("AUTS")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateSessionLoadingHasChangedListener = TSRX_AppToken<FourCC("SESL")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineTrackEnablesHasChangedListener = TSRX_AppToken<FourCC("STRK")>::State<Owner, M>;
