/*
 * Declares two interpreters and creates them by index: 0 gives a plain interpreter, 1 the mode
 * that handles the bank keys, and any other index null.
 */
#include "banks/TQV4_Bank.h"

#include "banks/TQV4_BankMainMode.h"

TQV4_Bank::TQV4_Bank(TSRX_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, kSetID, 0) {
    mNumInterpreters = kNumInterpreters;
}

TQV4_Bank::~TQV4_Bank() = default;

TSRX_ComponentInterpreter* TQV4_Bank::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSession:
        return new TSRX_ComponentInterpreter(mController, this, 0);
    case kSession:
        return new TQV4_BankMainMode(mController, this);
    default:
        return nullptr;
    }
}
