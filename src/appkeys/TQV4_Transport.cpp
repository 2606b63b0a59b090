#include "appkeys/TQV4_Transport.h"

#include "appkeys/TQV4_TransportMainMode.h"
#include "core/TQV4_Controller.h"
#include "platform/srx/TSRX_SurfaceLayout.h"

#include <new>

TQV4_Transport::TQV4_Transport(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TSRX_ComponentSet(controller, parent, SurfaceLayout::kTransportSet, 0)
    , mUnit(controller) {
    mNumInterpreters = kNumModes;
}

TQV4_Transport::~TQV4_Transport() = default;

TSRX_ComponentInterpreter* TQV4_Transport::CreateInterpreter(std::int16_t index) {
    switch (index) {
    case kNoSessionMode:
        return new (std::nothrow) TSRX_ComponentInterpreter(mUnit, this, 0);
    case kMainMode:
        return new (std::nothrow) TQV4_TransportMainMode(mUnit, this);
    default:
        return nullptr;
    }
}
