/*
 * Turns the bank keys into framework calls. The six step keys share one handler that looks up
 * direction and amount in a table by key and passes on both press and release, while Home sends a
 * command of its own on a press. The key value serves as component index, array index and table
 * index at once.
 */
#include "banks/TQV4_BankMainMode.h"

#include "platform/srx/TSRX_BankBehaviours.h"
#include "platform/srx/TSRX_Controller.h"
#include "platform/srx/TSRX_Led.h"

namespace {
// What each step key asks of the framework: the direction and the strips, 0 for a page.
struct Step {
    bool right;
    std::int16_t amount;
};
// Indexed by Key and ends before kHome, so only the six step keys may look themselves up here.
// kRight8 is 3 and gives 8 strips to the right.
constexpr std::array<Step, TQV4_BankMainMode::kHome> kSteps = {{
    {false, 1}, // Left 1
    {true, 1},  // Right 1
    {false, 8}, // Left 8
    {true, 8},  // Right 8
    {false, 0}, // Left
    {true, 0},  // Right
}};

constexpr std::int32_t kHomeArgument = 1;
} // namespace

TQV4_BankMainMode::TQV4_BankMainMode(TSRX_Controller* controller, TSRX_ComponentSet* set)
    : TQV4_Mode(controller, set, 0) {}

TQV4_BankMainMode::~TQV4_BankMainMode() = default;

void TQV4_BankMainMode::BindComponents(const Components& components) {
    for (std::int16_t key = 0; key < kNumKeys; ++key)
        BindComponent(mKeys[static_cast<std::size_t>(key)], key, components);
}

void TQV4_BankMainMode::HandleStepSwitch(Key key, bool pressed) {
    // The light first, so that its frame goes out before anything the move sends.
    const auto index = static_cast<std::size_t>(key);
    if (TSRX_Switch* component = mKeys[index]) component->SetState(pressed);
    // A key without a component loses only its light; the move is still handed on.
    mController->HandleBankSwitch(kSteps[index].right, kSteps[index].amount, pressed);
}

void TQV4_BankMainMode::CreateInMessageListeners() {
    AddIncomingMessageListener(new TBankLeft1SwitchListener(mKeys[kLeft1], this));
    AddIncomingMessageListener(new TBankRight1SwitchListener(mKeys[kRight1], this));
    AddIncomingMessageListener(new TBankLeft8SwitchListener(mKeys[kLeft8], this));
    AddIncomingMessageListener(new TBankRight8SwitchListener(mKeys[kRight8], this));
    AddIncomingMessageListener(new TBankLeftSwitchListener(mKeys[kLeft], this));
    AddIncomingMessageListener(new TBankRightSwitchListener(mKeys[kRight], this));
    AddIncomingMessageListener(new THomeSwitchListener(mKeys[kHome], this));
}

void TQV4_BankMainMode::HandleHomeSwitch(bool pressed) {
    TSRX_Switch* key = mKeys[kHome];
    const bool holdsTracks = mController->GetBankState(TSRX_Controller::kMainBank).GetNumMembers() > 0;
    // A release gives false whatever the bank holds, so the light goes out even if the bank was
    // emptied while Home was held.
    if (key != nullptr) key->SetState(holdsTracks && pressed);
    if (holdsTracks && pressed) mController->SendCommandToken(BankCommand::kHome, kHomeArgument);
}
