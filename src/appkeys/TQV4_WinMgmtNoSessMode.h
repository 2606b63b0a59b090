// The window keys while no session is open: only the Workspace key shows and hides its window, and only its light
// is kept.
#pragma once

#include "core/TQV4_KeyMode.h"

class TQV4_Controller;

class TQV4_WinMgmtNoSessMode : public TQV4_KeyMode {
public:
    TQV4_WinMgmtNoSessMode(TQV4_Controller* controller, TSRX_ComponentSet* set);
    ~TQV4_WinMgmtNoSessMode() override;

    void CreateSDSListeners() override;
    void SyncComponents() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    void SyncWorkspaceLed();

private:
    TSRX_Switch* mWorkspace = nullptr;
};
