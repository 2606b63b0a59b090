// The center section's utility keys: the clip light, Clear Clip, All Notes Off, Undo, Redo and Save.
#pragma once

#include "appkeys/TQV4_UtilitySessMode.h"
#include "core/TQV4_SessionModeSet.h"

class TQV4_Utility : public TQV4_SessionModeSet<TQV4_UtilitySessMode> {
public:
    TQV4_Utility(TQV4_Controller* controller, TSRX_ComponentSet* parent);
};
