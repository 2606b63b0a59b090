// The center section's transport section: the transport and machine keys, the locate, record-mode and audition
// keys, Track Arm, Mach 1 and the jog wheel. While no session is open a blank mode serves and nothing acts; while
// one is open the main mode does.
#pragma once

#include "appkeys/TQV4_TransportMainMode.h"
#include "core/TQV4_SessionModeSet.h"

class TQV4_Transport : public TQV4_SessionModeSet<TQV4_TransportMainMode> {
public:
    TQV4_Transport(TQV4_Controller* controller, TSRX_ComponentSet* parent);
};
