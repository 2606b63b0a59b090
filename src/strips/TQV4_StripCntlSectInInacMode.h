// The inputs-inactive view: the bottom function key makes the strip's track's input inactive or active again, its
// light shows which, and the bottom display names the input. Nothing else of the section is driven.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "strips/TQV4_StripCntlSectBaseMode.h"

class TQV4_StripCntlSectInInacMode : public TQV4_StripCntlSectBaseMode {
public:
    using TQV4_StripCntlSectBaseMode::TQV4_StripCntlSectBaseMode;

    void CreateSDSListeners() override;
    void SyncComponents() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    void HandleInputInactiveKey(bool pressed);
    using TInputInactiveSwitchListener = SwitchListener<&TQV4_StripCntlSectInInacMode::HandleInputInactiveKey>;

private:
    TSRX_Switch* mInputInactiveKey = nullptr;
    TSRX_Scribble* mNameDisplay = nullptr;
};
