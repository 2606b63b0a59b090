// The control rows of a superfader-bank strip while the superfader spreads one plug-in over the bank. Each row's
// rotary and function key drive a control of the plug-in chosen by the strip's place in the bank, the displays
// show the controls' names or values, the lights their automation and presence. This mode is the one that really
// changes the strip's target and control target. Its page keys page the whole bank; its rotaries and keys also
// serve the map assignment of the strips' faders and mute keys. In the superfader's setup mode with a multi-mono
// plug-in, some rows of the first strips stand for the plug-in's streams: their displays name the streams and
// their keys choose the stream the bank shows, put streams into the set that edits together, or bypass them.
#pragma once

#include "platform/srx/TInsertValues.h"
#include "strips/TQV4_StripCntlSectCmnMode.h"

#include <array>
#include <cstdint>
#include <string>

class TQV4_StripCntlSectSFPIMode : public TQV4_StripCntlSectCmnMode {
public:
    static constexpr std::int16_t kMaxControls = 52;

    TQV4_StripCntlSectSFPIMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                               std::int16_t id);

    void CreateSDSListeners() override;
    void Deactivate() override;
    bool SelectTargetInsert() override;
    bool SyncPlugInControlTarget(bool force) override;
    void ReleaseAllTouchControls() override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
    void StripPlugInControlTargetAboutToChange(std::int16_t strip) override;
    void StripPlugInControlTargetHasChanged(std::int16_t strip) override;
    void LoadL10NStrings() override;

    // ---- Handlers ----------------------------------------------------------------------------------------------
    void HandleRowSelectSwitch(std::int16_t row, bool pressed) override;
    void HandleRowFuncSwitch(std::int16_t row, bool pressed) override;
    void HandleRowRotary(std::int16_t row, std::int16_t delta) override;
    void HandleRowRotaryTouch(std::int16_t row, bool touched) override;
    void HandlePageUpSwitch(bool pressed) override;
    void HandlePageDownSwitch(bool pressed) override;

    // ---- Syncs -------------------------------------------------------------------------------------------------
    void SyncRowSelectLed(std::int16_t row) override;
    void SyncRowFuncLed(std::int16_t row) override;
    void SyncRowRotary(std::int16_t row) override;
    void SyncRowScribble(std::int16_t row) override;
    void SyncRowAutoLed(std::int16_t row) override;
    void SyncRowPreLed(std::int16_t row) override;
    bool CanPageUp() override;
    bool CanPageDown() override;

    // ---- Token reactions ---------------------------------------------------------------------------------------
    virtual void PlugInStateHasChanged();
    virtual void PlugInMapAssignModeChanged();
    virtual void PlugInControlValueChanged(std::int16_t strip, std::int16_t control);
    virtual void PlugInControlAutoStateChanged(std::int16_t strip, std::int16_t control);
    virtual void PlugInControlTouchChanged(std::int16_t strip, std::int16_t control, std::uint32_t mask, bool on);
    void PIAutoEnableModeHasChanged();
    void SetupModeHasChanged() { SyncComponents(); }
    void EffectStateHasChanged(std::int16_t strip, std::int16_t insert);
    // Vandra tells the bank's size after its tracks: the strip's place on the pages follows it.
    void BankStateHasChanged() override;

    void UpdateMappedFlags();
    // The stream that a row of this strip stands for in the setup mode.
    bool MapSFPIStream(std::int16_t row, ESRX_EffectStream* stream) const;
    static bool ControlToRow(std::int16_t control, std::int16_t* row, bool* functionKey);

private:
    // A press or touch that was sent and waits for its release, with the control it went to.
    struct Pending {
        bool held = false;
        std::int16_t control = 0;
    };
    // A row's stream in the setup mode: the channel and its stream index.
    struct RowStream {
        ESRX_EffectStream stream;
        std::int16_t index;
    };

    bool HasPlugInTarget() const;
    bool SetupKeys() const;
    bool AutoEnableKeys() const;
    bool IsMapAssigning() const;
    bool ScrubBlocks() const;
    bool IsTouched(std::int16_t control) const;
    bool FindRowStream(std::int16_t row, RowStream& found) const;
    std::int16_t TargetInsert() const;
    std::int16_t TargetStream() const;
    // Colour 2 on the display of a row whose control is mapped to a fader or mute key.
    void MappedColour(TSRX_Scribble* display, std::int32_t colour, bool mapped) const;
    void StepFirstPage(bool up);

    std::array<std::uint32_t, kMaxControls> mTouchMasks{};
    std::array<bool, ControlSection::kRows> mRotaryMapped{};
    std::array<bool, ControlSection::kRows> mFunctionKeyMapped{};
    std::array<Pending, ControlSection::kRows> mRotaryTouches{};
    std::array<Pending, ControlSection::kRows> mFunctionPresses{};

    // The texts of the streams, by ESRX_EffectStream; loaded once for every strip.
    static constexpr std::size_t kNumEffectStreams = 9;
    static std::array<std::string, kNumEffectStreams> sStreamTexts;
    static bool sStreamTextsLoaded;
};
