/*
 * Ties the session-switched transport mode to the surface's transport component set.
 */
#include "appkeys/TQV4_Transport.h"

#include "platform/srx/TSRX_SurfaceLayout.h"

TQV4_Transport::TQV4_Transport(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TQV4_SessionModeSet(controller, parent, SurfaceLayout::kTransportSet) {}
