// The control section's view of the five inserts of the strip's track, one a row. Each row's display names the
// insert's plug-in (or, with Switch Info, its bypass or safe state), its function key bypasses it (or toggles its
// safe state, or the bypass's automation enable, by the global modes) and lights with that state, and two lights
// tell an EQ or a dynamics plug-in. The select key opens the insert in the insert view, toggles its window with a
// modifier, or takes the plug-in out while Default is held. With the insert meters on, a row's ring shows the
// plug-in's meters.
//
// The global settings decide the layout: the inserts from the top or from the bottom. The row that those layouts
// give the main output's pan is left empty in this view: the sends view drives the pan.
#pragma once

#include "platform/srx/SRX_Types.h"
#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class TQV4_StripCntlSectInsNameMode : public TQV4_StripCntlSectCmnMode {
public:
    static constexpr std::int16_t kNumSlots = 5;
    // The meters a plug-in can show on a ring, per insert.
    static constexpr std::size_t kMaxInsertMeters = 8;

    TQV4_StripCntlSectInsNameMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                                  std::int16_t id);

    void CreateSDSListeners() override;
    void Activate() override;
    void Deactivate() override;
    void ReleaseAllTouchControls() override;
    void StripTrackAboutToChange(std::int16_t strip) override;
    void UpdateMeters(const MeterDataRecord& meters, const double& time) override;
    void LoadL10NStrings() override;

    // ---- Handlers ----------------------------------------------------------------------------------------------
    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void HandleRowFuncSwitch(std::int16_t row, bool pressed) override;
    void HandleFlipSelectSwitch(bool pressed) override;
    void HandleFlipFuncSwitch(bool pressed) override;
    void FaderFlipRowHasChanged() override;
    void FaderFlopRowHasChanged() override;
    void PanOnBottomEncoderHasChanged() override;
    void BottomJustifySendsInsertsHasChanged() override;

    // ---- Syncs -------------------------------------------------------------------------------------------------
    void SyncRowFuncLed(std::int16_t row) override;
    void SyncRowRotary(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    void SyncRowEQLed(std::int16_t row) override;
    void SyncRowDYNLed(std::int16_t row) override;
    void SyncFlipFader() override;
    void SyncFlipScribble() override;
    void SyncNullUpLed() override;
    void SyncNullDownLed() override;
    void SyncFlipSelectLed() override;
    void SyncFlipFuncLed() override;

    // ---- Token reactions ---------------------------------------------------------------------------------------
    virtual void TrackEffectTypeHasChanged(std::int16_t strip, std::int16_t insert);
    void TrackEffectBypassHasChanged(std::int16_t strip, std::int16_t insert);
    void TrackEffectBypassAutoStateHasChanged(std::int16_t strip, std::int16_t insert);
    void TrackEffectRecordProtectStateHasChanged(std::int16_t strip, std::int16_t insert);
    void EffectClipHasChanged(std::int16_t strip, std::int16_t insert);
    void SafeEnableModeHasChanged();
    void PIAutoEnableModeHasChanged();
    void SyncInsertMeterSubscriptions();

private:
    // A function-key press that was taken, with the insert and extent it went to.
    struct Bypass {
        bool accepted = false;
        std::int16_t insert = 0;
        ETrackExtent extent = kExtentThisTrack;
    };
    struct MeterList {
        std::array<std::uint32_t, kMaxInsertMeters> ids{};
        std::size_t count = 0;
    };

    // ---- Rows and inserts ----------------------------------------------------------------------------------
    // The insert a row shows, none for an empty row or an insert that cannot be one.
    std::optional<std::int16_t> RowToInsert(std::int16_t row) const;
    // The row that shows an insert, none while it is not shown.
    std::optional<std::int16_t> InsertToRow(std::int16_t insert) const;
    bool IsFlipRow(std::int16_t row) const { return row == GetFaderFlipRow(); }
    bool IsMapAssigning() const;

    void HandleInsertSelect(std::int16_t row, bool pressed);
    void PressBypass(std::int16_t row, bool pressed, TSRX_Switch* key, Bypass& pending);
    void SyncInsertScribble(std::int16_t row, TSRX_Scribble* display);
    void SyncFuncLed(std::int16_t row, TSRX_Led* key);
    // The function light and display of the row that shows `insert`, or of the flip components.
    void ResyncInsert(std::int16_t insert, bool display);

    // ---- Meters --------------------------------------------------------------------------------------------
    void Subscribe(std::int16_t insert);
    void Unsubscribe(std::int16_t insert);
    void SetUpRingMeters();
    void ResetRingMeters();

    std::array<Bypass, ControlSection::kRows> mBypasses{};
    Bypass mFlipBypass;
    std::array<MeterList, kNumSlots> mMeters{};

    static std::string sSafeText;
    static std::string sBypassText;
    static bool sTextsLoaded;
};
