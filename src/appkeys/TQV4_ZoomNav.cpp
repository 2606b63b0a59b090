/*
 * Hands the base the surface-layout id that makes it the zoom and navigation set.
 */
#include "appkeys/TQV4_ZoomNav.h"

#include "platform/srx/TSRX_SurfaceLayout.h"

TQV4_ZoomNav::TQV4_ZoomNav(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TQV4_SessionModeSet(controller, parent, SurfaceLayout::kZoomNavSet) {}
