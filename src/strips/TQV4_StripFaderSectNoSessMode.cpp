/*
 * Blanks the main display and keeps the bank light lit while no session is open. A change of the
 * loading state triggers a full sync, and the flash cycle repeats it for as long as loading lasts.
 */
#include "strips/TQV4_StripFaderSectNoSessMode.h"

#include "core/TQV4_Controller.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"

void TQV4_StripFaderSectNoSessMode::CreateSDSListeners() {
    Listen<TSRX_AppStateSessionLoadingHasChangedListener<TQV4_StripFaderSectNoSessMode,
                                                         &TQV4_StripFaderSectNoSessMode::SessionLoadingHasChanged>>(
        Controller(), Controller().GetSDSControllerName(), this);
}

void TQV4_StripFaderSectNoSessMode::BindComponents(const Components& components) {
    // The base must bind too, because its sync writes to the bank light.
    TQV4_StripFaderSectBaseMode::BindComponents(components);
    BindComponent(mMainScribble, FaderSection::kMainScribble, components);
}

void TQV4_StripFaderSectNoSessMode::SessionLoadingHasChanged() { SyncComponents(); }

void TQV4_StripFaderSectNoSessMode::SyncComponents() {
    TQV4_StripFaderSectBaseMode::SyncComponents();
    UpdateNoSessionScribble();
}

// Called from the base's SyncComponents in place of the bank test, so the strip's bank does not
// matter here.
void TQV4_StripFaderSectNoSessMode::SyncBankLed() { mBankLed->SetState(true); }

void TQV4_StripFaderSectNoSessMode::UpdateNoSessionScribble() { mMainScribble->Clear(); }

void TQV4_StripFaderSectNoSessMode::DoFlashActions(bool phase) {
    TQV4_StripFaderSectBaseMode::DoFlashActions(phase);
    // A load state of 0 means no repeated sync.
    if (Controller().GetAppStateRecord()->GetSessionLoadState() != 0) SyncComponents();
}
