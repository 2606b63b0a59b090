// The edit keys of a superfader-bank strip while the superfader spreads one plug-in over the bank. Only the
// BypassMute key works: it bypasses the stream of the plug-in that the strip targets, or, while the plug-in
// auto-enable mode is on or with modifiers, toggles the plug-in's master-bypass automation enable; its light shows
// that stream's bypass, or the automation enable. The other edit keys stay as they are.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"
#include "platform/srx/SRX_Types.h"
#include "platform/srx/TInsertValues.h"

#include <cstdint>

class TQV4_Controller;
class TSRX_Switch;

class TQV4_StripEditSectSFPIMode : public TQV4_Mode {
public:
    TQV4_StripEditSectSFPIMode(TQV4_Controller* controller, TSRX_ComponentSet* editSection,
                               TSRX_ComponentSet* controlSection, std::int16_t strip, std::int16_t id);

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void CreateSDSListeners() override;
    void SyncComponents() override { SyncBypassLed(); }
    bool SelectTargetInsert() override;
    bool SyncPlugInControlTarget(bool force) override;
    void ReleaseAllTouchControls() override { OnBypassSwitch(false); }
    void StripTargetAboutToChange(std::int16_t strip) override;
    void StripTargetHasChanged(std::int16_t strip, bool flag) override;
    void StripPlugInControlTargetHasChanged(std::int16_t strip) override;

    void OnBypassSwitch(bool pressed);
    void SyncBypassLed();
    void EffectBypassChanged(std::int16_t strip, std::int16_t insert);

    using TBypassSwitchListener = SwitchListener<&TQV4_StripEditSectSFPIMode::OnBypassSwitch>;

private:
    TSRX_ComponentSet* mControlSection;
    std::int16_t mStrip;
    bool mBypassPressAccepted = false;
    ETrackExtent mBypassExtent = kExtentThisTrack;
    std::int16_t mBypassInsert = 0;
    ESRX_EffectStream mBypassStream = kStreamLeft;
    TSRX_Switch* mBypassKey = nullptr;
};
