// The fader mode of a superfader-bank strip while the superfader arms tracks: the record key arms the machine
// track of the strip's track, its light shows the arm (flashing until the machine's track enable is on), and the
// main display shows the track's name.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "strips/TQV4_StripFaderSectBaseMode.h"

class TQV4_StripFaderSectTkAmMode : public TQV4_StripFaderSectBaseMode {
public:
    using TQV4_StripFaderSectBaseMode::TQV4_StripFaderSectBaseMode;

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;
    void CreateSDSListeners() override;
    void SyncComponents() override;

    void OnRecordArmSwitch(bool pressed);
    void UpdateArmScribble();
    void UpdateArmLed();

    using TRecordArmSwitchListener = SwitchListener<&TQV4_StripFaderSectTkAmMode::OnRecordArmSwitch>;

private:
    TSRX_Switch* mRecordArmKey = nullptr;
    TSRX_Scribble* mMainScribble = nullptr;
};
