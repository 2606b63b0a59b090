/*
 * Answers Escape for the host by reading the app state record and, if something is open, sending
 * one key down followed by one key up. The caller tries DismissDialog before EndHostAction, and
 * HostHasSomethingToEscape tests the same conditions without sending.
 */
#include "banks/TQV4_EscapeKey.h"

#include "platform/srx/TSRX_Controller.h"

namespace {
constexpr std::int32_t kKeyValue = 0;
// Asked with true: a scrub or shuttle counts only while Vandra is the master machine.
constexpr bool kHostMasterOnly = true;

bool HasHostAction(const AppStateRecord& state) {
    return state.IsTimeEntryOn() || state.IsScrubbingOrShuttling(kHostMasterOnly);
}
} // namespace

void TQV4_EscapeKey::Send(TSRX_Controller& controller, ESys_VirtualKey key) {
    controller.SendKeyToken(key, kKeyValue, kVirtualKeyDown);
    controller.SendKeyToken(key, kKeyValue, kVirtualKeyUp);
}

bool TQV4_EscapeKey::DismissDialog(TSRX_Controller& controller) {
    const AppStateRecord& state = *controller.GetAppStateRecord();
    if (!state.IsModalDialogUp()) return false;
    // Any non-zero dialog type is answered with Return, 0x33; type 0 is answered with Escape,
    // 0x38.
    Send(controller, state.GetModalDialogType() != 0 ? kReturnKey : kEscapeKey);
    return true;
}

bool TQV4_EscapeKey::EndHostAction(TSRX_Controller& controller) {
    if (!HasHostAction(*controller.GetAppStateRecord())) return false;
    Send(controller, kEscapeKey);
    return true;
}

bool TQV4_EscapeKey::HostHasSomethingToEscape(const TSRX_Controller& controller) {
    const AppStateRecord& state = *controller.GetAppStateRecord();
    return state.IsModalDialogUp() || HasHostAction(state);
}
