// The framework's listeners of Vandra's state: one per state token, each calling one member of its owner when
// the state changed. Track and output tokens are heard under a strip's names, application state under the
// controller's own. A listener may keep values to hand to its member, such as the output it listens for.
#pragma once

#include "platform/srx/FourCC.h"
#include "platform/srx/SRX_Shared.h"
#include "platform/srx/TAppStateValues.h"
#include "platform/srx/TPanValues.h"
#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_TimeText.h"
#include "platform/srx/TSRX_TokenListener.h"
#include "platform/srx/TValueTokens.h"

template <std::uint32_t Id>
struct TSRX_AppToken {
    template <class Owner, auto Method, class... Kept>
    using Current = TSRX_NotifyListener<Owner, TokenClass::kCurrent, Id, Method, Kept...>;
    template <class Owner, auto Method>
    using State = TSRX_NotifyListener<Owner, TokenClass::kState, Id, Method>;
};

// A track's own state, under its strip's base name.
template <class Owner, auto M>
using TSRX_AppTrackNameListener = TSRX_AppToken<kTrackNameToken>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackSoloListener = TSRX_AppToken<TokenOf(ETrackValue::Solo)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackSelectionListener = TSRX_AppToken<TokenOf(ETrackValue::Selected)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackAutomationModeListener = TSRX_AppToken<TokenOf(ETrackValue::AutomationMode)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackAutomationTrimListener = TSRX_AppToken<TokenOf(ETrackValue::AutomationTrim)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackAutomationRecordingListener =
    TSRX_AppToken<TokenOf(ETrackValue::AutomationRecording)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackRecordEnableListener = TSRX_AppToken<TokenOf(ETrackValue::RecordEnable)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackPunchReadyListener = TSRX_AppToken<TokenOf(ETrackValue::PunchReady)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMixGroupSymbolListener = TSRX_AppToken<TokenOf(ETrackValue::MixGroup)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackClearHeadRoomListener = TSRX_AppToken<TokenOf(ETrackValue::ClearHeadroom)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackInputMonitorListener = TSRX_AppToken<TokenOf(ETrackValue::InputMonitor)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackInactiveListener = TSRX_AppToken<TokenOf(ETrackValue::Inactive)>::Current<Owner, M>;
// The track's input: its assignment and whether it is inactive.
template <class Owner, auto M>
using TSRX_AppTrackInputListener = TSRX_AppToken<kInputToken>::Current<Owner, M>;
// The track's mic preamp: connected, then each of its parameters.
template <class Owner, auto M>
using TSRX_AppTrackMicPreIsConnectedListener = TSRX_AppToken<kMicPreConnectedToken>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreInputGainListener = TSRX_AppToken<TokenOf(ETrackValue::MicPreGain)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreInputSourceListener = TSRX_AppToken<TokenOf(ETrackValue::MicPreSource)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreInputZListener = TSRX_AppToken<TokenOf(ETrackValue::MicPreImpedance)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreLimiterListener = TSRX_AppToken<TokenOf(ETrackValue::MicPrePad)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPrePhaseListener = TSRX_AppToken<TokenOf(ETrackValue::MicPrePolarity)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPrePhantomListener = TSRX_AppToken<TokenOf(ETrackValue::MicPrePhantom)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreHPFilterListener = TSRX_AppToken<TokenOf(ETrackValue::MicPreHighPass)>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppTrackMicPreInsertListener = TSRX_AppToken<TokenOf(ETrackValue::MicPreInsert)>::Current<Owner, M>;

// An output's state, under its section's name.
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackVolListener = TSRX_AppToken<TokenOf(EOutputValue::Level)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackVolTouchListener = TSRX_AppToken<TokenOf(EOutputValue::LevelTouched)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackNullVolListener = TSRX_AppToken<TokenOf(EOutputValue::NullLevel)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackVolAutoStateListener =
    TSRX_AppToken<TokenOf(EOutputValue::LevelAutoState)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackMuteListener = TSRX_AppToken<TokenOf(EOutputValue::Mute)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackClipListener = TSRX_AppToken<TokenOf(EOutputValue::Clip)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppOutSectionAutoRecordProtectedListener =
    TSRX_AppToken<TokenOf(EOutputValue::RecordProtect)>::Current<Owner, M, Kept...>;
// The outputs that the main output or a send feeds, and which of them are inactive.
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackOutputListener = TSRX_AppToken<kOutputsToken>::Current<Owner, M, Kept...>;
// The same, handing back the strip, main flag and send it was built for.
template <class Owner, auto M>
using TSRX_AppTrackOutputSectionListener = TSRX_AppTrackOutputListener<Owner, M, std::int16_t, bool, std::int16_t>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackSendPrePostListener = TSRX_AppToken<TokenOf(EOutputValue::PostFader)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackLFEListener = TSRX_AppToken<TokenOf(EOutputValue::LFELevel)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackLFETouchListener = TSRX_AppToken<TokenOf(EOutputValue::LFETouched)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackNullLFEListener = TSRX_AppToken<TokenOf(EOutputValue::NullLFE)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackLFEAutoStateListener =
    TSRX_AppToken<TokenOf(EOutputValue::LFEAutoState)>::Current<Owner, M, Kept...>;
// A stereo output's panner linkage, and its panner editor (under the output's pan name).
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackPannerLinkageListener = TSRX_AppToken<TokenOf(EOutputValue::PanLinked)>::Current<Owner, M, Kept...>;
template <class Owner, auto M, class... Kept>
using TSRX_AppTrackPannerEditorChoiceListener =
    TSRX_AppToken<TokenOf(EOutputValue::PannerEditor)>::Current<Owner, M, Kept...>;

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

// An insert's plug-in and its state, under the insert's effect name; each hands back the strip and insert it was
// built for.
template <class Owner, auto M>
using TSRX_AppTrackEffectTypeListener = TSRX_AppToken<kEffectTypeToken>::Current<Owner, M, std::int16_t, std::int16_t>;
template <class Owner, auto M>
using TSRX_AppTrackEffectBypassListener =
    TSRX_AppToken<TokenOf(EInsertValue::Bypass)>::Current<Owner, M, std::int16_t, std::int16_t>;

// The banks and the application state, under the controller's own name.
template <class Owner, auto M>
using TSRX_SessionInfoHasChangedListener = TSRX_AppToken<SharedToken::kSessionInfo>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_BankStateHasChangedListener = TSRX_AppToken<kBankStateHasChangedToken>::Current<Owner, M>;
// Vandra changed its group menu: a group's flags or the groups themselves.
inline constexpr std::uint32_t kGroupMenuHasChangedToken = FourCC("GRPM");
template <class Owner, auto M>
using TSRX_AppStateGroupMenuHasChangedListener = TSRX_AppToken<kGroupMenuHasChangedToken>::State<Owner, M>;

// A track joined (flag 1) or left (flag 0) a group, under the group's name: the flag, the track's number and its
// unique id. Vandra announces every change of a group's members so.
using SAppGroupMemberHasChangedToken =
    Token<TokenClass::kCurrent, FourCC("GPMA"), std::uint8_t, std::uint32_t, Sys_Umid>;

// Keeps the group it listens for, and hands it to its owner's `GroupMemberHasChanged`.
template <class Owner>
class TSRX_AppGroupMemberHasChangedListener : public TSRX_TokenListener<Owner> {
public:
    static constexpr std::uint32_t kClass = SAppGroupMemberHasChangedToken::kClass;
    static constexpr std::uint32_t kId = SAppGroupMemberHasChangedToken::kId;
    TSRX_AppGroupMemberHasChangedListener(const TSDSName& source, Owner* owner, std::uint16_t flag, std::int16_t group)
        : TSRX_TokenListener<Owner>(source, owner, kClass, kId, flag)
        , mGroup(group) {}

protected:
    void Notify(const SZunSDSToken& token) override {
        if (const auto fields = SAppGroupMemberHasChangedToken::Read(token)) {
            const auto& [member, value, track] = *fields;
            this->mOwner->GroupMemberHasChanged(mGroup, member != 0, value, track);
        }
    }

private:
    std::int16_t mGroup;
};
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
using TSRX_AppStateSessionLoadingHasChangedListener = TSRX_AppToken<kSessionLoadingToken>::State<Owner, M>;
// Where Vandra's pan window points: a track, its main output or a send.
template <class Owner, auto M>
using TSRX_AppStatePanBullseyeHasChangedListener = TSRX_AppToken<kPanBullseyeToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineTrackEnablesHasChangedListener =
    TSRX_AppToken<TokenOf(ETrackValue::MachineArmed)>::State<Owner, M>;

template <class Owner, auto M>
using TSRX_AppStateTrimScrubFromCSHasChangedListener = TSRX_AppToken<kTrimScrubToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStatePreRollEnableHasChangedListener = TSRX_AppToken<kPreRollToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStatePostRollEnableHasChangedListener = TSRX_AppToken<kPostRollToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateLoopPlaybackHasChangedListener = TSRX_AppToken<kLoopPlaybackToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateRecordModeHasChangedListener = TSRX_AppToken<kRecordModeToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateRecordMonitorModeHasChangedListener = TSRX_AppToken<kRecordMonitorToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateRecordCountHasChangedListener = TSRX_AppToken<kRecordCountToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateNumTracksInRecordEnableAndInputOnlyMonitorHasChangedListener =
    TSRX_AppToken<kInputOnlyCountToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMIDIMergeRecordHasChangedListener = TSRX_AppToken<kMidiMergeRecordToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineFollowSelectionHasChangedListener =
    TSRX_AppToken<kMachineFollowSelectionToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineRecordProtocolHasChangedListener =
    TSRX_AppToken<kMachineRecordProtocolToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMachineRecordModeHasChangedListener = TSRX_AppToken<kMachineRecordModeToken>::State<Owner, M>;
// The master machine is announced by its echo, not by a state token.
template <class Owner, auto M>
using TSRX_MasterMachineHasChangedListener = TSRX_AppToken<kMasterMachineToken>::Current<Owner, M>;

// The editing state, under the controller's own name.
template <class Owner, auto M>
using TSRX_AppStateTimeDisplayFormatListener = TSRX_AppToken<kTimeDisplayFormatToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateLinkEditTLineHasChangedListener = TSRX_AppToken<kLinkEditTimelineToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateEditModeHasChangedListener = TSRX_AppToken<kEditModeToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateEditMenuHasChangedListener = TSRX_AppToken<kEditMenuToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateCursorToolHasChangedListener = TSRX_AppToken<kCursorToolToken>::State<Owner, M>;
// The variants of the tools and the smart tool.
template <class Owner, auto M>
using TSRX_AppStateCursorToolInfoHasChangedListener = TSRX_AppToken<kCursorToolInfoToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateUndoRedoHasChangedListener = TSRX_AppToken<kUndoRedoToken>::State<Owner, M>;
// The session's file menu and its MIDI options and windows.
template <class Owner, auto M>
using TSRX_AppStateFileMenuHasChangedListener = TSRX_AppToken<kFileMenuToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMIDIActionWindowStateHasChangedListener = TSRX_AppToken<kMidiActionWindowToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMIDITempoMeterWindowStateHasChangedListener =
    TSRX_AppToken<kMidiTempoMeterWindowToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMIDIWaitForNoteHasChangedListener = TSRX_AppToken<kMidiWaitForNoteToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMIDICountoffHasChangedListener = TSRX_AppToken<kMidiCountoffToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMIDIClickHasChangedListener = TSRX_AppToken<kMidiClickToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateMeterModeHasChangedListener = TSRX_AppToken<kMeterModeToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateSaveHasChangedListener = TSRX_AppToken<kSaveStateToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateGlobalClipHasChangedListener = TSRX_AppToken<kGlobalClipToken>::State<Owner, M>;

// The times, under the time source's name: each hands its texts to its member.
template <class Owner, class TokenT, auto M>
class TSRX_AppTimeListener : public TSRX_TypedTokenListener<Owner, TokenT, M> {
public:
    static constexpr std::uint32_t kClass = TokenT::kClass;
    static constexpr std::uint32_t kId = TokenT::kId;
    using TSRX_TypedTokenListener<Owner, TokenT, M>::TSRX_TypedTokenListener;
};
template <class Owner, auto M>
using TSRX_AppStateNowTimeListener = TSRX_AppTimeListener<Owner, SNowTimeToken, M>;
template <class Owner, auto M>
using TSRX_AppStatePlayEditTimesListener = TSRX_AppTimeListener<Owner, SPlayEditTimesToken, M>;

// More of an insert's state, handing back the strip and insert it was built for.
template <class Owner, auto M>
using TSRX_AppTrackEffectBypassAutoStateListener =
    TSRX_AppToken<TokenOf(EInsertValue::BypassAutoState)>::Current<Owner, M, std::int16_t, std::int16_t>;
template <class Owner, auto M>
using TSRX_AppTrackEffectAutoRecordProtectStateListener =
    TSRX_AppToken<TokenOf(EInsertValue::RecordProtect)>::Current<Owner, M, std::int16_t, std::int16_t>;
template <class Owner, auto M>
using TSRX_AppEffectClipListener =
    TSRX_AppToken<TokenOf(EInsertValue::Clip)>::Current<Owner, M, std::int16_t, std::int16_t>;
// A multi-mono plug-in's link, and its streams' set enables.
template <class Owner, auto M>
using TSRX_AppTrackEffectLinkStateListener =
    TSRX_AppToken<TokenOf(EInsertValue::Link)>::Current<Owner, M, std::int16_t, std::int16_t>;
template <class Owner, auto M>
using TSRX_AppTrackEffectSetEnablesListener =
    TSRX_AppToken<TokenOf(EInsertValue::StreamSetEnables)>::Current<Owner, M, std::int16_t, std::int16_t>;

// A stream's compare state changed: the token names the stream.
using SEffectCompareStateToken = Token<TokenClass::kCurrent, TokenOf(EInsertValue::StreamCompares), std::uint16_t>;
template <class Owner, auto Method>
class TSRX_AppTrackEffectCompareStateListener : public TSRX_TokenListener<Owner> {
public:
    static constexpr std::uint32_t kClass = TokenClass::kCurrent;
    static constexpr std::uint32_t kId = SEffectCompareStateToken::kId;
    TSRX_AppTrackEffectCompareStateListener(const TSDSName& source, Owner* owner, std::uint16_t flag,
                                            std::int16_t strip, std::int16_t insert)
        : TSRX_TokenListener<Owner>(source, owner, kClass, kId, flag)
        , mStrip(strip)
        , mInsert(insert) {}

protected:
    void Notify(const SZunSDSToken& token) override {
        if (const auto fields = SEffectCompareStateToken::Read(token))
            (this->mOwner->*Method)(mStrip, mInsert, static_cast<std::int16_t>(std::get<0>(*fields)));
    }

private:
    std::int16_t mStrip;
    std::int16_t mInsert;
};

// The window of the plug-in that a strip targets opened or closed, under the strip's base name; and the plug-in
// that Vandra's own plug-in keys act on, under the controller's.
template <class Owner, auto M>
using TSRX_AppTrackEffectWindowStateHasChangedListener =
    TSRX_AppToken<SharedToken::kEffectWindowState>::Current<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateEffectBullseyeHasChangedListener = TSRX_AppToken<SharedToken::kEffectBullseye>::State<Owner, M>;
// A track's mic-pre window, and the pan window of one of its outputs (main 1, or send `send`), opened or closed.
template <class Owner, auto M>
using TSRX_AppTrackMicPreWindowStateHasChangedListener =
    TSRX_AppToken<SharedToken::kMicPreWindowState>::Current<Owner, M>;
using SPanWindowStateToken = Token<TokenClass::kCurrent, FourCC("PWIN"), std::uint8_t, std::uint16_t>;
template <class Owner, auto M>
class TSRX_AppTrackPanWindowStateHasChangedListener : public TSRX_TypedTokenListener<Owner, SPanWindowStateToken, M> {
public:
    static constexpr std::uint32_t kClass = SPanWindowStateToken::kClass;
    static constexpr std::uint32_t kId = SPanWindowStateToken::kId;
    using TSRX_TypedTokenListener<Owner, SPanWindowStateToken, M>::TSRX_TypedTokenListener;
};
// Vandra's floating windows, and its other windows, shown or hidden.
template <class Owner, auto M>
using TSRX_AppStateFrontmostFloaterWindowHasChangedListener = TSRX_AppToken<kFloaterWindowToken>::State<Owner, M>;
template <class Owner, auto M>
using TSRX_AppStateFrontmostNonFloaterWindowHasChangedListener = TSRX_AppToken<kNonFloaterWindowToken>::State<Owner, M>;

// A plug-in control's state, under the name of a strip control that maps it; each keeps its strip and control.
template <class Owner, auto M>
using TSRX_AppTrackPlugInAbsValueListener =
    TSRX_AppToken<TokenOf(EPlugInControlValue::Value)>::Current<Owner, M, std::int16_t, std::int16_t>;
template <class Owner, auto M>
using TSRX_AppTrackPlugInControlAutoStateListener =
    TSRX_AppToken<TokenOf(EPlugInControlValue::AutoState)>::Current<Owner, M, std::int16_t, std::int16_t>;
template <class Owner, auto M>
using TSRX_AppTrackPlugInControlNullValueListener =
    TSRX_AppToken<TokenOf(EPlugInControlValue::NullValue)>::Current<Owner, M, std::int16_t, std::int16_t>;

// Who touches a plug-in control: the touched flag and the mask of touching sources. A token whose header word 5
// is -2 is no touch of a source and is ignored.
using SPlugInControlTouchToken =
    Token<TokenClass::kSet, TokenOf(EPlugInControlValue::Touch), std::int16_t, std::uint32_t>;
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
