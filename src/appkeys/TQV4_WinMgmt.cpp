/*
 * Builds the window keys' two interpreters on request, one for an open session and one for none.
 */
#include "appkeys/TQV4_WinMgmt.h"

#include "appkeys/TQV4_WinMgmtMainMode.h"
#include "appkeys/TQV4_WinMgmtNoSessMode.h"
#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <new>

TQV4_WinMgmt::TQV4_WinMgmt(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, SurfaceLayout::kWindowsSet, 0)
    , mUnit(controller) {
    mNumSubSets = 0;
    // Covers indexes 0 and 1, the two that CreateInterpreter knows.
    mNumInterpreters = kNumModes;
}

TQV4_WinMgmt::~TQV4_WinMgmt() = default;

// Gives null for an unknown index and, through the nothrow form, when allocation fails.
TSRX_ComponentInterpreter* TQV4_WinMgmt::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSessionMode:
        return new (std::nothrow) TQV4_WinMgmtNoSessMode(mUnit, this);
    case kMainMode:
        return new (std::nothrow) TQV4_WinMgmtMainMode(mUnit, this);
    default:
        return nullptr;
    }
}
