// The fader mode of every strip while no session is open: the bank light lit, the main display blank. While a
// session loads or closes it re-syncs on each flash tick.
#pragma once

#include "strips/TQV4_StripFaderSectBaseMode.h"

class TQV4_StripFaderSectNoSessMode : public TQV4_StripFaderSectBaseMode {
public:
    using TQV4_StripFaderSectBaseMode::TQV4_StripFaderSectBaseMode;

    void CreateSDSListeners() override;
    void BindComponents(const Components& components) override;
    void SyncComponents() override;
    void DoFlashActions(bool phase) override;
    void SyncBankLed() override;
    void UpdateNoSessionScribble();
    void SessionLoadingHasChanged();

private:
    TSRX_Scribble* mMainScribble = nullptr;
};
