/*
 * Chooses the interpreter for the section: the framework's plain one without a session, the key
 * mode on strip -2 with one, and null for any other index. The constructor sets their number.
 */
#include "banks/TQV4_Superfader.h"

#include "banks/TQV4_SuperfaderSessMode.h"

TQV4_Superfader::TQV4_Superfader(TSRX_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, kSetID, 0) {
    mNumInterpreters = kNumInterpreters;
}

TQV4_Superfader::~TQV4_Superfader() = default;

TSRX_ComponentInterpreter* TQV4_Superfader::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSession:
        return new TSRX_ComponentInterpreter(mController, this, 0);
    case kSession:
        return new TQV4_SuperfaderSessMode(mController, this, kStrip, kSessionModeID);
    default:
        return nullptr;
    }
}
