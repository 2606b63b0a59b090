// The control section's view of the five inserts of the strip's track, one a row. Each row's display names the
// insert's plug-in (or, with Switch Info, its bypass or safe state), its function key bypasses it (or toggles its
// safe state, or the bypass's automation enable, by the global modes) and lights with that state, and two lights
// tell an EQ or a dynamics plug-in. The select key opens the insert in the insert view, toggles its window with a
// modifier, or takes the plug-in out while Default is held. With the insert meters on, a row's ring shows the
// plug-in's meters.
//
// The global settings decide the layout, shared with the sends view: the inserts from the top or from the bottom,
// and the main output's pan on the bottom row. The pan row's encoder pans the main output, its touch touches the
// pan, and its select key switches the side of a two-sided panner that the row drives.
//
// The row flipped onto the fader is served by the flip elements; a release is always let go, wherever the rows
// went in between.
#pragma once

#include "platform/srx/SRX_Types.h"
#include "platform/srx/TPanValues.h"
#include "strips/AcceptedPress.h"
#include "strips/SendRowLayout.h"
#include "strips/TQV4_StripCntlSectRingMeterMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TQV4_StripCntlSect;

class TQV4_StripCntlSectInsNameMode : public TQV4_StripCntlSectRingMeterMode {
public:
    static constexpr std::int16_t kNumSlots = 5;
    // The room each insert's list of meters starts with: a plug-in with more meters grows it once, and the list
    // keeps what it grew to, so that asking for the meters again allocates nothing.
    static constexpr std::size_t kInsertMetersAtStart = 8;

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
    void HandleRowRotary(std::int16_t row, std::int16_t delta) override;
    void HandleRowRotaryTouch(std::int16_t row, bool touched) override;
    void HandleFlipFaderTouch(bool touched) override;
    void HandleFlipFader(std::int32_t position) override;
    void HandleFlipSelectSwitch(bool pressed) override;
    void HandleFlipFuncSwitch(bool pressed) override;

    // ---- Syncs -------------------------------------------------------------------------------------------------
    void SyncRowFuncLed(std::int16_t row) override;
    void SyncRowRotary(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    void SyncRowAutoLed(std::int16_t row) override;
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
    virtual void TrackOutputHasChanged(std::int16_t strip, bool main, std::int16_t send);
    void TrackEffectBypassHasChanged(std::int16_t strip, std::int16_t insert);
    void TrackEffectBypassAutoStateHasChanged(std::int16_t strip, std::int16_t insert);
    void TrackEffectRecordProtectStateHasChanged(std::int16_t strip, std::int16_t insert);
    void EffectClipHasChanged(std::int16_t strip, std::int16_t insert);
    void SafeEnableModeHasChanged();
    void PIAutoEnableModeHasChanged();
    // What the function keys mean changed: every touch let go, every function light anew.
    void SyncFuncLeds();
    void SyncInsertMeterSubscriptions();
    void TrackPanHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void TrackPanTouchHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void TrackNullPanHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);
    void TrackPanAutoStateHasChanged(std::int16_t strip, bool main, std::int16_t send, EPanControlType type, bool side);

    // ---- Rows --------------------------------------------------------------------------------------------------
    // The slot a row holds (inserts 1 to 5 are 0 to 4, the pan 5), after the flop swap; nothing for an empty row.
    std::optional<std::int16_t> RowToInsertSlot(std::int16_t row) const;
    std::optional<std::int16_t> InsertSlotToRow(std::int16_t slot) const;
    // The insert of slot 0 to 4 when the framework knows it; the pan slot is no insert.
    static std::optional<std::int16_t> InsertSlotToInsert(std::int16_t slot);
    static std::int16_t InsertToInsertSlot(std::int16_t insert) { return insert; }

private:
    // A function-key press that was taken, with the insert and extent it went to.
    struct Bypass {
        bool accepted = false;
        std::int16_t insert = 0;
        ETrackExtent extent = kExtentThisTrack;
    };
    // The ids of the meters asked for, per insert, in the order they were asked for.
    using MeterList = std::vector<std::uint32_t>;

    // What a row holds, as every handler and sync reads it.
    struct Row {
        bool pan = false;
        std::optional<std::int16_t> insert; // an insert row with a valid insert
    };
    Row Content(std::int16_t row) const;
    // The insert a row shows, none for the pan row, an empty row or an insert that cannot be one.
    std::optional<std::int16_t> RowToInsert(std::int16_t row) const { return Content(row).insert; }
    // The row that shows an insert, none while it is not shown.
    std::optional<std::int16_t> InsertToRow(std::int16_t insert) const {
        return InsertSlotToRow(InsertToInsertSlot(insert));
    }
    TQV4_StripCntlSect& Section() const;
    bool GetPanView() const;
    bool IsFlipRow(std::int16_t row) const { return row == GetFaderFlipRow(); }

    void HandleInsertSelect(std::int16_t row, bool pressed);
    void TogglePanView();
    void ValidatePanSide();
    void ReleasePanTouch(AcceptedPress<bool>& touch, TSRX_Component* component);
    // The pan row's reaction: the flip elements' when it is on the fader, else the row's own.
    template <class Flipped, class Plain>
    void OnPanRow(bool main, std::int16_t send, EPanControlType type, bool side, Flipped flipped, Plain plain);
    void SyncPanScribble(TSRX_Scribble* display);
    void PressBypass(std::int16_t row, bool pressed, TSRX_Switch* key, Bypass& pending);
    void SyncInsertScribble(std::int16_t row, TSRX_Scribble* display);
    void SyncFuncLed(std::int16_t row, TSRX_Led* key);
    // The function light and display of the row that shows `insert`, or of the flip components.
    void ResyncInsert(std::int16_t insert, bool display);

    // ---- Meters --------------------------------------------------------------------------------------------
    void Subscribe(std::int16_t insert);
    void Unsubscribe(std::int16_t insert);
    void SetUpRingMeters();
    bool RingMetersOn() const override;

    std::array<Bypass, ControlSection::kRows> mBypasses{};
    Bypass mFlipBypass;
    // A pan touch that was taken, with the side it went to.
    std::array<AcceptedPress<bool>, ControlSection::kRows> mPanTouch{};
    AcceptedPress<bool> mFlipPanTouch;
    std::array<MeterList, kNumSlots> mMeters;

    static std::string sSafeText;
    static std::string sBypassText;
    static bool sTextsLoaded;
};
