/*
 * Turns a bank key's press into one signed move command for the main bank.
 */
#include "platform/srx/TSRX_BankBehaviours.h"

#include "platform/srx/TSRX_Controller.h"

TSRX_Controller& TSRX_BankBehaviours::Unit() { return static_cast<TSRX_Controller&>(*this); }

void TSRX_BankBehaviours::HandleBankSwitch(bool right, std::int16_t amount, bool pressed) {
    if (!pressed) return;
    const std::int32_t strips = amount != 0 ? amount : Unit().GetBankState(TSRX_Controller::kMainBank).GetNumStrips();
    // The sign comes from `right` alone: amount 0 on an 8-strip bank sends -8 to the left.
    if (strips <= 0) return;
    Unit().SendCommandToken(BankCommand::kMove, TSRX_Controller::kMainBank, right ? strips : -strips);
}
