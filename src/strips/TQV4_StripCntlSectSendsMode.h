// The control section's sends view: sends A to E of the strip's track, one a row, and, when the settings ask for
// it, the main output's pan on the bottom row. A send row's encoder sets the send level and its ring shows it (or
// the send's meter, with the level as a dot); its display shows the send's name or level; its lights the level's
// automation, the mute and the pre/post state; its function key mutes the send, switches it pre or post, or
// toggles its safe state; its select key resets the level under the Default key, opens or closes the send's window
// with modifier 2, and otherwise moves the section to the send's pan view. The pan row pans the main output; its
// select key switches the side of a two-sided panner that the row drives.
//
// The row flipped onto the fader is served by the flip elements; a release is always let go, wherever the rows
// went in between.
#pragma once

#include "platform/srx/TPanValues.h"
#include "strips/AcceptedPress.h"
#include "strips/SendRowLayout.h"
#include "strips/TQV4_StripCntlSectRingMeterMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class SZunSDSToken;
class TOutputSectionDataIf;
class TQV4_StripCntlSect;

class TQV4_StripCntlSectSendsMode : public TQV4_StripCntlSectRingMeterMode {
public:
    static constexpr std::int16_t kLocalStateVersion = 1;

    TQV4_StripCntlSectSendsMode(TQV4_Controller* controller, TQV4_StripCntlSect* section, std::int16_t strip,
                                std::int16_t id);

    void CreateSDSListeners() override;
    void Activate() override;
    void Deactivate() override;
    void ResetLocalState() override;
    void ReleaseAllTouchControls() override;
    void StripTrackAboutToChange(std::int16_t strip) override;
    void UpdateMeters(const MeterDataRecord& meters, const double& time) override;
    void LoadL10NStrings() override;
    void StreamInLocalState(Sys_TypedInStream& stream) override;
    void StreamOutLocalState(Sys_TypedOutStream& stream) override;

    // ---- Handlers ----------------------------------------------------------------------------------------------
    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void HandleRowFuncSwitch(std::int16_t row, bool pressed) override;
    void HandleRowRotary(std::int16_t row, std::int16_t delta) override;
    void HandleRowRotaryTouch(std::int16_t row, bool touched) override;
    void HandleFlipFaderTouch(bool touched) override;
    void HandleFlipFader(std::int32_t position) override;
    void HandleFlipSelectSwitch(bool pressed) override;
    void HandleFlipFuncSwitch(bool pressed) override;

    // ---- Reactions ---------------------------------------------------------------------------------------------
    void MutePrePostModeHasChanged();
    void SafeEnableModeHasChanged();
    void SyncSendMeterSubscriptions();
    virtual void TrackOutputHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void TrackVolumeHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void TrackVolumeTouchHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void TrackNullVolumeHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void TrackVolumeAutoStateHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void TrackMuteHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void TrackSendPrePostHasChanged(std::int16_t strip, std::int16_t send);
    void OutSectionAutoRecordProtectedHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void TrackClipHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void TrackPanHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void TrackPanTouchHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void TrackNullPanHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void TrackPanAutoStateHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);

    // ---- Syncs -------------------------------------------------------------------------------------------------
    void SyncRowFuncLed(std::int16_t row) override;
    void SyncRowRotary(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    void SyncRowAutoLed(std::int16_t row) override;
    void SyncRowMuteLed(std::int16_t row) override;
    void SyncRowPreLed(std::int16_t row) override;
    void SyncFlipFader() override;
    void SyncFlipScribble() override;
    void SyncNullUpLed() override;
    void SyncNullDownLed() override;
    void SyncFlipSelectLed() override;
    void SyncFlipFuncLed() override;

    // ---- Rows --------------------------------------------------------------------------------------------------
    // The slot a row holds (sends A to E are 0 to 4, the pan 5), after the flop swap; nothing for an empty row.
    std::optional<std::int16_t> RowToSendSlot(std::int16_t row) const;
    std::optional<std::int16_t> SendSlotToRow(std::int16_t slot) const;
    // The send of slot 0 to 4 when the framework knows it; the pan slot is no send.
    static std::optional<std::int16_t> SendSlotToSend(std::int16_t slot);
    static std::int16_t SendToSendSlot(std::int16_t send) { return send; }

private:
    // What a row holds, as every handler and sync reads it.
    struct Row {
        bool pan = false;
        std::optional<std::int16_t> send; // a send row with a valid send
        bool Holds() const { return pan || send.has_value(); }
    };
    Row Content(std::int16_t row) const;
    bool IsFlipRow(std::int16_t row) const { return row == GetFaderFlipRow(); }
    TQV4_StripCntlSect& Section() const;
    bool GetPanView() const;
    const TOutputSectionDataIf* SendOutput(std::int16_t send) const;
    const TOutputSectionDataIf* AssignedSend(std::int16_t send) const;

    // Input shared by a row and the flip elements.
    void HandleSendSelect(std::int16_t row, bool pressed, TSRX_Led* key);
    void HandleSendFunction(std::int16_t row, bool pressed, AcceptedPress<std::int16_t>& press);
    void ReleaseTouches(AcceptedPress<std::int16_t>& level, AcceptedPress<bool>& pan, TSRX_Component* component);
    void ValidatePanSide();
    void SendStripToken(const SZunSDSToken& token);
    void OpenSendWindow(std::int16_t send, bool open);

    // Shown on a row or on the flip elements: a row's or the flip row's reaction.
    template <class Flipped, class Plain>
    void OnSendRow(std::int16_t send, Flipped flipped, Plain plain);
    template <class Flipped, class Plain>
    void OnPanRow(Flipped flipped, Plain plain);
    void SyncSendScribble(std::int16_t row, TSRX_Scribble* display);
    void SyncSendFuncLed(std::int16_t send, TSRX_Led* key);
    void SetUpRingMeters();
    bool RingMetersOn() const override;
    void RequestSendMeters(bool on);

    std::array<AcceptedPress<std::int16_t>, ControlSection::kRows> mLevelTouch{};
    AcceptedPress<std::int16_t> mFlipLevelTouch;
    std::array<AcceptedPress<std::int16_t>, ControlSection::kRows> mMutePress{};
    std::array<AcceptedPress<bool>, ControlSection::kRows> mPanTouch{};
    AcceptedPress<bool> mFlipPanTouch;
    AcceptedPress<std::int16_t> mFlipMutePress;
    bool mSendMetersSubscribed = false;
};
