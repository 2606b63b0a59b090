// The lower part of a superfader-bank strip while the superfader spreads one plug-in over the bank: the fader and
// its touch drive the strip's plug-in control 12, the mute key control 13 (what map or flip mode gave them), the
// select key starts and ends the map assignment of this strip's fader and mute key, and the main display shows,
// across the strips of the bank, the plug-in's track and name, or the name or value of the fader's and mute key's
// controls. In the superfader's setup mode the mute keys of the first eight strips become the plug-in's setup
// keys (bypass, compare, safe, automation enable, link and the three stream functions of a multi-mono plug-in),
// each labelled on its display.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "platform/srx/SRX_Types.h"
#include "strips/TQV4_StripFaderSectBaseMode.h"

#include <array>
#include <cstdint>
#include <string>

class TSRX_Fader;

class TQV4_StripFaderSectSFPIMode : public TQV4_StripFaderSectBaseMode {
public:
    static constexpr std::int16_t kMaxControls = 52;
    enum SetupKey : std::uint32_t {
        kBypassKey,
        kCompareKey,
        kSafeKey,
        kAutoEnableKey,
        kLinkKey,
        kStreamSelectKey,
        kSetEnableSelectKey,
        kStreamBypassKey,
        kNumSetupKeys
    };

    TQV4_StripFaderSectSFPIMode(TQV4_Controller* controller, TSRX_ComponentSet* section, std::int16_t strip,
                                std::int16_t id);

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void CreateSDSListeners() override;
    void Deactivate() override;
    void SyncComponents() override;
    bool SelectTargetInsert() override;
    bool SyncPlugInControlTarget(bool force) override;
    void ReleaseAllTouchControls() override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
    void StripPlugInControlTargetAboutToChange(std::int16_t strip) override;
    void StripPlugInControlTargetHasChanged(std::int16_t strip) override;
    void LoadL10NStrings() override;

    // ---- Input -------------------------------------------------------------------------------------------------
    virtual void OnPlugInControlFaderTouch(bool touched);
    virtual void OnPlugInControlFader(std::int32_t position);
    virtual void OnPlugInControlSwitch(bool pressed);
    virtual void OnMapAssignSwitch(bool pressed);

    using TPlugInControlFaderTouchListener = SwitchListener<&TQV4_StripFaderSectSFPIMode::OnPlugInControlFaderTouch>;
    using TPlugInControlFaderListener = FaderListener<&TQV4_StripFaderSectSFPIMode::OnPlugInControlFader>;
    using TPlugInControlSwitchListener = SwitchListener<&TQV4_StripFaderSectSFPIMode::OnPlugInControlSwitch>;
    using TMapAssignModeSwitchListener = SwitchListener<&TQV4_StripFaderSectSFPIMode::OnMapAssignSwitch>;

    // ---- Token reactions ---------------------------------------------------------------------------------------
    virtual void PlugInControlValueChanged(std::int16_t strip, std::int16_t control);
    virtual void PlugInControlTouchChanged(std::int16_t strip, std::int16_t control, std::uint32_t mask, bool on);
    virtual void ControlScribbleDisplayModeChanged() { UpdateScribble(); }
    virtual void SwitchDownChanged(std::int16_t /*switchIndex*/) { UpdateScribble(); }
    virtual void PlugInMapAssignModeChanged() { SyncComponents(); }
    void PIAutoEnableModeChanged();
    void FadersOffModeChanged();
    void SetupModeChanged();
    void ControlStateChanged(std::int16_t strip, std::int16_t control);
    void NullValueChanged(std::int16_t strip, std::int16_t control);
    void EffectBypassChanged(std::int16_t strip, std::int16_t insert);
    void EffectSetupStateChanged(std::int16_t strip, std::int16_t insert);
    void EffectCompareStateChanged(std::int16_t strip, std::int16_t insert, std::int16_t stream);
    void EffectBypassAutoStateChanged(std::int16_t strip, std::int16_t insert);
    void EffectClipChanged(std::int16_t strip, std::int16_t insert);

    // ---- Syncs -------------------------------------------------------------------------------------------------
    virtual void UpdateScribble();
    virtual void UpdateFader();
    virtual void UpdateMuteLed();
    virtual void UpdateSelectLed();
    virtual void UpdateNullUpLed();
    virtual void UpdateNullDownLed();
    virtual void UpdateAutoLeds();

    // The setup key of the strip at bank offset `offset`.
    bool GetSFPISetupKey(std::int16_t offset, std::uint32_t* key) const;

private:
    bool HasPlugInTarget() const;
    bool TargetsInsert(std::int16_t insert) const;
    bool IsMapped() const;
    std::int16_t Offset() const;
    std::int16_t TargetInsert() const;
    std::int16_t TargetStream() const;
    void ShowPlugInName();
    void ShowTrackHead();

    std::array<std::uint32_t, kMaxControls> mTouchMasks{};
    bool mFaderTouchAccepted = false;
    bool mSwitchPressAccepted = false;
    bool mBypassPressAccepted = false;
    ETrackExtent mBypassExtent = kExtentThisTrack;
    std::int16_t mBypassInsert = 0;

    TSRX_Fader* mFader = nullptr;
    TSRX_Switch* mMuteKey = nullptr;
    TSRX_Scribble* mMainScribble = nullptr;
    TSRX_Switch* mSelectKey = nullptr;
    TSRX_Led* mNullUpLed = nullptr;
    TSRX_Led* mNullDownLed = nullptr;
    std::array<TSRX_Led*, FaderSection::kNumAutoLeds> mAutoLeds{};

    // The setup keys' labels and the text of an empty insert; loaded once for every strip.
    static std::array<std::string, kNumSetupKeys> sSetupKeyTexts;
    static std::string sNoInsertText;
    static bool sTextsLoaded;
};
