/*
 * Ties the session's main mode to the set holding the edit keys.
 */
#include "appkeys/TQV4_Misc.h"

#include "platform/srx/TSRX_SurfaceLayout.h"

TQV4_Misc::TQV4_Misc(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TQV4_SessionModeSet(controller, parent, SurfaceLayout::kEditKeysSet) {}
