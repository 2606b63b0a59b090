/*
 * Declares two interpreters and creates them by index: 0 gives a plain interpreter, 1 the mode
 * that handles the number keys and Edit, and any other index null.
 */
#include "banks/TQV4_BankSelect.h"

#include "banks/TQV4_BankSelectSessMode.h"

TQV4_BankSelect::TQV4_BankSelect(TSRX_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, kSetID, 0) {
    mNumInterpreters = kNumInterpreters;
}

TQV4_BankSelect::~TQV4_BankSelect() = default;

TSRX_ComponentInterpreter* TQV4_BankSelect::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSession:
        return new TSRX_ComponentInterpreter(mController, this, 0);
    case kSession:
        return new TQV4_BankSelectSessMode(mController, this);
    default:
        return nullptr;
    }
}
