// The jog wheel of the surface: an encoder without a ring that gives rotary input only, so it never sends.
#pragma once

#include "platform/srx/TSRX_Rotary.h"

class TQV4_JogWheel : public TSRX_Rotary {
public:
    TQV4_JogWheel(TSRX_IOMgr* ioMgr, TSRX_ComponentID id);

protected:
    void SendToHardware() override {}
};
