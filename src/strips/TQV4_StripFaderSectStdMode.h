// The fader mode of every strip that has a track: the fader drives the track's main volume, the keys its select,
// mute, solo, record, input, automation mode and trim, and the lights and displays follow the state that Vandra
// announces back.
//
// When a control row is flipped onto the fader, the control section drives the fader and its keys with the row's
// function, and this mode moves the volume to the row: the row's encoder turns and shows the volume, its display
// shows the main display, its select key selects, its function key mutes and its light shows the volume's
// automation state.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "strips/TQV4_StripFaderSectBaseMode.h"

#include <array>
#include <cstdint>

class TSRX_Fader;

class TQV4_StripFaderSectStdMode : public TQV4_StripFaderSectBaseMode {
public:
    TQV4_StripFaderSectStdMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                               std::int16_t id);

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void CreateSDSListeners() override;
    void SyncComponents() override;
    void ReleaseAllTouchControls() override;
    void StripTrackHasChanged(std::int16_t strip, bool flag) override;

    // ---- Input -------------------------------------------------------------------------------------------------
    void OnVolumeTouch(bool touched);
    void OnVolumeFader(std::int32_t position);
    void OnMuteSwitch(bool pressed);
    void OnSelectSwitch(bool pressed);
    void OnSoloSwitch(bool pressed);
    void OnAutoModeSwitch(bool pressed);
    void OnAutoTrimSwitch(bool pressed);
    void OnRecordSwitch(bool pressed);
    void OnTrackInputSwitch(bool pressed);
    void OnFlipRotaryTouch(std::int16_t row, bool touched);
    void OnFlipRotary(std::int16_t row, std::int16_t delta);
    void OnFlipSelectSwitch(std::int16_t row, bool pressed);
    void OnFlipMuteSwitch(std::int16_t row, bool pressed);
    void HandleSelectAction(bool pressed, TSRX_Switch* key);

    using TVolumeTouchListener = SwitchListener<&TQV4_StripFaderSectStdMode::OnVolumeTouch>;
    using TVolumeFaderListener = FaderListener<&TQV4_StripFaderSectStdMode::OnVolumeFader>;
    using TSelectSwitchListener = SwitchListener<&TQV4_StripFaderSectStdMode::OnSelectSwitch>;
    using TMuteSwitchListener = SwitchListener<&TQV4_StripFaderSectStdMode::OnMuteSwitch>;
    using TSoloSwitchListener = SwitchListener<&TQV4_StripFaderSectStdMode::OnSoloSwitch>;
    using TAutoModeSwitchListener = SwitchListener<&TQV4_StripFaderSectStdMode::OnAutoModeSwitch>;
    using TAutoTrimSwitchListener = SwitchListener<&TQV4_StripFaderSectStdMode::OnAutoTrimSwitch>;
    using TRecordSwitchListener = SwitchListener<&TQV4_StripFaderSectStdMode::OnRecordSwitch>;
    using TTrackInputSwitchListener = SwitchListener<&TQV4_StripFaderSectStdMode::OnTrackInputSwitch>;
    using TFlipRotaryTouchListener = RowSwitchListener<&TQV4_StripFaderSectStdMode::OnFlipRotaryTouch>;
    using TFlipRotaryListener = RowRotaryListener<&TQV4_StripFaderSectStdMode::OnFlipRotary>;
    using TFlipSelectSwitchListener = RowSwitchListener<&TQV4_StripFaderSectStdMode::OnFlipSelectSwitch>;
    using TFlipMuteSwitchListener = RowSwitchListener<&TQV4_StripFaderSectStdMode::OnFlipMuteSwitch>;

    // ---- Token reactions ---------------------------------------------------------------------------------------
    void FaderScribbleDisplayModeChanged();
    void SelectModeChanged();
    void FaderFlipRowChanged();
    void GroupMapModeChanged();
    void CustomGroupMapModeChanged();
    void GroupAssignModeChanged();
    void CustomGroupAssignModeChanged();
    void FadersOffModeChanged();
    void SafeEnableModeChanged();
    void BankStateChanged();
    void TransportChanged();
    void AutoSuspendedChanged();
    void TrackNameChanged();
    void TrackSoloChanged();
    void TrackSelectionChanged();
    void TrackAutomationModeChanged();
    void TrackAutomationTrimChanged();
    void TrackAutomationRecordingChanged();
    void TrackRecordEnableChanged();
    void TrackPunchReadyChanged();
    void TrackMixGroupSymbolChanged();
    void TrackClearHeadRoomChanged();
    void TrackInputMonitorChanged();
    void TrackVolChanged();
    void TrackVolTouchChanged();
    void TrackNullVolChanged();
    void TrackVolAutoStateChanged();
    void TrackMuteChanged();
    void TrackClipChanged();
    void TrackRecordProtectChanged();
    void ChannelStripFaderFlipRowChanged();

    // ---- What the strip shows ----------------------------------------------------------------------------------
    void UpdateSoloLed();
    void UpdateAutoTrimLed();
    void UpdateRecordLed();
    void UpdateAutoLeds();
    void UpdateSelectLed();
    void UpdateMixGroupLed();
    void UpdateScribble();
    void UpdateFader();
    void UpdateMuteLed();
    void UpdateNullUpLed();
    void UpdateNullDownLed();
    void UpdateInputLed();
    void UpdateFlipRotary(std::int16_t row);
    void UpdateFlipScribble(std::int16_t row);
    void UpdateFlipSelectLed(std::int16_t row);
    void UpdateFlipMuteLed(std::int16_t row);
    void UpdateFlipAutoLed(std::int16_t row);
    void UpdateSelectLedState(TSRX_Led* key);
    void SyncMainScribble(TSRX_Scribble* scribble, bool isFlipRow);

    // The row whose function the fader shows, -1 for none.
    std::int16_t GetFaderFlipRow() const;

private:
    bool IsFlipped() const { return GetFaderFlipRow() >= 0; }
    bool IsSuperfaderBankStrip() const;
    // After a change that can move the flip row: release what is held, then show the volume where it now is.
    void ReleaseAndResyncFlip();
    void ResyncFlip();
    // The flip row's reaction when flipped, else the fader's.
    template <class Flipped, class Plain>
    void Either(Flipped flipped, Plain plain);

    TSRX_Switch* mSelectKey = nullptr;
    TSRX_Switch* mMuteKey = nullptr;
    TSRX_Switch* mSoloKey = nullptr;
    TSRX_Switch* mAutoModeKey = nullptr;
    TSRX_Switch* mAutoTrimKey = nullptr;
    TSRX_Switch* mRecordKey = nullptr;
    TSRX_Fader* mFader = nullptr;
    TSRX_Scribble* mMainScribble = nullptr;
    std::array<TSRX_Led*, FaderSection::kNumAutoLeds> mAutoLeds{};
    TSRX_Led* mMixGroupLed = nullptr;
    TSRX_Switch* mInputKey = nullptr;
    TSRX_Led* mNullUpLed = nullptr;
    TSRX_Led* mNullDownLed = nullptr;

    bool mVolumeTouchAccepted = false;
    bool mMutePressAccepted = false;
    bool mFlipMutePressAccepted = false;
    std::array<bool, FaderSection::kRows> mFlipRotaryTouchAccepted{};
};
