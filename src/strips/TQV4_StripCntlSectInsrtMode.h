// The control section's view of one insert as a plug-in: the strip targets the insert, and the rows show the
// plug-in's controls page by page, the encoder of row r driving control r and its function key control 6 + r.
// The page keys step through the plug-in's pages; the displays show the controls' names or values and the lights
// their automation, automation enable, switch state and presence.
//
// For a multi-mono plug-in the view has a channel-select state in which the rows list the plug-in's streams by
// the channel each stands for, six a page with the first at the bottom, and a select key targets that stream.
// The insert, stream, page and channel-select state travel in the strip's saved state.
#pragma once

#include "platform/srx/TInsertValues.h"
#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class TInsertSectionDataIf;

class TQV4_StripCntlSectInsrtMode : public TQV4_StripCntlSectCmnMode {
public:
    // Plug-in controls a strip can map, and the encoders' and keys' controls of a page.
    static constexpr std::int16_t kMaxControls = 52;
    static constexpr std::int16_t kFirstSwitchControl = 6;
    static constexpr std::int16_t kPageControls = 12;

    TQV4_StripCntlSectInsrtMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                                std::int16_t id);

    void CreateSDSListeners() override;
    void Deactivate() override;
    bool SelectTargetInsert() override;
    bool SyncPlugInControlTarget(bool force) override;
    void ResetLocalState() override;
    void ReleaseAllTouchControls() override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
    void StripPlugInControlTargetAboutToChange(std::int16_t strip) override;
    void StripPlugInControlTargetHasChanged(std::int16_t strip) override;
    void LoadL10NStrings() override;
    void StreamInLocalState(Sys_TypedInStream& stream) override;
    void StreamOutLocalState(Sys_TypedOutStream& stream) override;

    // ---- Handlers ----------------------------------------------------------------------------------------------
    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void HandleRowFuncSwitch(std::int16_t row, bool pressed) override;
    void HandleRowRotary(std::int16_t row, std::int16_t delta) override;
    void HandleRowRotaryTouch(std::int16_t row, bool touched) override;
    void HandlePageUpSwitch(bool pressed) override;
    void HandlePageDownSwitch(bool pressed) override;
    void HandleFlipFaderTouch(bool touched) override;
    void HandleFlipFader(std::int32_t position) override;
    void HandleFlipSelectSwitch(bool pressed) override;
    void HandleFlipFuncSwitch(bool pressed) override;
    void PageUpDown(bool up) override;

    // ---- Syncs -------------------------------------------------------------------------------------------------
    void SyncRowSelectLed(std::int16_t row) override;
    void SyncRowFuncLed(std::int16_t row) override;
    void SyncRowRotary(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    void SyncRowAutoLed(std::int16_t row) override;
    void SyncRowPreLed(std::int16_t row) override;
    void SyncFlipFader() override;
    void SyncFlipScribble() override;
    void SyncNullUpLed() override;
    void SyncNullDownLed() override;
    void SyncFlipSelectLed() override;
    void SyncFlipFuncLed() override;
    bool CanPageUp() override;
    bool CanPageDown() override;

    // ---- Token reactions ---------------------------------------------------------------------------------------
    virtual void PlugInControlValueHasChanged(std::int16_t strip, std::int16_t control);
    virtual void PlugInControlNullValueHasChanged(std::int16_t strip, std::int16_t control);
    virtual void PlugInControlAutoStateHasChanged(std::int16_t strip, std::int16_t control);
    virtual void PlugInControlTouchHasChanged(std::int16_t strip, std::int16_t control, std::uint32_t mask,
                                              bool touched);
    void PIAutoEnableModeHasChanged();

    // ---- What the edit and insert-name views ask ---------------------------------------------------------------
    // Shows `insert` from its first stream and page, outside the channel-select state.
    void SetInsert(std::int16_t insert);
    void SetChannelSelectMode(bool on);
    bool IsChannelSelectMode() const { return mChannelSelect; }
    std::int16_t GetInsert() const { return mInsert; }
    std::int16_t GetStream() const { return mStream; }

private:
    // A press or touch that was sent and waits for its release, with the control it went to.
    struct Pending {
        bool held = false;
        std::int16_t control = 0;
    };

    // ---- Rows and controls ---------------------------------------------------------------------------------
    std::int16_t RowToRotaryControl(std::int16_t row) const;
    std::int16_t RowToSwitchControl(std::int16_t row) const;
    static std::int16_t ControlIndexToSlot(std::int16_t control);
    // The row of a rotary control slot (0 to 5) or a switch control slot (6 to 11), after the flop swap.
    std::int16_t RotaryControlToRow(std::int16_t slot) const;
    std::int16_t SwitchControlToRow(std::int16_t slot) const;
    std::int16_t RowToStreamIndex(std::int16_t row) const;
    std::optional<ESRX_EffectStream> RowToEffectStream(std::int16_t row) const;
    bool IsFlipRow(std::int16_t row) const { return row == GetFaderFlipRow(); }
    bool HasFlipRow() const { return GetFaderFlipRow() >= 0; }
    bool HasPlugInTarget() const;
    // The target insert's plug-in when it is multi-mono.
    const TInsertSectionDataIf* MultiMonoTarget() const;
    bool AllAutoModifiersDown() const;
    bool IsTouched(std::int16_t control) const;
    // Saves the new insert and, while shown, tells the edit keys, whose lights show the insert's state.
    void AnnounceInsert();

    // ---- Shared by a row and the flip components -----------------------------------------------------------
    void SelectStream(std::int16_t row);
    void PressSwitch(std::int16_t row, bool pressed, Pending& pending);
    void TouchRotary(std::int16_t row, bool touched, Pending& pending);
    void StepPage(std::int16_t step);
    void SyncPlugInControlScribble(std::int16_t row, TSRX_Scribble* display);
    void SyncSelectLed(std::int16_t row, TSRX_Led* led);
    void SyncFuncLed(std::int16_t row, TSRX_Led* key);
    void ClearTouchMasks() { mTouchMasks.fill(0); }

    std::array<std::uint32_t, kMaxControls> mTouchMasks{};
    std::int16_t mInsert = 0;
    std::int16_t mStream = 0;
    std::int16_t mPlugInPage = 0;
    bool mChannelSelect = false;
    std::array<Pending, ControlSection::kRows> mRotaryTouches{};
    std::array<Pending, ControlSection::kRows> mSwitchPresses{};
    Pending mFlipTouch;
    Pending mFlipSwitch;

    // The channel of each stream, by ESRX_EffectStream; loaded once for every strip.
    static constexpr std::size_t kNumEffectStreams = 9;
    static std::array<std::string, kNumEffectStreams> sStreamTexts;
    static bool sStreamTextsLoaded;
};
