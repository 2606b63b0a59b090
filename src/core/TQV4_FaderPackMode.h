// The fader pack's only mode: its four modifier keys, each of which tells Vandra when it goes down and up.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <cstdint>

class TSRX_Switch;

class TQV4_FaderPackMode : public TQV4_Mode {
public:
    TQV4_FaderPackMode(TSRX_Controller* controller, TSRX_ComponentSet* pack);

    // Has to run before CreateInMessageListeners, which hands the bound pointers to the listeners.
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    // The listener aliases below take these handlers as template arguments, so a handler's
    // signature has to stay one that SwitchListener accepts.
    void HandleShiftKey(bool pressed);
    void HandleControlKey(bool pressed);
    void HandleCommandKey(bool pressed);
    void HandleOptionKey(bool pressed);

    using TShiftSwitchListener = SwitchListener<&TQV4_FaderPackMode::HandleShiftKey>;
    using TControlSwitchListener = SwitchListener<&TQV4_FaderPackMode::HandleControlKey>;
    using TCommandSwitchListener = SwitchListener<&TQV4_FaderPackMode::HandleCommandKey>;
    using TOptionSwitchListener = SwitchListener<&TQV4_FaderPackMode::HandleOptionKey>;

private:
    // Null until BindComponents has run. The class declares no destructor and deletes nothing
    // through these pointers.
    TSRX_Switch* mShift = nullptr;
    TSRX_Switch* mControl = nullptr;
    TSRX_Switch* mCommand = nullptr;
    TSRX_Switch* mOption = nullptr;
};
