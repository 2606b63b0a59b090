/*
 * Builds the panel's component set and creates the interpreter for each index: one mode without a
 * session, one with it.
 */
#include "banks/TQV4_FaderGlobal.h"

#include "banks/TQV4_FaderGlobalMainMode.h"
#include "banks/TQV4_FaderGlobalNoSessMode.h"

TQV4_FaderGlobal::TQV4_FaderGlobal(TSRX_Controller* controller, TSRX_ComponentSet* parent, std::int16_t relativeIndex)
    : TSRX_RelComponentSet(controller, parent, relativeIndex, kSetID, 0) {
    // CreateInterpreter must have a case for each index below this count; others yield null.
    mNumInterpreters = kNumInterpreters;
}

TQV4_FaderGlobal::~TQV4_FaderGlobal() = default;

TSRX_ComponentInterpreter* TQV4_FaderGlobal::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSession:
        return new TQV4_FaderGlobalNoSessMode(mController, this);
    case kSession:
        return new TQV4_FaderGlobalMainMode(mController, this);
    default:
        return nullptr;
    }
}
