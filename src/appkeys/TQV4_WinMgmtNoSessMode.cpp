/*
 * Passes the Workspace key to the framework's window behaviour and keeps its light in step with
 * the workspace window. SyncWorkspaceLed reads the state, both on a full refresh and when the
 * frontmost non-floater window changes.
 */
#include "appkeys/TQV4_WinMgmtNoSessMode.h"

#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"

namespace {
using Mode = TQV4_WinMgmtNoSessMode;
// Must stay equal to kWorkspaceKey in TQV4_WinMgmtMainMode: both modes belong to the same
// component set and bind the same physical key.
constexpr std::int16_t kWorkspaceKey = 5;
using TWorkspaceWindowSwitchListener =
    SwitchListener<&Mode::PassKey<&TSRX_EditingBehaviours::HandleWorkspaceWindowSwitch>>;
} // namespace

TQV4_WinMgmtNoSessMode::TQV4_WinMgmtNoSessMode(TQV4_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_KeyMode(controller, set, 0) {}

TQV4_WinMgmtNoSessMode::~TQV4_WinMgmtNoSessMode() = default;

void TQV4_WinMgmtNoSessMode::BindComponents(const Components& components) {
    BindComponent(mWorkspace, kWorkspaceKey, components);
}

void TQV4_WinMgmtNoSessMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TWorkspaceWindowSwitchListener(mWorkspace, this));
}

void TQV4_WinMgmtNoSessMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    Listen<TSRX_AppStateFrontmostNonFloaterWindowHasChangedListener<Mode, &Mode::SyncWorkspaceLed>>(
        *mController, mController->GetSDSControllerName(), this);
}

void TQV4_WinMgmtNoSessMode::SyncComponents() { SyncWorkspaceLed(); }

void TQV4_WinMgmtNoSessMode::SyncWorkspaceLed() { mController->SyncWorkspaceWindowLed(mWorkspace); }
