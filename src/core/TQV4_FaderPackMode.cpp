/*
 * Turns presses and releases of four switches into modifier tokens sent through the controller.
 * Binding fills the switch pointers, the listeners are then built from those pointers, and each
 * listener passes its switch's state to one handler. The mode itself keeps no record of which keys
 * are held.
 */
#include "core/TQV4_FaderPackMode.h"

#include "platform/srx/FourCC.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"

namespace {
// The codes do not follow the keys' names: only Shift sends its own.
constexpr std::uint32_t kShiftCode = FourCC("SHFT");
constexpr std::uint32_t kControlCode = FourCC("CMND");
constexpr std::uint32_t kCommandCode = FourCC("OPTN");
constexpr std::uint32_t kOptionCode = FourCC("CNTL");
} // namespace

TQV4_FaderPackMode::TQV4_FaderPackMode(TSRX_Controller* controller, TSRX_ComponentSet* pack)
    : TQV4_Mode(controller, pack, 0) {}

void TQV4_FaderPackMode::BindComponents(const Components& components) {
    // The index alone decides which key is which: exchange 1 and 2, and the component at index 1
    // would send 'OPTN' in place of 'CMND'.
    BindComponent(mShift, 0, components);
    BindComponent(mControl, 1, components);
    BindComponent(mCommand, 2, components);
    BindComponent(mOption, 3, components);
}

void TQV4_FaderPackMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TShiftSwitchListener(mShift, this));
    AddIncomingMessageListener(new TControlSwitchListener(mControl, this));
    AddIncomingMessageListener(new TCommandSwitchListener(mCommand, this));
    AddIncomingMessageListener(new TOptionSwitchListener(mOption, this));
}

void TQV4_FaderPackMode::HandleShiftKey(bool pressed) { mController->SendModifierKeysToken(kShiftCode, pressed); }
void TQV4_FaderPackMode::HandleControlKey(bool pressed) { mController->SendModifierKeysToken(kControlCode, pressed); }
void TQV4_FaderPackMode::HandleCommandKey(bool pressed) { mController->SendModifierKeysToken(kCommandCode, pressed); }
void TQV4_FaderPackMode::HandleOptionKey(bool pressed) { mController->SendModifierKeysToken(kOptionCode, pressed); }
