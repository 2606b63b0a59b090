/*
 * Ties the session's main mode to the set holding the counters.
 */
#include "appkeys/TQV4_Counter.h"

#include "platform/srx/TSRX_SurfaceLayout.h"

TQV4_Counter::TQV4_Counter(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TQV4_SessionModeSet(controller, parent, SurfaceLayout::kCounterSet) {}
