// The framework's listeners of Vandra's state: one per state token, each calling one member of its owner when
// the state changed. Track and output tokens are heard under a strip's names, application state under the
// controller's own.
#pragma once

#include "platform/srx/FourCC.h"
#include "platform/srx/TAppStateValues.h"
#include "platform/srx/TSRX_TokenListener.h"

// A listener of one output section or one insert of a strip, which hands the strip and the section (main flag and
// send) or the insert it was built for back to its owner.
template <class Owner, std::uint32_t Id, auto Method>
class TSRX_AppSectionTokenListener : public TSRX_TokenListener<Owner> {
public:
    static constexpr std::uint32_t kClass = TokenClass::kCurrent;
    static constexpr std::uint32_t kId = Id;
    TSRX_AppSectionTokenListener(const TSDSName& source, Owner* owner, std::uint16_t flag, std::int16_t strip,
                                 bool main, std::int16_t send)
        : TSRX_TokenListener<Owner>(source, owner, kClass, Id, flag)
        , mStrip(strip)
        , mMain(main)
        , mSend(send) {}

protected:
    void Notify(const SZunSDSToken& /*token*/) override { (this->mOwner->*Method)(mStrip, mMain, mSend); }

private:
    std::int16_t mStrip;
    bool mMain;
    std::int16_t mSend;
};

template <class Owner, std::uint32_t Id, auto Method>
class TSRX_AppEffectTokenListener : public TSRX_TokenListener<Owner> {
public:
    static constexpr std::uint32_t kClass = TokenClass::kCurrent;
    static constexpr std::uint32_t kId = Id;
    TSRX_AppEffectTokenListener(const TSDSName& source, Owner* owner, std::uint16_t flag, std::int16_t strip,
                                std::int16_t insert)
        : TSRX_TokenListener<Owner>(source, owner, kClass, Id, flag)
        , mStrip(strip)
        , mInsert(insert) {}

protected:
    void Notify(const SZunSDSToken& /*token*/) override { (this->mOwner->*Method)(mStrip, mInsert); }

private:
    std::int16_t mStrip;
    std::int16_t mInsert;
};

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
// The track's input: its assignment and whether it is inactive.
template <class Owner, auto M>
using TSRX_AppTrackInputListener = TSRX_AppToken<FourCC("TINP")>::Current<Owner, M>;
// The track's mic preamp: connected, then each of its parameters.
template <class Owner, auto M>
using TSRX_AppTrackMicPreIsConnectedListener = TSRX_AppToken<FourCC("TMPC")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreInputGainListener = TSRX_AppToken<FourCC("TMPG")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreInputSourceListener = TSRX_AppToken<FourCC("TMPS")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreInputZListener = TSRX_AppToken<FourCC("TMPZ")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreLimiterListener = TSRX_AppToken<FourCC("TMPL")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPrePhaseListener = TSRX_AppToken<FourCC("TMPP")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPrePhantomListener = TSRX_AppToken<FourCC("TMPO")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreHPFilterListener = TSRX_AppToken<FourCC("TMPH")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreInsertListener = TSRX_AppToken<FourCC("TMPI")>::Current<Owner, M>;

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
// The outputs that the main output or a send feeds, and which of them are inactive.
template <class Owner, auto M>
using TSRX_AppTrackOutputListener = TSRX_AppToken<FourCC("TOUT")>::Current<Owner, M>;
// The same, handing back the strip, main flag and send it was built for.
template <class Owner, auto M>
using TSRX_AppTrackOutputSectionListener = TSRX_AppSectionTokenListener<Owner, FourCC("TOUT"), M>;

// An insert's plug-in and its state, under the insert's effect name.
// Each hands back the strip and insert it was built for.
template <class Owner, auto M>
using TSRX_AppTrackEffectTypeListener = TSRX_AppEffectTokenListener<Owner, FourCC("TETY"), M>;
template <class Owner, auto M>
using TSRX_AppTrackEffectBypassListener = TSRX_AppEffectTokenListener<Owner, FourCC("TEBY"), M>;

// The banks and the application state, under the controller's own name.
template <class Owner, auto M>
using TSRX_BankStateHasChangedListener = TSRX_AppToken<FourCC("HCBS")>::Current<Owner, M>;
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

// More of an insert's state, and of a send's, handing back what the listener was built for.
template <class Owner, auto M>
using TSRX_AppTrackEffectBypassAutoStateListener = TSRX_AppEffectTokenListener<Owner, FourCC("DAST"), M>;
template <class Owner, auto M>
using TSRX_AppTrackEffectAutoRecordProtectStateListener = TSRX_AppEffectTokenListener<Owner, FourCC("TERP"), M>;
template <class Owner, auto M>
using TSRX_AppEffectClipListener = TSRX_AppEffectTokenListener<Owner, FourCC("TCMC"), M>;
template <class Owner, auto M>
using TSRX_AppTrackSendMuteListener = TSRX_AppSectionTokenListener<Owner, FourCC("TMTE"), M>;
template <class Owner, auto M>
using TSRX_AppTrackSendClipListener = TSRX_AppSectionTokenListener<Owner, FourCC("TCMC"), M>;

// A plug-in control's state, under the name of a strip control that maps it; each keeps its strip and control.
template <std::uint32_t Id>
struct TSRX_AppPlugInControlToken {
    template <class Owner, auto Method>
    using Current = TSRX_KeptNotifyListener<Owner, TokenClass::kCurrent, Id, Method, std::int16_t, std::int16_t>;
};
template <class Owner, auto M>
using TSRX_AppTrackPlugInAbsValueListener = TSRX_AppPlugInControlToken<FourCC("CAVL")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackPlugInControlAutoStateListener = TSRX_AppPlugInControlToken<FourCC("CAST")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackPlugInControlNullValueListener = TSRX_AppPlugInControlToken<FourCC("CANV")>::Current<Owner, M>;

// Who touches a plug-in control: the touched flag and the mask of touching sources. A token whose header word 5
// is -2 is no touch of a source and is ignored.
using SPlugInControlTouchToken = Token<TokenClass::kSet, FourCC("CTCH"), std::int16_t, std::uint32_t>;
inline constexpr std::int32_t kNoTouchSource = -2;

template <class Owner, auto Method>
class TSRX_AppTrackPlugInTouchListener : public TSRX_TokenListener<Owner> {
public:
    static constexpr std::uint32_t kClass = TokenClass::kSet;
    static constexpr std::uint32_t kId = SPlugInControlTouchToken::kId;
    TSRX_AppTrackPlugInTouchListener(const TSDSName& source, Owner* owner, std::uint16_t flag, std::int16_t strip,
                                     std::int16_t control)
        : TSRX_TokenListener<Owner>(source, owner, kClass, kId, flag)
        , mStrip(strip)
        , mControl(control) {}

protected:
    void Notify(const SZunSDSToken& token) override {
        if (token.GetWord5() == kNoTouchSource) return;
        if (const auto fields = SPlugInControlTouchToken::Read(token)) {
            const auto& [touched, mask] = *fields;
            (this->mOwner->*Method)(mStrip, mControl, mask, touched != 0);
        }
    }

private:
    std::int16_t mStrip;
    std::int16_t mControl;
};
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
