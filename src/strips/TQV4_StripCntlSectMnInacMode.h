// The outputs-inactive view: the bottom function key makes all outputs of the track's main output inactive or
// active again, its light shows which, and the bottom display names the output. When the main output feeds
// several outputs, the bottom select key opens the page of each output.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "strips/TQV4_StripCntlSectBaseMode.h"

class TQV4_StripCntlSectMnInacMode : public TQV4_StripCntlSectBaseMode {
public:
    using TQV4_StripCntlSectBaseMode::TQV4_StripCntlSectBaseMode;

    void CreateSDSListeners() override;
    void SyncComponents() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    void HandleOutputInactiveKey(bool pressed);
    void HandleSelectKey(bool pressed);
    using TOutputInactiveSwitchListener = SwitchListener<&TQV4_StripCntlSectMnInacMode::HandleOutputInactiveKey>;
    using TSelectSwitchListener = SwitchListener<&TQV4_StripCntlSectMnInacMode::HandleSelectKey>;

private:
    TSRX_Switch* mSelectKey = nullptr;
    TSRX_Switch* mOutputInactiveKey = nullptr;
    TSRX_Scribble* mNameDisplay = nullptr;
};
