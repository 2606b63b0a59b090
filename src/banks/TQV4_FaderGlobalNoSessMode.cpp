/*
 * Binds a single key, passes its press to the shared escape helper and flashes its light while a
 * modal dialog is up. Listener and light both work from mEscape, so the key must be bound before
 * the message listener is created. The light follows the application state, at each sync and at
 * each change of the modal state, and not the press itself.
 */
#include "banks/TQV4_FaderGlobalNoSessMode.h"

#include "banks/TQV4_EscapeKey.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"

namespace {
using Mode = TQV4_FaderGlobalNoSessMode;
} // namespace

TQV4_FaderGlobalNoSessMode::TQV4_FaderGlobalNoSessMode(TSRX_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_Mode(controller, set, 0) {}

TQV4_FaderGlobalNoSessMode::~TQV4_FaderGlobalNoSessMode() = default;

void TQV4_FaderGlobalNoSessMode::BindComponents(const Components& components) {
    BindComponent(mEscape, kEscape, components);
    // Binding can leave the pointer null, so it is checked here and again in SyncEscapeLed.
    if (mEscape != nullptr) AddFlashComponent(mEscape);
}

void TQV4_FaderGlobalNoSessMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TEscapeSwitchListener(mEscape, this));
}

void TQV4_FaderGlobalNoSessMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    Listen<TSRX_AppStateModalHasChangedListener<Mode, &Mode::SyncEscapeLed>>(*mController,
                                                                             mController->GetSDSControllerName(), this);
}

void TQV4_FaderGlobalNoSessMode::SyncComponents() {
    TSRX_ComponentInterpreter::SyncComponents();
    SyncEscapeLed();
}

void TQV4_FaderGlobalNoSessMode::HandleEscapeSwitch(bool pressed) {
    // Only the press acts; the release is ignored.
    if (pressed) TQV4_EscapeKey::DismissDialog(*mController);
}

void TQV4_FaderGlobalNoSessMode::SyncEscapeLed() {
    if (mEscape == nullptr) return;
    if (!mController->GetAppStateRecord()->IsModalDialogUp())
        mEscape->Clear();
    else if (!mEscape->IsFlashing()) // a flash already running keeps its phase
        mEscape->Flash();
}
