/*
 * Builds the interpreter for a given index: the plain framework one without a session, the meter
 * mode with one, and null for any other index. The constructor sets how many there are.
 */
#include "banks/TQV4_MasterMeters.h"

#include "banks/TQV4_MasterMetersMainMode.h"

TQV4_MasterMeters::TQV4_MasterMeters(TSRX_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, kSetID, 0) {
    mNumInterpreters = kNumInterpreters;
}

TQV4_MasterMeters::~TQV4_MasterMeters() = default;

TSRX_ComponentInterpreter* TQV4_MasterMeters::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSession:
        return new TSRX_ComponentInterpreter(mController, this, 0);
    case kSession:
        return new TQV4_MasterMetersMainMode(mController, this);
    default:
        return nullptr;
    }
}
