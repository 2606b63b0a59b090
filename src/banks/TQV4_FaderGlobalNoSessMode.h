// A fader-global panel while no session is open: only Escape works, to dismiss Vandra's dialogs, and its light
// flashes while a dialog is up.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <cstdint>

class TSRX_Switch;

class TQV4_FaderGlobalNoSessMode : public TQV4_Mode {
public:
    static constexpr std::int16_t kEscape = 44;

    TQV4_FaderGlobalNoSessMode(TSRX_Controller* controller, TSRX_ComponentSet* set);
    ~TQV4_FaderGlobalNoSessMode() override;

    void CreateSDSListeners() override;
    void SyncComponents() override;
    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    void HandleEscapeSwitch(bool pressed);
    void SyncEscapeLed();

    using TEscapeSwitchListener = SwitchListener<&TQV4_FaderGlobalNoSessMode::HandleEscapeSwitch>;

private:
    TSRX_Switch* mEscape = nullptr;
};
