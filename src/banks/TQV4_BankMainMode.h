// The bank keys while a session is open. Each step key hands every press and release to the framework's bank
// behaviour and is lit while it is held; Home asks Vandra to bring the first selected track onto the first strip,
// and lights only while the main bank holds tracks.
#pragma once

#include "core/TQV4_InMessageListener.h"
#include "core/TQV4_Mode.h"

#include <array>
#include <cstdint>

class TSRX_Switch;

class TQV4_BankMainMode : public TQV4_Mode {
public:
    enum Key : std::int16_t { kLeft1, kRight1, kLeft8, kRight8, kLeft, kRight, kHome, kNumKeys };

    TQV4_BankMainMode(TSRX_Controller* controller, TSRX_ComponentSet* set);
    ~TQV4_BankMainMode() override;

    void BindComponents(const Components& components) override;
    void CreateInMessageListeners() override;

    void HandleBankLeft1Switch(bool pressed) { HandleStepSwitch(kLeft1, pressed); }
    void HandleBankRight1Switch(bool pressed) { HandleStepSwitch(kRight1, pressed); }
    void HandleBankLeft8Switch(bool pressed) { HandleStepSwitch(kLeft8, pressed); }
    void HandleBankRight8Switch(bool pressed) { HandleStepSwitch(kRight8, pressed); }
    void HandleBankLeftSwitch(bool pressed) { HandleStepSwitch(kLeft, pressed); }
    void HandleBankRightSwitch(bool pressed) { HandleStepSwitch(kRight, pressed); }
    void HandleHomeSwitch(bool pressed);

    using TBankLeft1SwitchListener = SwitchListener<&TQV4_BankMainMode::HandleBankLeft1Switch>;
    using TBankRight1SwitchListener = SwitchListener<&TQV4_BankMainMode::HandleBankRight1Switch>;
    using TBankLeft8SwitchListener = SwitchListener<&TQV4_BankMainMode::HandleBankLeft8Switch>;
    using TBankRight8SwitchListener = SwitchListener<&TQV4_BankMainMode::HandleBankRight8Switch>;
    using TBankLeftSwitchListener = SwitchListener<&TQV4_BankMainMode::HandleBankLeftSwitch>;
    using TBankRightSwitchListener = SwitchListener<&TQV4_BankMainMode::HandleBankRightSwitch>;
    using THomeSwitchListener = SwitchListener<&TQV4_BankMainMode::HandleHomeSwitch>;

private:
    void HandleStepSwitch(Key key, bool pressed);

    std::array<TSRX_Switch*, kNumKeys> mKeys{};
};
