// The center section's edit keys: the selection counter switch and lights, the link of the selections, the
// counter mode and time-entry keys, the edit modes, the track keys and Cut, Copy, Paste and Repeat.
#pragma once

#include "appkeys/TQV4_MiscMainMode.h"
#include "core/TQV4_SessionModeSet.h"

class TQV4_Misc : public TQV4_SessionModeSet<TQV4_MiscMainMode> {
public:
    TQV4_Misc(TQV4_Controller* controller, TSRX_ComponentSet* parent);
};
