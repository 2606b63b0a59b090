/*
 * Binds the session-mode set template to the layout's kUtilitySet component set.
 */
#include "appkeys/TQV4_Utility.h"

#include "platform/srx/TSRX_SurfaceLayout.h"

TQV4_Utility::TQV4_Utility(TQV4_Controller* controller, TSRX_ComponentSet* parent)
    : TQV4_SessionModeSet(controller, parent, SurfaceLayout::kUtilitySet) {}
