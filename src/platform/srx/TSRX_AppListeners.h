// The framework's listeners of Vandra's state: one per state token, each calling one member of its owner when
// the state changed. Track and output tokens are heard under a strip's names, application state under the
// controller's own.
#pragma once

#include "platform/srx/FourCC.h"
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
template <class Owner, auto M>
using TSRX_AppStateTransportHasChangedListener = TSRX_AppToken<FourCC("TRNS")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateAutoSuspendedHasChangedListener = TSRX_AppToken<FourCC("AUTS")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateSessionLoadingHasChangedListener = TSRX_AppToken<FourCC("SESL")>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineTrackEnablesHasChangedListener = TSRX_AppToken<FourCC("STRK")>::State<Owner, M>;

// An insert's state, under its effect name; each keeps its strip and insert and hands them on.
template <std::uint32_t Id>
struct TSRX_AppEffectToken {
    template <class Owner, auto Method>
    using Current = TSRX_KeptNotifyListener<Owner, TokenClass::kCurrent, Id, Method, std::int16_t, std::int16_t>;
};
template <class Owner, auto M>
using TSRX_AppTrackEffectTypeListener = TSRX_AppEffectToken<FourCC("TETY")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackEffectBypassListener = TSRX_AppEffectToken<FourCC("TEBY")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackEffectBypassAutoStateListener = TSRX_AppEffectToken<FourCC("DAST")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackEffectAutoRecordProtectStateListener = TSRX_AppEffectToken<FourCC("TERP")>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppEffectClipListener = TSRX_AppEffectToken<FourCC("TCMC")>::Current<Owner, M>;

// An output's state heard with its strip, main flag and send kept.
template <class Owner, auto M>
using TSRX_AppTrackSendMuteListener =
    TSRX_KeptNotifyListener<Owner, TokenClass::kCurrent, FourCC("TMTE"), M, std::int16_t, bool, std::int16_t>;
template <class Owner, auto M>
using TSRX_AppTrackSendClipListener =
    TSRX_KeptNotifyListener<Owner, TokenClass::kCurrent, FourCC("TCMC"), M, std::int16_t, bool, std::int16_t>;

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
